#pragma once
// A label that shows a second font while the mouse pointer is over it and,
// when clicked, hands its target to the desktop to open (a web address goes
// to the user's browser). The pointer stays the ordinary arrow.

#include "TFont.h"
#include "TLabel.h"

#include <cstddef>
#include <memory>
#include <string>

class TURLLink : public TLabel {
public:
    explicit TURLLink(TForm* owner);
    ~TURLLink() override;

    // The font shown while the pointer is over the label; a new label has
    // the platform's default font attributes here.
    TFont FocusFont;
    // The target; a text of more than kMaxLink characters is not handed on.
    std::string Link;
    static constexpr std::size_t kMaxLink = 255;

    TNotifyEvent OnMouseEnter; // after the switch to FocusFont
    TNotifyEvent OnMouseLeave; // after the switch back

    void OpenLink();

protected:
    bool FilterEvent(QObject* watched, QEvent* event) override;

private:
    void MouseEnter();
    void MouseLeave();

    // The label's own font, kept while FocusFont is shown.
    std::unique_ptr<TFont> NormalFont;
    bool hovered_ = false;
};
