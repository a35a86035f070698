// TEMPORARY STUB: replaced by the real handlers.
#include "Unit1.h"

void TForm1::Graphicalrepresentation1Click(TObject*) {}
void TForm1::Graphicalrepresentation2Click(TObject*) {}
