// Context help and the status texts of the controls under the mouse.
#include "TApplication.h"
#include "TLMDSpinEdit.h"
#include "TStatusBar.h"
#include "Unit1.h"

namespace {
// Both band lists show this one hint, so a change here reaches both mouse handlers.
const char* const kListText =
    "DoubleClick record to view possible related absorptions.  |  RightClick for pop-up menu.";
}

// The topic opened is whatever HelpCtx was last left at by a click, a class change or a new
// session; hovering only changes the status bar and never the topic.
void TForm1::HelpBtnClick(TObject*) { Application->HelpContext(HelpCtx); }
void TForm1::PopHelpClick(TObject*) { Application->HelpContext(HelpCtx); }
void TForm1::PopHelp2Click(TObject*) { Application->HelpContext(HelpCtx); }

void TForm1::Contents1Click(TObject*)
{
    // The 0 stays in HelpCtx, so the Help button opens the same topic until something else sets
    // another.
    HelpCtx = 0;
    Application->HelpContext(HelpCtx);
}

void TForm1::HelponLog1Click(TObject*)
{
    HelpCtx = 29;
    Application->HelpContext(HelpCtx);
}

// These three clicks open nothing. They only record the topic that the next help request will
// show.
void TForm1::InvoerClick(TObject*) { HelpCtx = 26; }
void TForm1::ClassesBoxClick(TObject*) { HelpCtx = 27; }
void TForm1::LogClick(TObject*) { HelpCtx = 29; }

void TForm1::FormMouseMove(TObject*, TShiftState, int, int)
{
    // Moving over the bare form replaces the hint that a control's own handler left behind.
    StatusBar->SetSimpleText("Type a wavenumber, search, and confirm bands through their "
                             "relations  |  Quorvan Infrared Application.");
}

void TForm1::SessionBtnMouseMove(TObject*, TShiftState, int, int)
{
    StatusBar->SetSimpleText(
        "Clear the log.  |  Enable all ruled-out database records  |  Start a new session.");
}

void TForm1::InvoerMouseMove(TObject*, TShiftState, int, int)
{
    StatusBar->SetSimpleText("Enter wavenumber (cm-1) and hit the `Search Database` button.");
}

void TForm1::SearchBtnMouseMove(TObject*, TShiftState, int, int)
{
    // The field is read at every mouse move, so the hint follows the typing: with 1715 entered it
    // ends in "an absorption at 1715 cm-1."
    StatusBar->SetSimpleText("Display all structures that could have an absorption at " +
                             Invoer->Text() + " cm-1.");
}

void TForm1::ClassesBoxMouseMove(TObject*, TShiftState, int, int)
{
    StatusBar->SetSimpleText(
        "List all database records that belong to a selected class of compounds.");
}

void TForm1::Lijst1MouseMove(TObject*, TShiftState, int, int) { StatusBar->SetSimpleText(kListText); }
void TForm1::Lijst2MouseMove(TObject*, TShiftState, int, int) { StatusBar->SetSimpleText(kListText); }

void TForm1::LogMouseMove(TObject*, TShiftState, int, int)
{
    StatusBar->SetSimpleText("Please feel free to annotate your log-file.  |  RightClick for menu.");
}

void TForm1::StatusBarMouseMove(TObject*, TShiftState, int, int)
{
    StatusBar->SetSimpleText(
        "Just hover with the mouse cursor over the components in the form for additional "
        "information.");
}
