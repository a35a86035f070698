#pragma once
// A bare form, shown and active on the offscreen screen, for driving one
// control with real Qt events.

#include "TForm.h"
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

    static void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    static void Click(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        SendMouse(target, QEvent::MouseButtonPress, button, at);
        SendMouse(target, QEvent::MouseButtonRelease, button, at);
    }

    static void MoveMouse(QWidget* target, QPoint at)
    {
        QMouseEvent event(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // Events as the handlers saw them, in order.
    std::vector<std::string> events;
    std::unique_ptr<TForm> form;
};
