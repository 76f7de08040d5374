#include <csignal>
#include <memory>

#include <QProcess>
#include <QStyleFactory>

#include "app/Languages.h"
#include "app/MainWindow.h"
#include "app/NativeMainWindow.h"
#include "app/Product.h"
#include "app/RestartRequest.h"
#include "app/Settings.h"
#include "app/UniqueApplication.h"
#include "app/Workflow.h"
#include "appliances/EditorFactory.h"
#include "imageformats/ImportPlugins.h"
#include "media/ImageAllocationLimit.h"
#include "media/MemoryRelease.h"
#include "media/MPVController.h"
#include "platform/WindowsVersion.h"

#ifndef VG_VERSION
#define VG_VERSION "1.0.0"
#endif

int main(int argc, char **argv)
{
    // Past a file-size limit a write fails with EFBIG, which the export reports; the signal that
    // comes with it would end the process instead.
    std::signal(SIGXFSZ, SIG_IGN);
    tuneAllocatorForFrames();

    // The version enters the single-instance key, as a version resource would on other systems.
    QCoreApplication::setApplicationVersion(QStringLiteral(VG_VERSION));

    int exitCode = 0;
    QString program;
    {
        UniqueApplication app(argc, argv, false, UniqueApplication::PerUser, 1000, QString());
        // Qt has just applied the user's locale; the video player needs C number formatting.
        MPVController::useCNumericLocale();
        initImageAllocationLimit();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
        // The display name follows the application name. Set on its own, Qt would also append it
        // to every window title under X11 ("Vandrel GIF - Video to GIF — Vandrel GIF").
        QApplication::setApplicationName(productTitle());
        installTranslators();
        QCoreApplication::processEvents(QEventLoop::AllEvents);

        // The shell opens the editors through their factory, which it cannot include itself.
        const EditorFactory editors{};
        Workflow::setEditorFactory(&editors);

        quint32 version = 0;
        const bool versionKnown = queryVersionWord(&version);
        std::unique_ptr<QWidget> window;
        if (prefersFramelessWindow(versionKnown, version))
            window = std::make_unique<MainWindow>();
        else
            window = std::make_unique<NativeMainWindow>();

        exitCode = QApplication::exec();
        Settings::instance()->sync();
        window.reset();
        program = QCoreApplication::applicationFilePath();
        // The new copy must find no running instance, or it would just hand over and exit.
        app.releaseInstance();
    }
    if (restartRequested())
        QProcess::startDetached(program, QStringList(), QString());
    return exitCode;
}
