#pragma once
// A picture from a Qt resource path or a file, drawn at its own size from the
// top left unless stretched to the control.

#include "TControl.h"

#include <string>

class TForm;
class QLabel;

class TImage : public TControl {
  public:
    explicit TImage(TForm* owner);

    // False when the picture could not be loaded; the control is then empty.
    bool SetPicture(const std::string& path);
    void SetStretch(bool stretch);
    // Sizes the control to its picture.
    void SetAutoSize(bool autoSize);
    int PictureWidth() const;
    int PictureHeight() const;

  private:
    bool FilterEvent(QObject* watched, QEvent* event) override;
    void FitToPicture();

    QLabel* label_;
    bool autoSize_ = false;
};
