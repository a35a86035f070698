#include "TLMDButton.h"

#include "TForm.h"

#include <QIcon>
#include <QKeySequence>
#include <QPushButton>

TLMDButton::TLMDButton(TForm* owner)
    : TControl(owner, new QPushButton), button_(static_cast<QPushButton*>(Widget())),
      signals_(new QObject)
{
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, signals_, [this] { Fire(OnClick); });
    WatchMouseMoves(button_);
}

TLMDButton::~TLMDButton()
{
    delete signals_;
}

void TLMDButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    button_->setText(QString::fromStdString(caption));
    button_->setShortcut(QKeySequence());
    if (Owner())
        Owner()->RegisterAccelerator(this, caption, [this] { Click(); });
}

void TLMDButton::SetGlyph(const std::string& path, int width, int height)
{
    button_->setIcon(QIcon(QString::fromStdString(path)));
    button_->setIconSize(QSize(width, height));
}

void TLMDButton::SetFont(const TFont& font)
{
    ApplyFont(button_, font);
}

void TLMDButton::Click()
{
    Fire(OnClick);
}
