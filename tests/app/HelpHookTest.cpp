// Every help request of the running program, from the user's action to the
// number that reaches the help viewer through the installed hook.
#include "About.h"
#include "IRChart.h"
#include "MainWindowFixture.h"
#include "MouseInput.h"
#include "Startup.h"
#include "TApplication.h"
#include "TLMDButton.h"
#include "TLMDComboBox.h"
#include "TLMDListBox.h"
#include "TLMDSpinEdit.h"
#include "TMemo.h"
#include "TestPlatform.h"
#include "Unit1.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Opens the pop-up menu as a right click does and picks the item.
void PickFromPopup(TPopupMenu& menu, TMenuItem& item)
{
    menu.Popup(100, 100);
    ASSERT_TRUE(menu.Menu()->isVisible());
    item.Action()->trigger();
    menu.Menu()->close();
}

class HelpHookTest : public MainWindowFixture {
  protected:
    void SetUp() override
    {
        MakeProgramDir(
            std::string(kBandSchema) +
            "INSERT INTO IR VALUES (1,'Ketones','R-CO-R',1725,1705,'','s','C=O',1,'2',48);"
            "INSERT INTO IR VALUES (2,'Ketones','R-CO-R',1300,1100,'','m','C-C',1,'',0);"
            "INSERT INTO IR VALUES (3,'Alkanes','C-H',2960,2850,'','s','C-H',1,'',41);");
        // The scripted modal showing activates the window, then does what the
        // step asks inside it.
        TestPlatform().OnShowModal = [this](TForm& f) {
            if (f.OnActivate)
                f.OnActivate(&f);
            if (insideModal)
                insideModal(f);
        };
        startup.Initialise();
    }
    void TearDown() override
    {
        startup.Finish();
        MainWindowFixture::TearDown();
    }

    Startup startup;
    std::function<void(TForm&)> insideModal;
};

TEST_F(HelpHookTest, EachActionAsksTheViewerForItsNumber)
{
    struct Step {
        const char* action;
        std::function<void()> run;
        std::vector<std::int32_t> asked;
        std::int32_t helpCtx;
    };
    auto helpButton = [] { Click(Form1->HelpBtn->Widget()); };
    auto upperHelp = [] { PickFromPopup(*Form1->Lijst1Pop, *Form1->PopHelp); };
    auto lowerHelp = [] { PickFromPopup(*Form1->Lijst2Pop, *Form1->PopHelp2); };
    auto chartHelp = [this](TMenuItem* opener) {
        insideModal = [](TForm& f) {
            if (&f == Form3)
                PickFromPopup(*Form3->PopupMenu, *Form3->Helpcontextsensitive1);
        };
        opener->Action()->trigger();
        insideModal = nullptr;
    };

    const std::vector<Step> steps = {
        {"start-up, then \"&Help\"", helpButton, {25}, 25},
        {"start-up, then the upper list's help", upperHelp, {25}, 25},
        {"start-up, then the lower list's help", lowerHelp, {25}, 25},
        {"\"&Contents\"", [] { Form1->Contents1->Action()->trigger(); }, {0}, 0},
        {"\"&Help\" after \"&Contents\"", helpButton, {0}, 0},
        {"\"Help (on Log)\"", [] { PickFromPopup(*Form1->LogPop, *Form1->HelponLog1); }, {29}, 29},
        {"\"&Help\" after \"Help (on Log)\"", helpButton, {29}, 29},
        {"click on Invoer",
         [] { Click(Form1->Invoer->Widget()->findChild<QLineEdit*>()); },
         {},
         26},
        {"\"&Help\" after a click on Invoer", helpButton, {26}, 26},
        {"a plain click into the class box",
         [] { Click(Form1->ClassesBox->Widget()->findChild<QLineEdit*>()); },
         {},
         26},
        {"click in the log",
         [] { Click(qobject_cast<QAbstractScrollArea*>(Form1->Log->Widget())->viewport()); },
         {},
         29},
        {"the upper list's help after a click in the log", upperHelp, {29}, 29},
        {"the lower list's help after a click in the log", lowerHelp, {29}, 29},
        {"an item picked from the class box",
         [] {
             QTest::keyClick(Form1->ClassesBox->Widget()->findChild<QLineEdit*>(), Qt::Key_Down);
         },
         {},
         27},
        {"\"&Help\" after the pick", helpButton, {27}, 27},
        {"the chart's help over a class listing",
         [&] { chartHelp(Form1->Graphicalrepresentation1); },
         {35},
         27},
        {"a search",
         [] {
             Form1->Invoer->SetValue(1710);
             Click(Form1->SearchBtn->Widget());
         },
         {},
         27},
        {"click on an upper row", [] { ClickRow(*Form1->Lijst1, 0); }, {}, 48},
        {"\"&Help\" after the row", helpButton, {48}, 48},
        {"the chart's help over a search",
         [&] { chartHelp(Form1->Graphicalrepresentation1); },
         {33},
         48},
        {"double click on the upper row", [] { DoubleClickRow(*Form1->Lijst1, 0); }, {}, 48},
        {"click on a lower row whose Help is 0", [] { ClickRow(*Form1->Lijst2, 0); }, {}, 28},
        {"the lower list's help after it", lowerHelp, {28}, 28},
        {"the chart's help over the lower list",
         [&] { chartHelp(Form1->Graphicalrepresentation2); },
         {34},
         28},
        {"the About box's \"&Info\"",
         [this] {
             insideModal = [](TForm& f) {
                 if (&f == Form2)
                     Click(Form2->LMDButton1->Widget());
             };
             Form1->About1->Action()->trigger();
             insideModal = nullptr;
         },
         {2},
         28},
        {"\"&Help\" after the About box", helpButton, {28}, 28},
    };

    const int platformHelpBefore = Application->PlatformHelpCalls();
    for (const Step& step : steps) {
        const std::size_t before = TestPlatform().HelpCalls.size();
        step.run();
        std::vector<std::int32_t> asked;
        for (std::size_t i = before; i < TestPlatform().HelpCalls.size(); ++i) {
            const auto& call = TestPlatform().HelpCalls[i];
            EXPECT_EQ(call.HelpFile, "Zelvo.CHM") << step.action;
            EXPECT_EQ(call.Command, 0x000Fu) << step.action;
            asked.push_back(call.Data);
        }
        EXPECT_EQ(asked, step.asked) << step.action;
        EXPECT_EQ(Form1->HelpCtx, step.helpCtx) << step.action;
    }
    EXPECT_EQ(Application->PlatformHelpCalls(), platformHelpBefore)
        << "the platform's own help engine stays out";
    EXPECT_TRUE(TestPlatform().Messages.empty());
}

} // namespace
