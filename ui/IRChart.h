#pragma once
// The chart window: the bands of one of the main window's lists as
// horizontal bars on one wavenumber axis, with a red marker where the typed
// wavenumber falls inside a bar. It reads the main window and never the
// database.

#include "ChartGeometry.h"
#include "TForm.h"
#include "TMenuItem.h"

#include <cstdint>
#include <memory>

class TForm3 : public TForm {
  public:
    // Builds the window and its menu, binds the events, then runs FormCreate.
    TForm3();
    ~TForm3() override;

    std::unique_ptr<TPopupMenu> PopupMenu;
    TMenuItem* Structures1 = nullptr;
    TMenuItem* Assignments1 = nullptr;
    TMenuItem* Helpcontextsensitive1 = nullptr;
    TMenuItem* Quit1 = nullptr;

    // The chart's state: BarHigh, BarLow, LastBar, MarkerX and the three text
    // lists live in Chart; they survive between openings.
    ChartGeometry Chart;
    std::int32_t ChartHelpCtx = 0;
    bool ShowStructures = false;

    void FormCreate(TObject* Sender);
    // The preparation, ending with one drawing.
    void FormActivate(TObject* Sender);
    // One drawing; also run by every paint.
    void FormClick(TObject* Sender);
    void Structures1Click(TObject* Sender);
    void Assignments1Click(TObject* Sender);
    void Helpcontextsensitive1Click(TObject* Sender);
    void Quit1Click(TObject* Sender);

    // What the last drawing wrote, kept for inspection.
    const ChartDrawing& LastDrawing() const { return lastDrawing_; }

  private:
    void CreateMenu();
    void BindEvents();

    ChartDrawing lastDrawing_;
};

extern TForm3* Form3;
