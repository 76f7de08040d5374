#include "appliances/MPVGLWidget.h"

#include "media/MPVController.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>

#include <stdexcept>

MPVGLWidget::MPVGLWidget(MPVController *controller)
    : QOpenGLWidget(nullptr)
    , player(controller)
{
}

void MPVGLWidget::initializeGL()
{
    if (!player)
        return;
    try {
        player->initializeGL(context());
    } catch (const std::runtime_error &error) {
        // This runs inside Qt's painting, where an exception would end the program. Tell the
        // user once the event loop is back, without blocking it.
        const QString detail = QString::fromUtf8(error.what());
        QTimer::singleShot(0, this, [this, detail] {
            auto *box = new QMessageBox(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                                        QCoreApplication::translate("MPVGLWidget",
                                                                    "The video preview cannot be shown."),
                                        QMessageBox::Ok, window());
            box->setInformativeText(detail);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setWindowModality(Qt::WindowModal);
            box->open();
        });
    }
}
