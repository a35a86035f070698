/*
 * Builds the About box: a picture with two titles, two links and two buttons laid over it. The
 * constructor publishes the form in Form2, creates the components, then binds the button events,
 * which needs the buttons to exist. CreateComponents starts with the background picture and ends
 * by sizing and placing the window. The info button opens help context 2 and the OK button closes
 * the form.
 */
#include "About.h"

#include "TApplication.h"
#include "TFont.h"
#include "TImage.h"
#include "TLMDButton.h"
#include "TLMDLabel.h"
#include "TLMDSimpleLabel.h"
#include "URLLink.h"

#include <QFont>
#include <QWidget>

TForm2* Form2 = nullptr;

namespace {
constexpr const char* kHomepage = "https://webbook.nist.gov/chemistry/";
constexpr const char* kChemicalUtilities = "https://pubchem.ncbi.nlm.nih.gov/";

// The colour comes third here but last in TFont, which lets callers leave off the style flags.
TFont Font(const char* name, int size, std::uint32_t color, bool bold = false, bool italic = false,
           bool underline = false)
{
    return TFont{name, size, bold, italic, underline, color};
}

// Comic Sans MS is rare on Linux desktops; the fallbacks are faces of about
// its width, so the titles keep within their designed boxes.
void PreferTitleFaces(TControl& control)
{
    // Call this after SetFont: it copies the widget's current font and replaces the family list
    // alone, so size and weight carry over. Qt tries the families in the order given.
    QWidget* w = control.Widget();
    QFont f = w->font();
    f.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"),
                   QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow")});
    w->setFont(f);
}

const TFont kLinkFont = Font("MS Sans Serif", 10, clWindowText, false, false, true);
const TFont kLinkFocusFont = Font("MS Sans Serif", 10, clRed, false, true, true);
} // namespace

TForm2::TForm2()
{
    Form2 = this;
    CreateComponents();
    BindEvents();
}

TForm2::~TForm2()
{
    // Form2 does not own the form. The test keeps a pointer that a later instance has put there.
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::CreateComponents()
{
    SetCaption("Quorvan Infrared Application");
    SetIcon(":/images/zelvo.png");
    SetColor(TFormColor::clBtnFace);
    SetFontPixelHeight(11);

    // Created first, so it is painted beneath the labels, links and buttons. Its final width and
    // height also become the client size.
    Image1 = std::make_unique<TImage>(this);
    Image1->SetBounds(0, 0, 738, 246);
    Image1->SetAutoSize(true);
    Image1->SetPicture(":/images/spectrum.png");

    LMDSimpleLabel1 = std::make_unique<TLMDSimpleLabel>(this);
    LMDSimpleLabel1->SetBounds(192, 48, 168, 40);
    LMDSimpleLabel1->SetFont(Font("Comic Sans MS", 20, clRed, true));
    PreferTitleFaces(*LMDSimpleLabel1);
    LMDSimpleLabel1->SetCaption("Zelvo V 2.0");

    LMDLabel1 = std::make_unique<TLMDLabel>(this);
    LMDLabel1->SetBounds(128, 88, 272, 25);
    LMDLabel1->SetFont(Font("Comic Sans MS", 12, clRed, true));
    PreferTitleFaces(*LMDLabel1);
    LMDLabel1->SetCaption("A quorvan Infrared Application");

    URLLink1 = std::make_unique<TURLLink>(this);
    URLLink1->SetBounds(256, 160, 69, 16);
    URLLink1->SetTransparent(true);
    URLLink1->SetCaption("Homepage");
    URLLink1->SetFont(kLinkFont);
    URLLink1->FocusFont = kLinkFocusFont;
    URLLink1->Link = kHomepage;

    URLLink2 = std::make_unique<TURLLink>(this);
    URLLink2->SetBounds(256, 184, 99, 16);
    URLLink2->SetTransparent(true);
    URLLink2->SetCaption("Chemical utilities");
    URLLink2->SetFont(kLinkFont);
    URLLink2->FocusFont = kLinkFocusFont;
    URLLink2->Link = kChemicalUtilities;

    Image2 = std::make_unique<TImage>(this);
    Image2->SetBounds(24, 168, 49, 41);
    Image2->SetPicture(":/images/zelvo.png");

    LMDButton1 = std::make_unique<TLMDButton>(this);
    LMDButton1->SetBounds(656, 152, 65, 25);
    // The ampersand makes the next letter the shortcut key.
    LMDButton1->SetCaption("&Info");
    LMDButton1->SetGlyph(":/images/info.png", 20, 20);

    LMDButton2 = std::make_unique<TLMDButton>(this);
    LMDButton2->SetBounds(656, 184, 65, 25);
    LMDButton2->SetCaption("&OK");
    LMDButton2->SetGlyph(":/images/tick.png");
    LMDButton2->SetFont(Font("MS Sans Serif", 10, clWindowText, true));

    SetTabOrder({LMDButton1.get(), LMDButton2.get()});
    // The window fits its picture.
    SetClientSize(Image1->Width(), Image1->Height());
    SetPosition(48, 249);
}

void TForm2::BindEvents()
{
    // The lambdas hold a bare this; the buttons belong to the form and go with it.
    LMDButton1->OnClick = [this](TObject* sender) { LMDButton1Click(sender); };
    LMDButton2->OnClick = [this](TObject* sender) { LMDButton2Click(sender); };
}

void TForm2::LMDButton1Click(TObject*) { Application->HelpContext(2); }

void TForm2::LMDButton2Click(TObject*) { Close(); }
