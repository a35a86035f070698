// The wavenumber search, the class listing and the compaction.
#include "ListRows.h"
#include "TApplication.h"
#include "TLMDComboBox.h"
#include "TLMDListBox.h"
#include "TLMDSpinEdit.h"
#include "Unit1.h"

void TForm1::SearchBtnClick(TObject*)
{
    // Rows and IDs are emptied as a pair, since TakeSelection matches them by index.
    Lijst1->Clear();
    IDs1.clear();
    const std::string wavenumber = Invoer->Text();
    LogHeaderPending = true;
    Graphicalrepresentation1->SetEnabled(true);
    ClassMode = false;
    RelatedMode = false;
    ListRows rows(*Lijst1, IDs1);
    Database->SelectBandsAt(wavenumber, rows);
}

void TForm1::ClassesBoxChange(TObject*)
{
    HelpCtx = 27;
    Lijst1->Clear();
    IDs1.clear();
    // Class rows do not come from a wavenumber search, so a header still pending from one is
    // dropped.
    LogHeaderPending = false;
    Graphicalrepresentation1->SetEnabled(true);
    ClassMode = true;
    RelatedMode = false;
    std::string classText = ClassesBox->Text();
    // The query needs the spelling used for the class in the database, which differs from the box
    // entry here.
    if (classText == "Miscellaneous")
        classText = "Misc.";
    ListRows rows(*Lijst1, IDs1);
    Database->SelectBandsOfClass(classText, rows);
}

void TForm1::VacuumDatabaseClick(TObject*)
{
    // The message appears only when compaction reports success.
    if (Database->CompactDatabase())
        Application->ShowMessage("Database is cleaned and compressed.");
}
