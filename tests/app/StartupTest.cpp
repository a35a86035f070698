#include "About.h"
#include "IRChart.h"
#include "Startup.h"
#include "TApplication.h"
#include "TLMDListBox.h"
#include "TLMDSpinEdit.h"
#include "TMemo.h"
#include "TStatusBar.h"
#include "TestPlatform.h"
#include "Unit1.h"
#include "UseHTMLHelp.h"

#include <QTimer>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("zelvo-startup-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "elsewhere");
        Application->SetExeName((dir / "zelvo").string());
        previous = fs::current_path();
        fs::current_path(dir / "elsewhere");
    }
    void TearDown() override
    {
        startup.Finish();
        fs::current_path(previous);
        Application->SetExeName("");
        fs::remove_all(dir);
    }
    void MakeTable()
    {
        sqlite3* db = nullptr;
        sqlite3_open((dir / "IR.db3").c_str(), &db);
        sqlite3_exec(db,
                     "CREATE TABLE IR (ID INTEGER PRIMARY KEY, Class TEXT, Struct TEXT, Hi INTEGER,"
                     " Lo INTEGER, \"2nd\" TEXT, Intensity TEXT, Assign TEXT, Show INTEGER,"
                     " Follow TEXT, Help INTEGER);"
                     "INSERT INTO IR VALUES (1,'Ketones','R-CO-R',1725,1705,'','s','C=O',0,'',48);",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    long long ShownRecords()
    {
        sqlite3* db = nullptr;
        sqlite3_open((dir / "IR.db3").c_str(), &db);
        long long n = -1;
        sqlite3_exec(
            db, "SELECT COUNT(*) FROM IR WHERE Show = 1",
            [](void* out, int, char** v, char**) {
                *static_cast<long long*>(out) = std::stoll(v[0]);
                return 0;
            },
            &n, nullptr);
        sqlite3_close(db);
        return n;
    }

    fs::path dir;
    fs::path previous;
    Startup startup;
};

TEST_F(StartupTest, CreatesTheWindowsAndEndsWithTheFirstSession)
{
    MakeTable();
    startup.Initialise();

    ASSERT_NE(Form1, nullptr);
    ASSERT_NE(Form2, nullptr);
    ASSERT_NE(Form3, nullptr);
    EXPECT_EQ(Application->MainForm, Form1);
    EXPECT_EQ(Application->HelpFile, "Zelvo.CHM");
    EXPECT_EQ(Application->Title, "Zelvo Quorvan Infrared Application");
    EXPECT_FALSE(Form2->Visible());
    EXPECT_FALSE(Form3->Visible());
    // Started from another working directory, the program still uses its own.
    EXPECT_EQ(Form1->ProgDir, dir.string() + "/");
    EXPECT_EQ(Form1->HelpCtx, 25);
    EXPECT_EQ(ShownRecords(), 1);
    EXPECT_EQ(Form1->Lijst1->Count(), 0);
    EXPECT_EQ(Form1->StatusBar->SimpleText(),
              "New session is started. |  Log is cleared. |  All records in database enabled.");
}

TEST_F(StartupTest, HelpRequestsReachTheViewerThroughTheHook)
{
    MakeTable();
    startup.Initialise();
    Application->HelpContext(0);
    Application->HelpContext(25);

    ASSERT_EQ(TestPlatform().HelpCalls.size(), 2u);
    EXPECT_EQ(TestPlatform().HelpCalls[0].HelpFile, "Zelvo.CHM");
    EXPECT_EQ(TestPlatform().HelpCalls[0].Command, 0x000Fu);
    EXPECT_EQ(TestPlatform().HelpCalls[0].Data, 0);
    EXPECT_EQ(TestPlatform().HelpCalls[1].Data, 25);
    EXPECT_EQ(Application->PlatformHelpCalls(), 0);

    startup.Finish();
    EXPECT_FALSE(Application->OnHelp);
    EXPECT_EQ(HelpHook, nullptr);
}

TEST_F(StartupTest, MissingTableIsReportedBeforeTheMainWindowShows)
{
    bool mainWindowVisible = true;
    TestPlatform().OnMessage = [&](const TMessageRequest&) {
        mainWindowVisible = Form1 && Form1->Visible();
    };
    TestPlatform().ExpectMessage("SQLite Error 1 - no such table: IR");
    startup.Initialise();

    EXPECT_FALSE(mainWindowVisible);
    EXPECT_EQ(TestPlatform().Messages.size(), 1u);
    EXPECT_EQ(TestPlatform().Messages[0].Caption, "Zelvo Quorvan Infrared Application");
    EXPECT_EQ(Form1->HelpCtx, 25);
    EXPECT_NE(Form1->Log->Text().find("Session #< >  "), std::string::npos);
}
TEST_F(StartupTest, TheLoopShowsTheMainWindowAndItsFirstActivationOpensTheAboutBox)
{
    MakeTable();
    startup.Initialise();
    bool shownOverMainWindow = false;
    bool wavenumberFocused = false;
    TestPlatform().OnShowModal = [&](TForm&) {
        shownOverMainWindow = Form1->Visible();
        wavenumberFocused = Form1->Invoer->Focused();
        Application->Terminate();
    };
    // Ends the loop should the About box never open.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { Application->Terminate(); });
    giveUp.start(10000);

    EXPECT_EQ(startup.Run(), 0);

    ASSERT_EQ(TestPlatform().ModalForms, std::vector<TForm*>{Form2});
    EXPECT_TRUE(shownOverMainWindow);
    EXPECT_TRUE(wavenumberFocused);
    EXPECT_EQ(Application->FocusRecord, Form1);
}

} // namespace
