// The F1 key and the status texts of the main window, under real input.
#include "About.h"
#include "IRChart.h"
#include "MainWindowFixture.h"
#include "TImage.h"
#include "TLMDButton.h"
#include "TLMDComboBox.h"
#include "TLMDListBox.h"
#include "TLMDSpinEdit.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TStatusBar.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <string>
#include <vector>

namespace {

// Both lists use this text, so a step that goes from one list's rows to the other's expects no
// change.
const char* const kListText =
    "DoubleClick record to view possible related absorptions.  |  RightClick for pop-up menu.";
const char* const kSessionText =
    "New session is started. |  Log is cleared. |  All records in database enabled.";
const char* const kSessionBtnText =
    "Clear the log.  |  Enable all ruled-out database records  |  Start a new session.";
const char* const kInvoerText = "Enter wavenumber (cm-1) and hit the `Search Database` button.";
const char* const kClassesText =
    "List all database records that belong to a selected class of compounds.";
const char* const kLogText = "Please feel free to annotate your log-file.  |  RightClick for menu.";
const char* const kStatusBarText =
    "Just hover with the mouse cursor over the components in the form for additional "
    "information.";
// Only the end of the bare window's text is compared with this, since something else stands in
// front of it.
const char* const kBareSuffix = "  |  Quorvan Infrared Application.";

// The list's widget has to be a QTreeView. For another type the cast gives null, and the steps
// below dereference the result at once.
QTreeView* View(TLMDListBox& list)
{
    return qobject_cast<QTreeView*>(list.Widget());
}
// A scroll area gets mouse events over its contents on the viewport, so a move sent to the
// control's own widget would miss the rows.
QWidget* Viewport(TControl& control)
{
    return qobject_cast<QAbstractScrollArea*>(control.Widget())->viewport();
}
// Finds the text part of a composite control, which is a child widget with mouse events of its
// own.
QLineEdit* InnerEdit(TControl& control)
{
    return control.Widget()->findChild<QLineEdit*>();
}

class HelpTest : public MainWindowFixture {
  protected:
    // Of the two bands, 1710 lies in 1705-1725 but not in 2695-2830, so the search leaves row 0 on
    // band 1. The double click on that row then has to bring exactly one record into Lijst2.
    void SetUp() override
    {
        MakeProgramDir(std::string(kBandSchema) + BandRow(1, "Ketones", "R-CO-R", 1725, 1705, "2") +
                       BandRow(2, "Ketones", "R-CO-H", 2830, 2695));
        CreateWindow();
        // The first activation greets the user with the About box.
        about = std::make_unique<TForm2>();
        // Needed for its pop-up menu, which is one of the menus tried with F1.
        chart = std::make_unique<TForm3>();
        // Stands in for the help system: it notes the context number and clears callHelp, so a
        // test can read from `asked` what F1 requested.
        Application->OnHelp = [this](std::uint16_t, std::int32_t data, bool& callHelp) {
            callHelp = false;
            asked.push_back(data);
            return true;
        };
        form->Show();
        form->Window()->activateWindow();
        // Focus and key events need an active window. A fatal failure in SetUp also keeps the test
        // body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
        // Rows in both lists, so that their rows area is not all blank.
        form->Invoer->SetValue(1710);
        form->SearchBtnClick(nullptr);
        form->Lijst1->SetItemIndex(0);
        form->Lijst1DblClick(nullptr);
        QApplication::processEvents();
        ASSERT_EQ(form->Lijst2->Count(), 1);
    }
    // The extra forms go before the base class takes down what it set up.
    void TearDown() override
    {
        chart.reset();
        about.reset();
        MainWindowFixture::TearDown();
    }

