#include "DrawGraphBar.h"

#include "TCanvas.h"

#include <algorithm>
#include <utility>

namespace {

TDrawGraphBarHook& Hook()
{
    static TDrawGraphBarHook hook;
    return hook;
}

// Colours as 0x00BBGGRR.
constexpr std::uint32_t kPlainFill = 0x00E0C8B4;  // light steel blue
constexpr std::uint32_t kPlainEdge = 0x00906A50;  // its darker edge
constexpr std::uint32_t kStrongFill = 0x00D25A1E; // strong blue
constexpr std::uint32_t kStrongEdge = 0x00641E0A; // navy

// Canvas coordinates far beyond any window are cut first, so that no
// arithmetic on them can overflow further down.
constexpr std::int64_t kReach = 1 << 20;

std::int32_t Cut(std::int32_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -kReach, kReach));
}

} // namespace

TDrawGraphBarHook SetDrawGraphBarHook(TDrawGraphBarHook hook)
{
    return std::exchange(Hook(), std::move(hook));
}

std::int32_t DrawGraphBar(TCanvas* dc, const std::int32_t* rect, std::int32_t angle,
                          std::int32_t mode)
{
    if (!rect)
        return 0;
    if (Hook())
        Hook()({dc, {rect[0], rect[1], rect[2], rect[3]}, angle, mode});
    const std::int32_t left = Cut(rect[0]);
    const std::int32_t top = Cut(rect[1]);
    const std::int32_t right = Cut(rect[2]);
    const std::int32_t bottom = Cut(rect[3]);
    if (!dc || right <= left || bottom <= top)
        return 0;
    const bool strong = mode == 0;
    const std::uint32_t edge = strong ? kStrongEdge : kPlainEdge;
    dc->FillRect(left, top, right, bottom, edge);
    if (right - left > 2 && bottom - top > 2)
        dc->FillRect(left + 1, top + 1, right - 1, bottom - 1, strong ? kStrongFill : kPlainFill);
    return 1;
}
