// TEMPORARY STUB: replaced by the real handlers.
#include "Unit1.h"

void TForm1::About1Click(TObject*) {}
void TForm1::Image1Click(TObject*) {}
