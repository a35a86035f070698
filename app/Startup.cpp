#include "Startup.h"

#include "About.h"
#include "IRChart.h"
#include "Resources.h"
#include "TApplication.h"
#include "Unit1.h"
#include "UseHTMLHelp.h"

void Startup::Initialise()
{
    InitResources();
    UseHTMLHelpInitialization();
    Application->HelpFile = "Zelvo.CHM";
    Application->Title = "Zelvo Quorvan Infrared Application";
    Application->MainForm = new TForm1;
    new TForm2;
    new TForm3;
}

int Startup::Run()
{
    Form1->Show();
    if (Application->Terminated())
        return 0;
    return Application->Run();
}

void Startup::Finish()
{
    delete Form3;
    delete Form2;
    delete Form1;
    Application->MainForm = nullptr;
    UseHTMLHelpFinalization();
}
