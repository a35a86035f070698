#pragma once
// Base of every visible component: one Qt widget placed at fixed client
// coordinates of its form, with hint, enabled state and the mouse events
// that the forms bind.

#include "TObject.h"

#include <string>

class QWidget;
class QObject;
class QEvent;
class TForm;

class TControl : public TObject {
public:
    // The control's widget becomes a child of the form's client area.
    TControl(TForm* owner, QWidget* widget);
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    QWidget* Widget() const { return widget_; }
    TForm* Owner() const { return owner_; }

    virtual void SetBounds(int left, int top, int width, int height);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;

    // A hint of several lines is given with "\n" (or "\r\n") between them.
    void SetHint(const std::string& hint);
    std::string Hint() const { return hint_; }

    void SetEnabled(bool enabled);
    bool Enabled() const;
    void SetVisible(bool visible);
    bool Visible() const;
    void SetFocus();
    bool Focused() const;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseMoveEvent OnMouseMove;

protected:
    // Raises an event through the application's guard.
    void Fire(const TNotifyEvent& event);
    void FireMouseMove(int x, int y, unsigned qtButtons, unsigned qtModifiers);
    // Routes mouse moves over w (the widget itself or one of its parts) to
    // OnMouseMove, in the control's own coordinates.
    void WatchMouseMoves(QWidget* w);
    // Sends every event of o to FilterEvent first.
    void Watch(QObject* o);
    // Subclasses see every event of the watched widgets here first.
    virtual bool FilterEvent(QObject* watched, QEvent* event);

private:
    friend class TControlFilter;
    TForm* owner_;
    QWidget* widget_;
    std::string hint_;
    QObject* filter_;
};
