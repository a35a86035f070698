#pragma once
// A plain label of the About box; as TLabel.

#include "TLabel.h"

class TLMDSimpleLabel : public TLabel {
  public:
    explicit TLMDSimpleLabel(TForm* owner) : TLabel(owner) {}
};
