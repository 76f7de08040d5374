#pragma once

#include <QWidget>

#include "ui_TextProperties.h"

// The Curve section of a text's panel: the button that edits the text's curve (tEditShape,
// checkable) and the one that removes it (tClearShape). The text wires it.
class TextProperties : public QWidget
{
    Q_OBJECT
public:
    explicit TextProperties(QWidget *parent = nullptr);
    ~TextProperties() override;

    Ui_TextProperties *ui() const { return m_ui; }

private:
    Ui_TextProperties *m_ui = nullptr;
};
