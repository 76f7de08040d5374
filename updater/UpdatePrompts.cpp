/*
 * Routes message boxes and the quit request through replaceable handlers, and falls back to Qt
 * when none is set.
 */
#include "updater/UpdatePrompts.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {
UpdatePrompts::BoxHandler s_boxHandler;
UpdatePrompts::QuitHandler s_quitHandler;
}

int UpdatePrompts::exec(QMessageBox &box)
{
    // A handler replaces the modal run entirely, so its return value counts as the chosen button.
    if (s_boxHandler)
        return s_boxHandler(box);
    box.exec();
    return box.standardButton(box.clickedButton());
}

void UpdatePrompts::quitApplication()
{
    if (s_quitHandler)
        s_quitHandler();
    else
        QCoreApplication::quit();
}

void UpdatePrompts::setBoxHandler(BoxHandler handler)
{
    // An empty handler restores the normal behaviour.
    s_boxHandler = std::move(handler);
}

void UpdatePrompts::setQuitHandler(QuitHandler handler)
{
    s_quitHandler = std::move(handler);
}
