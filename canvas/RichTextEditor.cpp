/*
 * Puts character formats on the whole text and reports changes of cursor or format through
 * stateChanged. The formatting slots each build a format holding one property and pass it to
 * applyToAll, which merges it into everything written so far. Text goes in as HTML or plain text,
 * whichever it looks like, and comes out in the form the caller asks for. Resources named by the
 * HTML are answered with placeholders.
 */
#include "canvas/RichTextEditor.h"

#include <QFontInfo>
#include <QImage>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>

RichTextEditor::RichTextEditor(QWidget *parent)
    : QTextEdit(parent)
{
    connect(this, &QTextEdit::currentCharFormatChanged, this, &RichTextEditor::stateChanged);
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextEditor::stateChanged);
}

void RichTextEditor::applyToAll(const QTextCharFormat &format, bool focus)
{
    // The merge works on the selection, so everything is selected first. Only properties set in
    // format change: setting bold leaves sizes and colours as they were.
    selectAll();
    mergeCurrentCharFormat(format);
    QTextCursor cursor = textCursor();
    // MoveAnchor drops the selection; otherwise the next key typed would replace the whole text.
    cursor.movePosition(QTextCursor::End, QTextCursor::MoveAnchor);
    setTextCursor(cursor);
    if (focus)
        setFocus(Qt::OtherFocusReason);
}

void RichTextEditor::setFontBold(bool b)
{
    QTextCharFormat format;
    format.setFontWeight(b ? 700 : 400);
    applyToAll(format, true);
}

void RichTextEditor::setFontItalic(bool b)
{
    QTextCharFormat format;
    format.setFontItalic(b);
    applyToAll(format, true);
}

void RichTextEditor::setFontUnderline(bool b)
{
    QTextCharFormat format;
    format.setFontUnderline(b);
    applyToAll(format, true);
}

void RichTextEditor::setFontPointSize(double size)
{
    QTextCharFormat format;
    format.setFontPointSize(size);
    applyToAll(format, true);
}

void RichTextEditor::setText(const QString &text)
{
    if (Qt::mightBeRichText(text)) {
        setHtml(text);
    } else {
        setPlainText(text);
        setTextColor(Qt::black);
    }
}

void RichTextEditor::setDefaultFont(const QFont &font)
{
    document()->setDefaultFont(font);
    // A font sized in pixels reports a point size of -1, so QFontInfo supplies the size in use.
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    setFontPointSize(size);
    emit textChanged();
}

QString RichTextEditor::text(Qt::TextFormat format) const
{
    switch (format) {
    case Qt::PlainText:
        return toPlainText();
    case Qt::RichText:
        return toHtml();
    default:
        break;
    }
    // With any other format, plain text is returned if a fresh editor gives the same HTML for it,
    // meaning no formatting would be lost; otherwise the HTML is returned.
    const QString html = toHtml();
    const QString plain = toPlainText();
    QTextEdit fresh;
    fresh.setPlainText(plain);
    return fresh.toHtml() == html ? plain : html;
}

void RichTextEditor::wheelEvent(QWheelEvent *event)
{
    QTextEdit::wheelEvent(event);
}

QVariant RichTextEditor::placeholderResource(int type)
{
    if (type == QTextDocument::ImageResource) {
        // A QImage rather than a QPixmap: the handler accepts it on every thread.
        QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }
    // Not null, so the document does not open the name either.
    return QVariant(QByteArray());
}

QVariant RichTextEditor::loadResource(int type, const QUrl &)
{
    // Pasted or stored HTML never pulls in files or network resources.
    return placeholderResource(type);
}
