#include "TImage.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

TImage::TImage(TForm* owner) : TControl(owner, new QLabel), label_(static_cast<QLabel*>(Widget()))
{
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setMargin(0);
    WatchMouseMoves(label_);
}

bool TImage::SetPicture(const std::string& path)
{
    const QPixmap picture(QString::fromStdString(path));
    label_->setPixmap(picture);
    FitToPicture();
    return !picture.isNull();
}

void TImage::SetStretch(bool stretch)
{
    label_->setScaledContents(stretch);
}

void TImage::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitToPicture();
}

int TImage::PictureWidth() const
{
    return label_->pixmap().width();
}
int TImage::PictureHeight() const
{
    return label_->pixmap().height();
}

void TImage::FitToPicture()
{
    if (autoSize_ && !label_->pixmap().isNull())
        label_->resize(label_->pixmap().size());
}

bool TImage::FilterEvent(QObject* watched, QEvent* event)
{
    if (watched == label_ && event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton && label_->rect().contains(me->position().toPoint()))
            Fire(OnClick);
    }
    return TControl::FilterEvent(watched, event);
}
