#include "IRChart.h"
#include "TApplication.h"
#include "TLMDListBox.h"
#include "Unit1.h"

namespace {
// The chart's arrays hold 20 bands.
constexpr int kMaxChartRows = 20;

void OpenChart(int rowCount)
{
    if (rowCount > kMaxChartRows) {
        Application->ShowMessage("Too many (>20) records to display");
        return;
    }
    // The chart window exists from start-up to exit.
    if (Form3)
        Form3->ShowModal();
}
} // namespace

void TForm1::Graphicalrepresentation1Click(TObject*)
{
    const int count = Lijst1->Count();
    RelatedMode = false;
    OpenChart(count);
}

void TForm1::Graphicalrepresentation2Click(TObject*)
{
    const int count = Lijst2->Count();
    ClassMode = false;
    RelatedMode = true;
    OpenChart(count);
}
