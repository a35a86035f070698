#include "TLabel.h"

#include <QLabel>
#include <QMouseEvent>

TLabel::TLabel(TForm* owner) : TControl(owner, new QLabel), label_(static_cast<QLabel*>(Widget()))
{
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setMargin(0);
    label_->setIndent(0);
    WatchMouseMoves(label_);
}

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    label_->setText(QString::fromStdString(caption));
    FitToText();
}

void TLabel::SetFont(const TFont& font)
{
    font_ = font;
    ApplyFont(label_, font);
    FitToText();
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitToText();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    Qt::Alignment h = Qt::AlignLeft;
    if (alignment == taRightJustify)
        h = Qt::AlignRight;
    else if (alignment == taCenter)
        h = Qt::AlignHCenter;
    label_->setAlignment(h | Qt::AlignVCenter);
}

void TLabel::SetTransparent(bool transparent)
{
    label_->setAutoFillBackground(!transparent);
}

void TLabel::SetBounds(int left, int top, int width, int height)
{
    TControl::SetBounds(left, top, width, height);
    FitToText();
}

void TLabel::FitToText()
{
    if (autoSize_)
        label_->resize(label_->sizeHint());
}

bool TLabel::FilterEvent(QObject* watched, QEvent* event)
{
    if (watched == label_ && event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton && label_->rect().contains(me->position().toPoint()))
            Fire(OnClick);
    }
    return TControl::FilterEvent(watched, event);
}
