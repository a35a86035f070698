#include "UseHTMLHelp.h"

#include "HtmlHelp.h"
#include "TApplication.h"

TUseHTMLHelp* HelpHook = nullptr;

bool TUseHTMLHelp::HelpHandler(std::uint16_t Command, std::int32_t Data, bool& CallHelp)
{
    CallHelp = false;
    // HelpFile is read at every call: the hook is installed before the
    // start-up names the file.
    if (Command == HELP_CONTEXT)
        Application->Services().HtmlHelp(Application->HelpFile, HH_HELP_CONTEXT, Data);
    return true;
}

void UseHTMLHelpInitialization()
{
    HelpHook = new TUseHTMLHelp;
    Application->OnHelp = [](std::uint16_t command, std::int32_t data, bool& callHelp) {
        return HelpHook->HelpHandler(command, data, callHelp);
    };
}

void UseHTMLHelpFinalization()
{
    Application->OnHelp = nullptr;
    delete HelpHook;
    HelpHook = nullptr;
}
