// TEMPORARY STUB: replaced by the real handlers.
#include "Unit1.h"

void TForm1::PopLogClick(TObject*) {}
void TForm1::PopLog2Click(TObject*) {}
void TForm1::ClearLogPopClick(TObject*) {}
void TForm1::SaveLogfileClick(TObject*) {}
void TForm1::ViewEditinNotepad1Click(TObject*) {}
void TForm1::PrintwithNotepad1Click(TObject*) {}
void TForm1::Copytoclipboard1Click(TObject*) {}
void TForm1::FormClose(TObject*, TCloseAction&) {}
void TForm1::N1Click(TObject*) {}
void TForm1::Exit1Click(TObject*) {}
void TForm1::SaveLogCopy() {}
void TForm1::AskSaveLog() {}
