// One QApplication and one application object for the whole test run; each
// test gets a fresh scripted platform through TestPlatform().
#include "ScriptedPlatform.h"
#include "TApplication.h"
#include "TestPlatform.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {
std::unique_ptr<ScriptedPlatform> current;
TApplication* app = nullptr;

class FreshPlatform : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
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
