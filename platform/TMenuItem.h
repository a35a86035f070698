#pragma once
// Menu items, the menu bar and pop-up menus. Checkable items do not toggle
// by themselves: their handlers set the mark. Pop-up menus open with
// popup(), never a blocking exec(), so tests can pick an item.

#include "TObject.h"

#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TForm;

class TMenuItem : public TObject {
public:
    explicit TMenuItem(const std::string& caption);
    ~TMenuItem() override;

    // Adds a sub-item; the item then opens a sub-menu instead of firing OnClick.
    TMenuItem* Add(std::unique_ptr<TMenuItem> item);
    const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }

    std::string Caption() const { return caption_; }
    void SetChecked(bool checked);
    bool Checked() const { return checked_; }
    // Shows a check mark place (the eight class items).
    void SetCheckable(bool checkable);
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    TNotifyEvent OnClick;

    // Runs OnClick as a real selection of the item does.
    void Click();
    QAction* Action() const { return action_; }
    QMenu* SubMenu() const { return menu_; }

private:
    friend class TMainMenu;
    friend class TPopupMenu;
    void Attach(QWidget* parentMenu);

    std::string caption_;
    bool checked_ = false;
    bool checkable_ = false;
    bool enabled_ = true;
    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
    std::vector<std::unique_ptr<TMenuItem>> items_;
};

class TMainMenu : public TObject {
public:
    explicit TMainMenu(TForm* owner);
    TMenuItem* Add(std::unique_ptr<TMenuItem> item);
    QMenuBar* Bar() const { return bar_; }

private:
    TForm* owner_;
    QMenuBar* bar_;
    std::vector<std::unique_ptr<TMenuItem>> items_;
};

class TPopupMenu : public TObject {
public:
    explicit TPopupMenu(TForm* owner);
    ~TPopupMenu() override;
    TMenuItem* Add(std::unique_ptr<TMenuItem> item);
    const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }
    // Opens at a global screen position and returns at once.
    void Popup(int screenX, int screenY);
    QMenu* Menu() const { return menu_; }

private:
    QMenu* menu_;
    std::vector<std::unique_ptr<TMenuItem>> items_;
};
