#pragma once
// A label framed by a raised bevel; its size is the form's, not its text's.

#include "TLabel.h"

class TLMDLabel : public TLabel {
  public:
    explicit TLMDLabel(TForm* owner);
};
