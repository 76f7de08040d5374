#pragma once

#include <functional>

class QMessageBox;

// Runs the updater's message boxes and quits the application on its behalf, so that tests can
// answer the boxes and observe a quit without nested event loops blocking them.
class UpdatePrompts
{
public:
    // Runs the box modally and returns the button that was chosen (a QMessageBox::StandardButton).
    static int exec(QMessageBox &box);
    static void quitApplication();

    using BoxHandler = std::function<int(QMessageBox &box)>;
    using QuitHandler = std::function<void()>;
    static void setBoxHandler(BoxHandler handler);
    static void setQuitHandler(QuitHandler handler);
};
