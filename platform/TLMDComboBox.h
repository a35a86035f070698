#pragma once
// Editable drop-down box. Every edit of its text by the user raises OnChange
// once; picking an item (drop-down or arrow keys) sets the text to the item's,
// raises OnClick, then OnChange once. Setting the text from code raises
// nothing. Items stay in the order given.

#include "TControl.h"

#include <string>
#include <vector>

class TForm;
class QComboBox;
class QObject;

class TLMDComboBox : public TControl {
  public:
    explicit TLMDComboBox(TForm* owner);
    ~TLMDComboBox() override;

    void AddItem(const std::string& item);
    void SetItems(const std::vector<std::string>& items);
    int ItemCount() const;
    std::string ItemText(int i) const;
    void SetDropDownCount(int count);

    std::string Text() const;
    void SetText(const std::string& text);

    TNotifyEvent OnChange;

  private:
    QComboBox* box_;
    // Receiver of the box's signals; deleted first, so that no signal of the
    // longer-living widget reaches a half-destroyed control.
    QObject* signals_;
};
