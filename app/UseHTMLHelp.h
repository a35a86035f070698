#pragma once
// The help hook: every help request of the application becomes one request
// to the HTML help viewer, and the platform's own help engine stays out.

#include "TObject.h"

#include <cstdint>

class TUseHTMLHelp : public TObject {
public:
    bool HelpHandler(std::uint16_t Command, std::int32_t Data, bool& CallHelp);
};

extern TUseHTMLHelp* HelpHook;

// Module set-up and teardown: the hook is installed before any window
// exists and removed after the windows are destroyed.
void UseHTMLHelpInitialization();
void UseHTMLHelpFinalization();
