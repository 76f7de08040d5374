#pragma once

#include <QDialog>

class QAbstractButton;
class QComboBox;
class QFontComboBox;
class RichTextEditor;

// The modal "Edit Text" dialog: the text field and, beside it, the font size and family, Bold,
// Italic, Underline and the text colour, each applied to the whole text at once.
class RichTextEditorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RichTextEditorDialog(QWidget *parent = nullptr);

    void setRichText(const QString &text);
    int execDialog();
    QString text(Qt::TextFormat format) const;
    void setDefaultFont(const QFont &font);

    RichTextEditor *editor() const { return m_editor; }
    QComboBox *sizeCombo() const { return m_sizeCombo; }
    QFontComboBox *fontCombo() const { return m_fontCombo; }
    QAbstractButton *boldButton() const { return m_boldButton; }
    QAbstractButton *italicButton() const { return m_italicButton; }
    QAbstractButton *underlineButton() const { return m_underlineButton; }
    QWidget *colorWidget() const { return m_colorWidget; }

private slots:
    void slotRichTextChanged();
    void slotUpdateActions();
    void slotSizeInputActivated(const QString &size);

private:
    void applyColor(const QColor &color);
    void showColor(const QColor &color);

    RichTextEditor *m_editor = nullptr;
    QWidget *m_colorWidget = nullptr;
    QFontComboBox *m_fontCombo = nullptr;
    QComboBox *m_sizeCombo = nullptr;
    QAbstractButton *m_boldButton = nullptr;
    QAbstractButton *m_italicButton = nullptr;
    QAbstractButton *m_underlineButton = nullptr;
    int m_richTextChanged = 0;
};
