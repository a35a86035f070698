#include "TLMDLabel.h"

#include <QLabel>

TLMDLabel::TLMDLabel(TForm* owner) : TLabel(owner)
{
    Label()->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Label()->setLineWidth(1);
    Label()->setIndent(2);
    SetAutoSize(false);
    SetAlignment(taLeftJustify);
}
