// One QApplication and one application object for the whole test run; each
// test gets a fresh scripted platform through TestPlatform().
#include "ScriptedPlatform.h"
#include "TApplication.h"
#include "TestPlatform.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {
std::unique_ptr<ScriptedPlatform> current;

// A quit that reached Qt outside a running loop (the desktop's session end,
// as one test sends it) stays standing and would end every later nested loop
// at once. Running the application's loop once, and ending it, takes it back.
void TakeBackPendingQuit()
{
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}
TApplication* app = nullptr;

class FreshPlatform : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        TakeBackPendingQuit();
        current = std::make_unique<ScriptedPlatform>();
        app->SetServices(*current);
        app->Title = "Zelvo Quorvan Infrared Application";
        app->HelpFile.clear();
        app->OnHelp = nullptr;
        app->MainForm = nullptr;
        app->FocusRecord = nullptr;
        app->ResetTerminated();
    }
};
} // namespace

ScriptedPlatform& TestPlatform() { return *current; }

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication qt(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    current = std::make_unique<ScriptedPlatform>();
    TApplication application(*current);
    app = &application;
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshPlatform);
    const int rc = RUN_ALL_TESTS();
    app = nullptr;
    return rc;
}
