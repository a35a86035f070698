#include "WatchSessionEnd.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {
class QuitFilter : public QObject {
public:
    QuitFilter(std::function<void()> onEnd, QObject* parent)
        : QObject(parent), onEnd_(std::move(onEnd))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit && onEnd_)
            onEnd_();
        return false;
    }

private:
    std::function<void()> onEnd_;
};
} // namespace

QObject* WatchSessionEnd(std::function<void()> onEnd)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    auto* filter = new QuitFilter(std::move(onEnd), app);
    app->installEventFilter(filter);
    return filter;
}