    std::unique_ptr<TForm2> about;
    std::unique_ptr<TForm3> chart;
    // Context numbers in order of arrival; empty means that no help was requested.
    std::vector<std::int32_t> asked;
};

TEST_F(HelpTest, F1OnAFocusedControlAsksForNothing)
{
    struct Case {
        const char* name;
        TControl* control;
    };
    const Case cases[] = {
        {"Invoer", form->Invoer.get()},
        {"SearchBtn", form->SearchBtn.get()},
        {"SessionBtn", form->SessionBtn.get()},
        {"ClassesBox", form->ClassesBox.get()},
        {"Lijst1", form->Lijst1.get()},
        {"Lijst2", form->Lijst2.get()},
        {"Log", form->Log.get()},
        {"HelpBtn", form->HelpBtn.get()},
    };
    // This is a running count, so the cases compare it with its value at the start and not with
    // zero.
    const int platformBefore = Application->PlatformHelpCalls();
    for (const Case& c : cases) {
        c.control->SetFocus();
        QApplication::processEvents();
        // The focus may sit on an inner widget of the control, such as its line edit, so the key
        // goes there as a real key press would.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(c.control->Focused()) << c.name;
        QTest::keyClick(focus, Qt::Key_F1);
        // `asked` is not emptied between the cases, so one stray request also fails the cases
        // after it.
        EXPECT_TRUE(asked.empty()) << "F1 on " << c.name;
        EXPECT_EQ(Application->PlatformHelpCalls(), platformBefore) << "F1 on " << c.name;
    }
}

TEST_F(HelpTest, F1InAnOpenMenuAsksForContextZero)
{
    // A non-zero number makes the expected 0 meaningful: a request that used the form's own
    // context would deliver 41. The last check shows that F1 left the field alone.
    form->HelpCtx = 41;
    struct Case {
        const char* name;
        QMenu* menu;
    };
    const Case cases[] = {
        {"main menu \"&File\"", form->File1->SubMenu()},
        {"main menu \"&Help\"", form->Help1->SubMenu()},
        {"upper list's pop-up", form->Lijst1Pop->Menu()},
        {"lower list's pop-up", form->Lijst2Pop->Menu()},
        {"log's pop-up", form->LogPop->Menu()},
        {"chart's pop-up", chart->PopupMenu->Menu()},
    };
    for (const Case& c : cases) {
        asked.clear();
        // popup() returns at once, unlike exec(), so the test can send the key while the menu is
        // open.
        c.menu->popup(form->Window()->mapToGlobal(QPoint(100, 100)));
        ASSERT_EQ(QApplication::activePopupWidget(), c.menu) << c.name;
        QTest::keyClick(c.menu, Qt::Key_F1);
        EXPECT_EQ(asked, std::vector<std::int32_t>{0}) << "F1 in " << c.name;
        // The next case expects its own menu to be the active pop-up, so this one has to be gone.
        c.menu->close();
    }
    EXPECT_EQ(form->HelpCtx, 41);
}

// Moves the mouse onto `target` at `at` (its own coordinates), where no child
// of it lies, as the platform delivers a move to the widget under the mouse.
void MoveOver(QWidget* target, QPoint at)
{
    ASSERT_TRUE(target->isVisible());
    // A child at that spot would get the real event instead, and the test would exercise a path no
    // user can take. A failed assertion leaves only this helper; the caller still compares the
    // status text.
    ASSERT_EQ(target->childAt(at), nullptr) << "another widget lies over that spot";
    QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Delivery is synchronous, so the handler has already run when this returns.
    QApplication::sendEvent(target, &move);
}

// Selects and deletes the old content first, so an empty `text` leaves the field blank.
void TypeInto(TControl& control, const char* text)
{
    control.SetFocus();
    QApplication::processEvents();
    QWidget* w = QApplication::focusWidget();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Delete);
    QTest::keyClicks(w, text);
}

