#include "CaseName.h"
#include "LogWindowFixture.h"
#include "WatchSessionEnd.h"

#include <QCoreApplication>
#include <QEvent>
#include <optional>

namespace {
enum class Exit { Close, MainMenu, FileMenu };

const char* const kCloseQuestion = "Do you want to save your Log-File ?";
const char* const kMenuQuestion = "Do you want to save your Log-file ?";

void Leave(TForm1& form, Exit exit)
{
    switch (exit) {
    case Exit::Close:
        form.Close();
        break;
    case Exit::MainMenu:
        form.N1->Click();
        break;
    case Exit::FileMenu:
        form.Exit1->Click();
        break;
    }
}

const char* Question(Exit exit) { return exit == Exit::Close ? kCloseQuestion : kMenuQuestion; }

struct ExitCase {
    const char* name;
    Exit exit;
    TMsgDlgBtn answer;
    // The dialog's answer after Yes: true chooses a file, false cancels.
    bool chooseFile;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

const ExitCase kExitCases[] = {
    {"close, Yes, file chosen", Exit::Close, TMsgDlgBtn::mbYes, true},
    {"close, Yes, dialog cancelled", Exit::Close, TMsgDlgBtn::mbYes, false},
    {"close, No", Exit::Close, TMsgDlgBtn::mbNo, false},
    {"main menu, Yes, file chosen", Exit::MainMenu, TMsgDlgBtn::mbYes, true},
    {"main menu, Yes, dialog cancelled", Exit::MainMenu, TMsgDlgBtn::mbYes, false},
    {"main menu, No", Exit::MainMenu, TMsgDlgBtn::mbNo, false},
    {"main menu, Cancel", Exit::MainMenu, TMsgDlgBtn::mbCancel, false},
    {"file menu, Yes, file chosen", Exit::FileMenu, TMsgDlgBtn::mbYes, true},
    {"file menu, Yes, dialog cancelled", Exit::FileMenu, TMsgDlgBtn::mbYes, false},
    {"file menu, No", Exit::FileMenu, TMsgDlgBtn::mbNo, false},
    {"file menu, Cancel", Exit::FileMenu, TMsgDlgBtn::mbCancel, false},
};
} // namespace

class ExitTest : public LogWindowFixture, public ::testing::WithParamInterface<ExitCase> {
protected:
    void SetUp() override
    {
        LogWindowFixture::SetUp();
        Exec("UPDATE IR SET Show = 0 WHERE ID = 3");
        form->Log->Append("sample 12: carbonyl");
        logBefore = form->Log->Text();
    }

    void ExpectUntouched()
    {
        EXPECT_EQ(form->Log->Text(), logBefore);
        EXPECT_EQ(ShownRecords(), 2);
        EXPECT_FALSE(Exists(LogCopyPath()));
        EXPECT_FALSE(Application->Terminated());
    }

