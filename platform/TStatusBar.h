#pragma once
// Status bar with one simple text across its whole width. Setting the text it
// already shows repaints nothing.

#include "TControl.h"

#include <string>

class TForm;
class QLabel;

class TStatusBar : public TControl {
  public:
    explicit TStatusBar(TForm* owner);

    void SetSimpleText(const std::string& text);
    std::string SimpleText() const { return text_; }

  private:
    QLabel* label_;
    std::string text_;
};
