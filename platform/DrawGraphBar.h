#pragma once
// Our own chart-bar call: one call draws one horizontal bar within a
// rectangle of a canvas. Mode 0 draws the highlighted bar, any other mode
// (255) the ordinary one. The angle is accepted as callers pass it (90);
// our bars are always drawn flat.

#include <array>
#include <cstdint>
#include <functional>

class TCanvas;

// rect points to left, top, right, bottom in client pixels; right and bottom
// lie one past the bar. Returns 1 when a bar was drawn, 0 for no canvas or an
// empty rectangle.
std::int32_t DrawGraphBar(TCanvas* dc, const std::int32_t* rect, std::int32_t angle,
                          std::int32_t mode);

struct DrawGraphBarCall {
    TCanvas* Dc = nullptr;
    std::array<std::int32_t, 4> Rect{};
    std::int32_t Angle = 0;
    std::int32_t Mode = 0;
};
using TDrawGraphBarHook = std::function<void(const DrawGraphBarCall&)>;

// Sees every call before the bar is drawn (tests record the calls with it).
// Returns the hook it replaces; an empty hook removes it.
TDrawGraphBarHook SetDrawGraphBarHook(TDrawGraphBarHook hook);
