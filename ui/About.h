#pragma once
// The About box: the program's name and version over a drawn infrared
// spectrum, two web links, a help button and a close button. Created once at
// start-up and shown modally only; closing it hides it.

#include "TForm.h"

#include <memory>

class TImage;
class TLMDSimpleLabel;
class TLMDLabel;
class TLMDButton;
class TURLLink;

class TForm2 : public TForm {
public:
    TForm2();
    ~TForm2() override;

    // Components, in the order in which they are created and painted.
    std::unique_ptr<TImage> Image1;
    std::unique_ptr<TLMDSimpleLabel> LMDSimpleLabel1;
    std::unique_ptr<TLMDLabel> LMDLabel1;
    std::unique_ptr<TURLLink> URLLink1;
    std::unique_ptr<TURLLink> URLLink2;
    std::unique_ptr<TImage> Image2;
    std::unique_ptr<TLMDButton> LMDButton1;
    std::unique_ptr<TLMDButton> LMDButton2;

    void LMDButton1Click(TObject* Sender);
    void LMDButton2Click(TObject* Sender);

private:
    void CreateComponents();
    void BindEvents();
};

extern TForm2* Form2;
