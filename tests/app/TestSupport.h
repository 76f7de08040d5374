#pragma once

#include <functional>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QAbstractSpinBox>
#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "app/Container.h"
#include "app/MainWindow.h"

// Makes `window` a new main window at the size the editors' tests use and shows it; whether
// it got on screen.
inline bool showNewMainWindow(MainWindow *&window)
{
    window = new MainWindow;
    window->resize(1280, 800);
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

// Answers the modal dialogs that code under test opens, one step per dialog, and records the
// texts of the message boxes it saw.
class DialogDriver : public QObject
{
public:
    using Step = std::function<bool(QWidget *)>;

    DialogDriver()
    {
        connect(&timer, &QTimer::timeout, this, [this] { poll(); });
        timer.start(20);
    }

    void answer(QMessageBox::StandardButton button, std::function<void()> before = {})
    {
        steps.append([this, button, before](QWidget *w) {
            // A box without that button is not the one this step answers (a notice that came
            // in between, say): it is left to the check for unexpected dialogs.
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->button(button))
                return false;
            seen.append(box->text());
            defaults.append(box->defaultButton() ? box->standardButton(box->defaultButton())
                                                 : QMessageBox::NoButton);
            if (before)
                before();
            box->button(button)->click();
            return true;
        });
    }

    // Types path into the next file dialog and accepts it. replace answers the save dialog's
    // question whether an existing file is replaced. The accept is queued: called from this
    // driver's timer, a question it opens would wait in a nested loop that the timer can no
    // longer reach.
    void chooseFile(const QString &path, QMessageBox::StandardButton replace = QMessageBox::NoButton)
    {
        struct State
        {
            QPointer<QFileDialog> dialog;
            bool accepted = false;
        };
        auto state = std::make_shared<State>();
        steps.append([this, path, replace, state](QWidget *w) {
            if (state->accepted) {
                if (!state->dialog || !state->dialog->isVisible())
                    return true;
                auto *question = qobject_cast<QMessageBox *>(w);
                if (question && replace != QMessageBox::NoButton && question->button(replace)) {
                    seen.append(question->text());
                    question->button(replace)->click();
                } else if (w == state->dialog) {
                    // Still up: it may have been reading the folder; try again.
                    typeAndAccept(state->dialog, path);
                }
                return false;
            }
            auto *dialog = qobject_cast<QFileDialog *>(w);
            if (!dialog)
                return false;
            seen.append(QStringLiteral("file dialog"));
            state->dialog = dialog;
            state->accepted = true;
            typeAndAccept(dialog, path);
            return false;
        });
    }

    void cancelFileDialog()
    {
        steps.append([this](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            if (!dialog)
                return false;
            seen.append(QStringLiteral("file dialog"));
            dialog->reject();
            return true;
        });
    }

    bool done() const { return steps.isEmpty(); }

    QStringList seen;
    QList<QMessageBox::StandardButton> defaults;

    // Types path as a full path, as a user may do, and accepts it. Without the signal the name
    // field sends as it changes: its focus is elsewhere here, unlike a user's, and the dialog
    // would then select the files of that name in the folder it shows and write their bare
    // names over the typed path. (Showing the dialog the path's own folder instead would make
    // it read that folder, such as /proc, whose files can block a reader.)
    static void typeAndAccept(QFileDialog *dialog, const QString &path)
    {
        QMetaObject::invokeMethod(
            dialog,
            [dialog, path] {
                if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
                    const QSignalBlocker quiet(edit);
                    edit->setText(path);
                } else {
                    dialog->selectFile(path);
                }
                static_cast<QDialog *>(dialog)->accept();
            },
            Qt::QueuedConnection);
    }

private:
    void poll()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) {
            stuck.invalidate();
            // A step may end with its dialog gone.
            if (!steps.isEmpty() && steps.first()(nullptr))
                steps.removeFirst();
            return;
        }
        if (!steps.isEmpty() && steps.first()(w)) {
            steps.removeFirst();
            stuck.invalidate();
            return;
        }
        // A progress dialog is a run going on, however long a loaded machine takes over it:
        // rejecting it would cancel the run. The callers' own waits bound it.
        if (qobject_cast<QProgressDialog *>(w)) {
            stuck.invalidate();
            return;
        }
        // A dialog nobody expected (or that will not close) fails the test instead of hanging it.
        if (!stuck.isValid())
            stuck.start();
        else if (stuck.elapsed() > 5000) {
            seen.append(QStringLiteral("unexpected dialog"));
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
            else
                w->close();
            stuck.invalidate();
        }
    }

    QElapsedTimer stuck;

    QTimer timer;
    QList<Step> steps;
};

// A window that records what the appliances send it.
class RecordingContainer : public QWidget, public PlugGui::Container
{
public:
    QWidget *containerWidget() override { return this; }
    void setContainerTitle(const QString &title) override
    {
        titles.append(title);
        calls.append(QStringLiteral("title:") + title);
    }
    void addContentWidget(QWidget *widget) override
    {
        content = widget;
        calls.append(QStringLiteral("add"));
    }
    void removeContentWidget(QWidget *widget) override
    {
        if (content == widget)
            content = nullptr;
        calls.append(QStringLiteral("remove"));
    }
    void setTopBarWidgets(const QList<QWidget *> &widgets, int height) override
    {
        top = widgets;
        topHeight = height;
        calls.append(QStringLiteral("top:%1:%2").arg(widgets.size()).arg(height));
    }
    void setBottomBarWidgets(const QList<QWidget *> &widgets, int height) override
    {
        bottom = widgets;
        bottomHeight = height;
        calls.append(QStringLiteral("bottom:%1:%2").arg(widgets.size()).arg(height));
    }
    void setRightBarWidgets(const QList<QWidget *> &widgets) override
    {
        right = widgets;
        calls.append(QStringLiteral("right:%1").arg(widgets.size()));
    }
    void setLeftBarWidgets(const QList<QWidget *> &widgets) override
    {
        left = widgets;
        calls.append(QStringLiteral("left:%1").arg(widgets.size()));
    }
    void setContainerValue(int key, const QVariant &value) override
    {
        calls.append(QStringLiteral("value:%1:%2").arg(key).arg(value.isValid() ? value.toString()
                                                                                : QStringLiteral("-")));
    }

    QStringList titles;
    QStringList calls;
    QWidget *content = nullptr;
    QList<QWidget *> top, bottom, right, left;
    int topHeight = -1;
    int bottomHeight = -1;
};

// Runs a command-line tool and reports whether it succeeded.
bool runTool(const QString &program, const QStringList &arguments);

// Types text into a box or line edit as a user does: the whole content selected and replaced,
// then Return.
inline void typeInto(QWidget *widget, const QString &text)
{
    widget->setFocus();
    if (auto *box = qobject_cast<QAbstractSpinBox *>(widget))
        box->selectAll();
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->selectAll();
    QTest::keyClicks(widget, text);
    QTest::keyClick(widget, Qt::Key_Return);
}

// Whether the export that the Create button `create` started has ended: its progress dialog is
// gone from `window` and the button is back. The button comes back once the run's thread has
// ended, an event after the dialog closed, and a click before that is lost.
inline bool exportEnded(const QWidget *window, const QWidget *create)
{
    return !window->findChild<QProgressDialog *>() && create->isEnabled();
}

// The entry of a menu or of its submenus with that text; null if there is none.
inline QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction *inner = actionNamed(action->menu(), text))
                return inner;
    }
    return nullptr;
}
