#pragma once
// Multi-column list box with a header: each row is one text whose pieces
// between ";" fill the header's columns. Rows stay in the order added; at
// most one row is selected; emptying or refilling leaves none selected.
// A right click opens PopupMenu and leaves the selection as it was.

#include "TAlignment.h"
#include "TControl.h"

#include <string>

class TForm;
class TPopupMenu;
class ListBoxView;
class ListBoxModel;

class TLMDListBox : public TControl {
  public:
    explicit TLMDListBox(TForm* owner);
    ~TLMDListBox() override;

    // A header column; the user may drag its divider.
    void AddSection(const std::string& caption, int width, TAlignment alignment);
    int SectionCount() const;
    int SectionWidth(int k) const;

    void Clear();
    // Appends a row. Many rows in a row are handed to the view in one batch
    // when control returns to the event loop.
    void Add(const std::string& rowText);
    int Count() const;
    const std::string& Item(int i) const;
    bool Selected(int i) const;
    int ItemIndex() const;
    // Selects row i, or none with -1; raises no event.
    void SetItemIndex(int i);

    TPopupMenu* PopupMenu = nullptr;

  private:
    friend class ListBoxView;
    void RowPressed();
    void RowDoubleClicked();
    void OpenPopup(int screenX, int screenY);

    ListBoxView* view_;
    ListBoxModel* model_;
};
