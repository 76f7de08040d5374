#pragma once

#include <QWidget>

#include "ui_PictureProperties.h"

// The Fine-tuning section of a picture's panel: the three adjustment rows and the two mirror
// buttons (finetuneWidget, flipButn, invertButn). The picture wires it.
class PictureProperties : public QWidget
{
    Q_OBJECT
public:
    explicit PictureProperties(QWidget *parent = nullptr);
    ~PictureProperties() override;

    Ui_PictureProperties *ui() const { return m_ui; }

private:
    Ui_PictureProperties *m_ui = nullptr;
};
