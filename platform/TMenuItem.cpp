#include "TMenuItem.h"

#include "TApplication.h"
#include "TForm.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {
// F1 in an open menu asks for help context 0: no item carries one.
class MenuHelpKey : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
            Application->HelpContext(0);
            return true;
        }
        return false;
    }
};

void watchHelpKey(QMenu* menu) { menu->installEventFilter(new MenuHelpKey(menu)); }
} // namespace

TMenuItem::TMenuItem(const std::string& caption) : caption_(caption) {}

TMenuItem::~TMenuItem() = default;

TMenuItem* TMenuItem::Add(std::unique_ptr<TMenuItem> item)
{
    items_.push_back(std::move(item));
    TMenuItem* added = items_.back().get();
    if (menu_)
        added->Attach(menu_);
    return added;
}

void TMenuItem::Attach(QWidget* parentMenu)
{
    const QString text = QString::fromStdString(caption_);
    if (!items_.empty()) {
        menu_ = new QMenu(text, parentMenu);
        watchHelpKey(menu_);
        action_ = menu_->menuAction();
        for (auto& item : items_)
            item->Attach(menu_);
    }
    else {
        action_ = new QAction(text, parentMenu);
        action_->setCheckable(checkable_ || checked_);
        action_->setChecked(checked_);
        QObject::connect(action_, &QAction::triggered, action_, [this] {
            // Qt toggles a checkable action on its own; the mark is ours to set.
            action_->setChecked(checked_);
            Click();
        });
    }
    action_->setEnabled(enabled_);
    parentMenu->addAction(action_);
}

void TMenuItem::SetChecked(bool checked)
{
    checked_ = checked;
    if (action_) {
        action_->setCheckable(true);
        action_->setChecked(checked);
    }
}

void TMenuItem::SetCheckable(bool checkable)
{
    checkable_ = checkable;
    if (action_)
        action_->setCheckable(checkable);
}

void TMenuItem::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (action_)
        action_->setEnabled(enabled);
}

void TMenuItem::Click()
{
    if (!OnClick)
        return;
    Application->Guard([this] { OnClick(this); });
}

TMainMenu::TMainMenu(TForm* owner) : owner_(owner), bar_(owner->MenuBar()) {}

TMenuItem* TMainMenu::Add(std::unique_ptr<TMenuItem> item)
{
    items_.push_back(std::move(item));
    TMenuItem* added = items_.back().get();
    added->Attach(bar_);
    owner_->FitToClient();
    return added;
}

TPopupMenu::TPopupMenu(TForm* owner) : menu_(new QMenu(owner->Window())) { watchHelpKey(menu_); }

TPopupMenu::~TPopupMenu() = default;

TMenuItem* TPopupMenu::Add(std::unique_ptr<TMenuItem> item)
{
    items_.push_back(std::move(item));
    TMenuItem* added = items_.back().get();
    added->Attach(menu_);
    return added;
}

void TPopupMenu::Popup(int screenX, int screenY) { menu_->popup(QPoint(screenX, screenY)); }
