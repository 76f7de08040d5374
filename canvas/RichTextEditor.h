#pragma once

#include <QTextEdit>

class QTextCharFormat;

// The text field of the "Edit Text" dialog: every formatting slot applies to the whole text.
class RichTextEditor : public QTextEdit
{
    Q_OBJECT

public:
    explicit RichTextEditor(QWidget *parent = nullptr);

    void setDefaultFont(const QFont &font);
    QString text(Qt::TextFormat format) const;

    // Applies format to the whole text and puts the cursor at the end; takes the focus when
    // focus is set (a control that is being typed into keeps it otherwise).
    void applyToAll(const QTextCharFormat &format, bool focus);

    // What a text answers for every resource its HTML names (image, style sheet): a blank
    // stand-in, never the file or URL itself. An image must be a real one: for an empty answer
    // Qt's image handler loads the name itself, and a named pipe would then hang the program.
    static QVariant placeholderResource(int type);

public slots:
    void setFontBold(bool b);
    void setFontItalic(bool b);
    void setFontUnderline(bool b);
    void setFontPointSize(double size);
    void setText(const QString &text);

signals:
    void wheelScrolled(int steps);
    void stateChanged();

protected:
    void wheelEvent(QWheelEvent *event) override;
    QVariant loadResource(int type, const QUrl &name) override;
};
