#include "QtPlatformServices.h"
#include "Startup.h"
#include "TApplication.h"
#include "Unit1.h"
#include "WatchSessionEnd.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
                            std::getenv("QT_QPA_PLATFORM");
    if (!hasDisplay) {
        std::fputs("Zelvo needs a graphical session: no DISPLAY or WAYLAND_DISPLAY is set.\n"
                   "Start it from a desktop session.\n",
                   stderr);
        return 1;
    }
    QApplication qt(argc, argv);
    QtPlatformServices services;
    TApplication application(services);
    Startup startup;
    startup.Initialise();
    // Logging out or shutting down ends the program without the save question.
    WatchSessionEnd([] {
        if (Form1)
            Form1->DesktopSessionEnds();
    });
    const int rc = startup.Run();
    startup.Finish();
    return rc;
}
