#pragma once
// The program's start-up sequence, in its order: the help hook, the help
// file name, the title, the three windows, the message loop, the teardown.

class TPlatformServices;

class Startup {
public:
    // Steps up to the creation of the three windows.
    void Initialise();
    // Shows the main window and runs the message loop until terminated.
    int Run();
    // Destroys the windows, then removes the help hook.
    void Finish();
};
