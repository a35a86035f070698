// The main window under real keyboard and mouse input.
#include "About.h"
#include "MainWindowFixture.h"
#include "TLMDButton.h"
#include "TLMDComboBox.h"
#include "TLMDListBox.h"
#include "TLMDSpinEdit.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

namespace {

class MainWindowInputTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        const char* prefixes[] = {"A", "Al", "Alk", "Alka", "Alkan", "Alkane", "Alkanes"};
        std::string sql = std::string(kBandSchema) + BandRow(1, "Ketones", "R-CO-H", 4000, 3990);
        int id = 10;
        for (const char* p : prefixes)
            sql += BandRow(id++, p, "R", 1000, 900);
        MakeProgramDir(sql);
        CreateWindow();
        // The first activation greets the user with the About box.
        about = std::make_unique<TForm2>();
        form->Show();
        form->Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
    }

    void TearDown() override
    {
        about.reset();
        MainWindowFixture::TearDown();
    }

    QWidget* FocusIn(TControl& control)
    {
        control.SetFocus();
        QApplication::processEvents();
        return QApplication::focusWidget();
    }

    void TypeInto(TControl& control, const char* text)
    {
        QWidget* w = FocusIn(control);
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
        QTest::keyClicks(w, text);
    }

    std::unique_ptr<TForm2> about;
};

TEST_F(MainWindowInputTest, LeavingTheWavenumberFieldBringsItIntoRange)
{
    TypeInto(*form->Invoer, "4100");
    EXPECT_EQ(form->Invoer->Text(), "4100");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(form->Invoer->Text(), "4000");

    TypeInto(*form->Invoer, "12");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(form->Invoer->Text(), "500");
}

TEST_F(MainWindowInputTest, AltSSearchesTheTextAsTypedAndAClickSearchesTheClampedOne)
{
    TypeInto(*form->Invoer, "4100");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(form->LogHeaderPending) << "Alt+S must run the search, not a new session";
    EXPECT_EQ(form->Invoer->Text(), "4100");
    EXPECT_TRUE(form->IDs1.empty());

    QTest::mouseClick(form->SearchBtn->Widget(), Qt::LeftButton);
    EXPECT_EQ(form->Invoer->Text(), "4000");
    EXPECT_EQ(form->IDs1, std::vector<std::string>{"1"});
}

TEST_F(MainWindowInputTest, AltHPressesTheHelpButtonRatherThanOpeningTheMenu)
{
    std::vector<int> asked;
    Application->OnHelp = [&](std::uint16_t, std::int32_t data, bool& callHelp) {
        callHelp = false;
        asked.push_back(data);
        return true;
    };
    QWidget* w = FocusIn(*form->Invoer);
    QTest::keyClick(w, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(asked, std::vector<int>{25});
}

TEST_F(MainWindowInputTest, TypingAClassNameListsEachPrefix)
{
    TypeInto(*form->ClassesBox, "");
    ASSERT_EQ(form->ClassesBox->Text(), "");
    QWidget* w = QApplication::focusWidget();
    const std::string word = "Alkanes";
    for (std::size_t i = 0; i < word.size(); ++i) {
        QTest::keyClicks(w, QString(QChar(word[i])));
        EXPECT_EQ(form->ClassesBox->Text(), word.substr(0, i + 1));
        EXPECT_EQ(form->IDs1, std::vector<std::string>{std::to_string(10 + i)})
            << "after typing \"" << word.substr(0, i + 1) << "\"";
    }
}

} // namespace