// One mouse path across the window; each step expects the status text that
// it leaves, so a control without a handler must keep the previous step's.
TEST_F(HelpTest, StatusTextsFollowTheMouse)
{
    struct Step {
        const char* name;
        std::function<void()> act;
        std::string text;
        bool suffixOnly = false;
    };
    using Spot = std::function<QPoint(QWidget*)>;
    const Spot centre = [](QWidget* w) { return w->rect().center(); };
    // The spin button and the drop-down button: the control's own widget,
    // beside its inner line edit.
    const Spot rightEdge = [](QWidget* w) { return QPoint(w->width() - 3, w->height() / 2); };
    // Wraps a move as an action for later. The copies made by [=] outlive this call, and the
    // widget is looked up when the step runs.
    auto over = [](std::function<QWidget*()> target, Spot at) {
        return [=] {
            QWidget* w = target();
            MoveOver(w, at(w));
        };
    };
    TForm1& f = *form;
    // The typed text goes between this and " cm-1.", so an emptied field leaves two spaces in a
    // row.
    const std::string search = "Display all structures that could have an absorption at ";

    // The order matters. Lijst2's headers come right after SessionBtn and must still show the
    // button's text; after a list they would prove nothing, because the list text would already be
    // there.
    const std::vector<Step> steps = {
        {"the status bar", over([&] { return f.StatusBar->Widget(); }, centre), kStatusBarText},
        {"the \"&Help\" button", over([&] { return f.HelpBtn->Widget(); }, centre), kStatusBarText},
        {"Lijst1's rows", over([&] { return Viewport(*f.Lijst1); }, centre), kListText},
        {"Lijst2's rows after Lijst1's", over([&] { return Viewport(*f.Lijst2); }, centre),
         kListText},
        {"Lijst1's headers", over([&] { return View(*f.Lijst1)->header()->viewport(); }, centre),
         kListText},
        {"Label1", over([&] { return f.Label1->Widget(); }, centre), kListText},
        {"SessionBtn", over([&] { return f.SessionBtn->Widget(); }, centre), kSessionBtnText},
        {"Lijst2's headers", over([&] { return View(*f.Lijst2)->header()->viewport(); }, centre),
         kSessionBtnText},
        {"Image1", over([&] { return f.Image1->Widget(); }, centre), kSessionBtnText},
        {"Lijst2's rows", over([&] { return Viewport(*f.Lijst2); }, centre), kListText},
        {"Invoer's text", over([&] { return InnerEdit(*f.Invoer); }, centre), kInvoerText},
        {"SearchBtn, a number typed",
         [&, move = over([&] { return f.SearchBtn->Widget(); }, centre)] {
             // Typing comes before the move, because the text is expected to contain the number
             // present when the mouse arrives.
             TypeInto(*f.Invoer, "1234");
             move();
         },
         search + "1234 cm-1."},
        {"Invoer's spin buttons", over([&] { return f.Invoer->Widget(); }, rightEdge), kInvoerText},
        {"SearchBtn, the input emptied",
         [&, move = over([&] { return f.SearchBtn->Widget(); }, centre)] {
             TypeInto(*f.Invoer, "");
             move();
         },
         search + " cm-1."},
        {"ClassesBox's text", over([&] { return InnerEdit(*f.ClassesBox); }, centre), kClassesText},
        {"the log", over([&] { return Viewport(*f.Log); }, centre), kLogText},
        {"ClassesBox's drop-down button", over([&] { return f.ClassesBox->Widget(); }, rightEdge),
         kClassesText},
        {"the bare window",
         over([&] { return f.Client(); }, [](QWidget*) { return QPoint(300, 36); }), kBareSuffix,
         true},
        {"SessionBtn again", over([&] { return f.SessionBtn->Widget(); }, centre), kSessionBtnText},
        {"a click on \"&Start a new session\"",
         [&] { QTest::mouseClick(f.SessionBtn->Widget(), Qt::LeftButton); }, kSessionText},
        {"the log after the new session", over([&] { return Viewport(*f.Log); }, centre), kLogText},
    };

    for (const Step& step : steps) {
        step.act();
        const std::string shown = f.StatusBar->SimpleText();
        if (step.suffixOnly) {
            // Proves that something precedes the suffix, and keeps the unsigned subtraction below
            // from wrapping around.
            ASSERT_GT(shown.size(), step.text.size()) << step.name;
            EXPECT_EQ(shown.substr(shown.size() - step.text.size()), step.text) << step.name;
        }
        else {
            EXPECT_EQ(shown, step.text) << step.name;
        }
    }
}

} // namespace
