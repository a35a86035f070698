#pragma once
// A control's font as the forms give it: family, size in points, style and
// colour. Sizes are design points at 96 pixels per inch, so a layout given in
// pixels keeps its proportions on any screen.

#include <cstdint>
#include <string>

class QWidget;
class QFont;

// Colours as 0xRRGGBB; clWindowText follows the desktop's palette.
constexpr std::uint32_t clWindowText = 0xFF000000u;
constexpr std::uint32_t clRed = 0xFF0000u;
constexpr std::uint32_t clBlack = 0x000000u;

struct TFont {
    std::string Name; // empty: the form's font family
    int Size = 0;     // points; 0: the form's size
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    std::uint32_t Color = clWindowText;

    bool operator==(const TFont&) const = default;
};

// The Qt font for f, starting from base. "MS Sans Serif" and other families
// the desktop lacks fall back to its sans-serif font.
QFont ToQFont(const TFont& f, const QFont& base);
// Sets font and text colour of w.
void ApplyFont(QWidget* w, const TFont& f);
