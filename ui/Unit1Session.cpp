// New sessions, and ruling out single records and whole classes.
#include "ListRows.h"
#include "SessionLine.h"
#include "TLMDListBox.h"
#include "TMemo.h"
#include "TStatusBar.h"
#include "Unit1.h"

namespace {
// Inverts the item's mark (the items do not toggle themselves) and returns
// the flag of the new mark.
int ToggleClassItem(TMenuItem& item)
{
    item.SetChecked(!item.Checked());
    return item.Checked() ? 1 : 0;
}

// Hides SelectedID, then refreshes both lists: the search again above, the
// last Follow list read below. Each statement reports its own failure.
void HideSelectedRecord(TForm1& form, TObject* sender)
{
    form.Database->HideRecord(form.SelectedID);
    form.SearchBtnClick(sender);
    form.Lijst2->Clear();
    form.IDs2.clear();
    ListRows rows(*form.Lijst2, form.IDs2);
    form.Database->SelectBandsByIDs(form.FollowIDs, rows);
}
} // namespace

void TForm1::SessionBtnClick(TObject*)
{
    LogHeaderPending = false;
    Log->Clear();
    Graphicalrepresentation1->SetEnabled(false);
    Log->Append(SessionLine());
    Database->ShowAllRecords();
    for (TMenuItem* item : {CarboxylicAcids, Alkenes, Alkylhalides, Amines, Amides, Anhydrides,
                            Aromatics, Alcohols})
        item->SetChecked(true);
    ClassMode = false;
    RelatedMode = false;
    StatusBar->SetSimpleText(
        "New session is started. |  Log is cleared. |  All records in database enabled.");
    HelpCtx = 25;
}

void TForm1::RuleoutClick(TObject* Sender)
{
    TakeSelection(*Lijst1, IDs1);
    HideSelectedRecord(*this, Sender);
}

void TForm1::Ruleout2Click(TObject* Sender)
{
    TakeSelection(*Lijst2, IDs2);
    HideSelectedRecord(*this, Sender);
}

void TForm1::ApplyClassRuleOut(const std::string& classText, int flag)
{
    Database->SetClassShow(classText, flag);
}

// The class texts are those of the Class column, not the captions.
void TForm1::CarboxylicAcidsClick(TObject*)
{
    ApplyClassRuleOut("Carboxylic acids", ToggleClassItem(*CarboxylicAcids));
}
void TForm1::AlkenesClick(TObject*) { ApplyClassRuleOut("Alkenes", ToggleClassItem(*Alkenes)); }
void TForm1::AlkylhalidesClick(TObject*)
{
    ApplyClassRuleOut("Alkyl halides", ToggleClassItem(*Alkylhalides));
}
void TForm1::AminesClick(TObject*) { ApplyClassRuleOut("Amines", ToggleClassItem(*Amines)); }
void TForm1::AmidesClick(TObject*) { ApplyClassRuleOut("Amides", ToggleClassItem(*Amides)); }
void TForm1::AnhydridesClick(TObject*)
{
    ApplyClassRuleOut("Anhydrides", ToggleClassItem(*Anhydrides));
}
void TForm1::AromaticsClick(TObject*)
{
    ApplyClassRuleOut("Aromatics", ToggleClassItem(*Aromatics));
}
void TForm1::AlcoholsClick(TObject*) { ApplyClassRuleOut("Alcohols", ToggleClassItem(*Alcohols)); }
