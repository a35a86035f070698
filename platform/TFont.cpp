#include "TFont.h"

#include <QFont>
#include <QPalette>
#include <QWidget>
#include <cmath>

QFont ToQFont(const TFont& f, const QFont& base)
{
    QFont q = base;
    if (!f.Name.empty()) {
        q.setFamilies({QString::fromStdString(f.Name)});
        q.setStyleHint(QFont::SansSerif);
    }
    if (f.Size > 0)
        q.setPixelSize(static_cast<int>(std::lround(f.Size * 96.0 / 72.0)));
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    return q;
}

void ApplyFont(QWidget* w, const TFont& f)
{
    w->setFont(ToQFont(f, w->parentWidget() ? w->parentWidget()->font() : w->font()));
    QPalette pal = w->palette();
    const QColor text = f.Color == clWindowText ? QPalette().color(QPalette::WindowText)
                                                : QColor::fromRgb(static_cast<QRgb>(f.Color));
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::ButtonText, text);
    pal.setColor(QPalette::Text, text);
    w->setPalette(pal);
}
