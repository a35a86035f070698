#include "About.h"
#include "Unit1.h"

void TForm1::About1Click(TObject*) { Form2->ShowModal(); }

void TForm1::Image1Click(TObject*) { Form2->ShowModal(); }
