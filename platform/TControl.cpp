#include "TControl.h"

#include "TApplication.h"
#include "TForm.h"

#include <QApplication>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include <stdexcept>

class TControlFilter : public QObject {
public:
    explicit TControlFilter(TControl* control) : control_(control) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return control_->FilterEvent(watched, event);
    }

private:
    TControl* control_;
};

namespace {
unsigned toShiftState(unsigned buttons, unsigned modifiers)
{
    TShiftState s = 0;
    if (modifiers & Qt::ShiftModifier)
        s |= ssShift;
    if (modifiers & Qt::AltModifier)
        s |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        s |= ssCtrl;
    if (buttons & Qt::LeftButton)
        s |= ssLeft;
    if (buttons & Qt::RightButton)
        s |= ssRight;
    if (buttons & Qt::MiddleButton)
        s |= ssMiddle;
    return s;
}
} // namespace

TControl::TControl(TForm* owner, QWidget* widget)
    : owner_(owner), widget_(widget), filter_(new TControlFilter(this))
{
    if (owner_)
        widget_->setParent(owner_->Client());
    filter_->setParent(widget_);
    // Mouse events over a control are the control's: a move or click that its
    // widget ignores must not reach the form's handlers for the bare area.
    widget_->setAttribute(Qt::WA_NoMousePropagation);
    widget_->show();
}

TControl::~TControl()
{
    // The widget outlives this object (its form's window owns it); stop its
    // events from reaching a destroyed control.
    delete filter_;
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    widget_->setGeometry(left, top, width, height);
}

int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }

void TControl::SetHint(const std::string& hint)
{
    hint_ = hint;
    QString text = QString::fromStdString(hint);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    widget_->setToolTip(text);
}

void TControl::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }
bool TControl::Enabled() const { return widget_->isEnabled(); }
void TControl::SetVisible(bool visible) { widget_->setVisible(visible); }
bool TControl::Visible() const { return widget_->isVisible(); }
void TControl::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }
bool TControl::Focused() const
{
    // QWidget::focusWidget() names the last focused child even after the
    // focus has left the control; ask the application instead.
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == widget_ || widget_->isAncestorOf(focus));
}

void TControl::Fire(const TNotifyEvent& event)
{
    if (!event)
        return;
    Application->Guard([&] { event(this); });
}

void TControl::FireMouseMove(int x, int y, unsigned qtButtons, unsigned qtModifiers)
{
    if (!OnMouseMove)
        return;
    const TShiftState shift = toShiftState(qtButtons, qtModifiers);
    Application->Guard([&] { OnMouseMove(this, shift, x, y); });
}

void TControl::WatchMouseMoves(QWidget* w)
{
    w->setMouseTracking(true);
    w->installEventFilter(filter_);
}

void TControl::Watch(QObject* o) { o->installEventFilter(filter_); }

bool TControl::FilterEvent(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        auto* w = static_cast<QWidget*>(watched);
        auto* me = static_cast<QMouseEvent*>(event);
        const QPoint p = w->mapTo(widget_, me->position().toPoint());
        FireMouseMove(p.x(), p.y(), me->buttons(), me->modifiers());
    }
    return false;
}
