// TEMPORARY STUB: replaced by the real handlers.
#include "Unit1.h"

void TForm1::Lijst1Click(TObject*) {}
void TForm1::Lijst2Click(TObject*) {}
void TForm1::Lijst1DblClick(TObject*) {}
void TForm1::Lijst2DblClick(TObject*) {}
void TForm1::Relations1PopClick(TObject*) {}
void TForm1::Relations2PopClick(TObject*) {}
void TForm1::TakeSelection(const TLMDListBox&, const std::vector<std::string>&) {}
