// TEMPORARY STUB: replaced by the real handlers.
#include "Unit1.h"

void TForm1::SessionBtnClick(TObject*) {}
void TForm1::RuleoutClick(TObject*) {}
void TForm1::Ruleout2Click(TObject*) {}
void TForm1::CarboxylicAcidsClick(TObject*) {}
void TForm1::AlkenesClick(TObject*) {}
void TForm1::AlkylhalidesClick(TObject*) {}
void TForm1::AminesClick(TObject*) {}
void TForm1::AmidesClick(TObject*) {}
void TForm1::AnhydridesClick(TObject*) {}
void TForm1::AromaticsClick(TObject*) {}
void TForm1::AlcoholsClick(TObject*) {}
void TForm1::ApplyClassRuleOut(const std::string&, int) {}
