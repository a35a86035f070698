#include "TStatusBar.h"

#include <QLabel>

TStatusBar::TStatusBar(TForm* owner)
    : TControl(owner, new QLabel), label_(static_cast<QLabel*>(Widget()))
{
    label_->setTextFormat(Qt::PlainText);
    label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label_->setIndent(2);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    WatchMouseMoves(label_);
}

void TStatusBar::SetSimpleText(const std::string& text)
{
    if (text == text_)
        return;
    text_ = text;
    label_->setText(QString::fromStdString(text));
}
