#pragma once
// A bare form, shown and active on the offscreen screen, for driving one
// control with real Qt events.

#include "TForm.h"
#include "MouseInput.h"
#include "TestPlatform.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class ControlFixture : public ::testing::Test {
  protected:
    void SetUp() override
    {
        form = std::make_unique<TForm>();
        form->SetClientSize(660, 520);
    }

    void ShowForm()
    {
        form->Show();
        QApplication::setActiveWindow(form->Window());
    }

    // Events as the handlers saw them, in order.
    std::vector<std::string> events;
    std::unique_ptr<TForm> form;
};