    std::string logBefore;
};

TEST_P(ExitTest, AsksThenStartsANewSessionWritesTheCopyAndTerminates)
{
    const ExitCase& c = GetParam();
    const std::string saved = (dir / "sample12.txt").string();
    TestPlatform().ExpectMessage(Question(c.exit), c.answer);
    if (c.answer == TMsgDlgBtn::mbYes)
        TestPlatform().SaveAnswers = {c.chooseFile ? std::optional<std::string>(saved) : std::nullopt};

    Leave(*form, c.exit);

    ASSERT_EQ(TestPlatform().Messages.size(), 1u);
    const TMessageRequest& box = TestPlatform().Messages[0];
    EXPECT_EQ(box.Caption, "Save Log-file");
    EXPECT_EQ(box.Icon, TMsgDlgType::mtQuestion);
    EXPECT_EQ(box.DefaultButton, TMsgDlgBtn::mbYes);
    std::vector<TMsgDlgBtn> buttons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    if (c.exit != Exit::Close)
        buttons.push_back(TMsgDlgBtn::mbCancel);
    EXPECT_EQ(box.Buttons, buttons);
    EXPECT_TRUE(TestPlatform().SaveAnswers.empty());

    if (c.answer == TMsgDlgBtn::mbCancel) {
        EXPECT_TRUE(form->ExitCancelled);
        ExpectUntouched();
        return;
    }
    EXPECT_EQ(Exists(saved), c.chooseFile);
    if (c.chooseFile) {
        EXPECT_EQ(ReadFile(saved), logBefore);
    }
    EXPECT_EQ(ReadFile(LogCopyPath()), ExpectedSessionLine() + "\r\n");
    EXPECT_EQ(form->Log->Text(), ExpectedSessionLine() + "\r\n");
    EXPECT_EQ(ShownRecords(), 3);
    EXPECT_TRUE(Application->Terminated());
}

INSTANTIATE_TEST_SUITE_P(EachExitAndAnswer, ExitTest, ::testing::ValuesIn(kExitCases),
                         [](const auto& info) { return CaseName(info.param.name); });

using ExitFlowTest = ExitTest;

TEST_F(ExitFlowTest, CancelIsForgottenByTheNextMenuExit)
{
    TestPlatform().ExpectMessage(kMenuQuestion, TMsgDlgBtn::mbCancel);
    form->N1->Click();
    ExpectUntouched();
    TestPlatform().ExpectMessage(kMenuQuestion, TMsgDlgBtn::mbNo);
    form->Exit1->Click();
    EXPECT_FALSE(form->ExitCancelled);
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(ExitFlowTest, ChosenFileThatFailsStopsBeforeTheNewSession)
{
    const std::string bad = (dir / "missing" / "sample.txt").string();
    for (Exit exit : {Exit::Close, Exit::MainMenu, Exit::FileMenu}) {
        SCOPED_TRACE(Question(exit));
        TestPlatform().Messages.clear();
        TestPlatform().ExpectMessage(Question(exit), TMsgDlgBtn::mbYes);
        TestPlatform().SaveAnswers = {bad};
        TestPlatform().ExpectMessage("Cannot create file " + bad + ".");
        if (exit == Exit::Close)
            form->Show();
        Leave(*form, exit);
        EXPECT_TRUE(TestPlatform().AllMessagesSeen());
        ExpectUntouched();
        if (exit == Exit::Close) {
            EXPECT_TRUE(form->Visible());
        }
    }
}

TEST_F(ExitFlowTest, RefusedLogCopyNameStopsBeforeTheNewSession)
{
    TestPlatform().ExpectMessage(kMenuQuestion, TMsgDlgBtn::mbYes);
    TestPlatform().SaveAnswers = {LogCopyPath()};
    TestPlatform().ExpectMessage("");
    form->N1->Click();
    EXPECT_TRUE(TestPlatform().AllMessagesSeen());
    ExpectUntouched();
}

TEST_F(ExitFlowTest, LogCopyThatFailsStopsAfterTheNewSession)
{
    std::filesystem::create_directory(LogCopyPath());
    for (Exit exit : {Exit::MainMenu, Exit::Close, Exit::FileMenu}) {
        SCOPED_TRACE(Question(exit));
        Exec("UPDATE IR SET Show = 0 WHERE ID = 3");
        form->Log->Append("more notes");
        TestPlatform().ExpectMessage(Question(exit), TMsgDlgBtn::mbNo);
        TestPlatform().ExpectMessage("Cannot create file " + LogCopyPath() + ".");
        Leave(*form, exit);
        EXPECT_TRUE(TestPlatform().AllMessagesSeen());
        EXPECT_EQ(form->Log->Text(), ExpectedSessionLine() + "\r\n");
        EXPECT_EQ(ShownRecords(), 3);
        EXPECT_FALSE(Application->Terminated());
    }
}

TEST_F(ExitFlowTest, DesktopSessionEndClosesWithoutAnyExitStep)
{
    QObject* watch = WatchSessionEnd([this] { form->DesktopSessionEnds(); });
    form->Show();
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    delete watch;

    EXPECT_TRUE(TestPlatform().Messages.empty());
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(form->Log->Text(), logBefore);
    EXPECT_EQ(ShownRecords(), 2);
    EXPECT_FALSE(Exists(LogCopyPath()));
    EXPECT_TRUE(Application->Terminated());
}
