/*
 * Runs the text field and its formatting controls as two sides kept in step. A control changes the
 * text through applyToAll, and the editor's textChanged and stateChanged signals lead to
 * slotUpdateActions, which sets the controls from the format at the cursor. That slot blocks
 * widget signals while it works, which keeps the two sides from triggering each other without end.
 * A caller fills the dialog with setRichText, runs execDialog and, once it is accepted, reads the
 * result with text.
 */
#include "canvas/RichTextEditorDialog.h"

#include "canvas/RichTextEditor.h"
#include "widgets/PixmapButton.h"
#include "widgets/QColorWidget.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {
// The range is used twice: by the validator of the size field and by slotSizeInputActivated, which
// still has to check it because unfinished input is reported too.
constexpr int kSmallestSize = 9;
constexpr int kLargestSize = 400;

} // namespace

RichTextEditorDialog::RichTextEditorDialog(QWidget *parent)
    : QDialog(parent)
{
    // Created first because the connections and buttons below need it; it gets its parent when it
    // is added to the grid of the container.
    m_editor = new RichTextEditor;
    setWindowTitle(tr("Edit Text"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_editor, &QTextEdit::textChanged, this, &RichTextEditorDialog::slotRichTextChanged);

    auto *tools = new QVBoxLayout;
    tools->setContentsMargins(0, 0, 0, 0);

    m_sizeCombo = new QComboBox(this);
    m_sizeCombo->setEditable(true);
    // A typed size such as 37 is applied but does not become a new entry of the list.
    m_sizeCombo->setInsertPolicy(QComboBox::NoInsert);
    m_sizeCombo->setMaximumWidth(220);
    // A first digit that can still grow into the range is let through, so "24" can be typed.
    m_sizeCombo->setValidator(new QIntValidator(kSmallestSize, kLargestSize, m_sizeCombo));
    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        m_sizeCombo->addItem(QString::number(size));
    // editTextChanged reports typed sizes as well as picked ones, so this one connection applies
    // both; the activated handler below only moves the focus.
    connect(m_sizeCombo, &QComboBox::editTextChanged, this,
            &RichTextEditorDialog::slotSizeInputActivated);
    // A size picked from the list is done: the text field takes the focus again.
    connect(m_sizeCombo, QOverload<int>::of(&QComboBox::activated), this, [this] {
        m_editor->setFocus(Qt::OtherFocusReason);
    });
    tools->addWidget(m_sizeCombo);

    m_fontCombo = new QFontComboBox(this);
    m_fontCombo->setEditable(false);
    m_fontCombo->setMaximumWidth(220);
    // textActivated comes from a choice by the user, not from setCurrentIndex, so showing the
    // family at the cursor does not apply it to the whole text.
    connect(m_fontCombo, &QComboBox::textActivated, this, [this](const QString &family) {
        QTextCharFormat format;
        format.setFontFamilies({family});
        m_editor->applyToAll(format, true);
    });
    tools->addWidget(m_fontCombo);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // The slots are named as strings through SLOT, so a renamed slot or a changed parameter in
    // RichTextEditor is not noticed by the compiler here.
    m_boldButton = createCheckablePixmapButton(QPixmap(QStringLiteral(":/data/textbold.png")),
                                               tr("Bold"), m_editor, SLOT(setFontBold(bool)), this);
    m_boldButton->setShortcut(QKeySequence(QStringLiteral("CTRL+B")));
    m_italicButton =
        createCheckablePixmapButton(QPixmap(QStringLiteral(":/data/textitalic.png")), tr("Italic"),
                                    m_editor, SLOT(setFontItalic(bool)), this);
    m_italicButton->setShortcut(QKeySequence(QStringLiteral("CTRL+I")));
    m_underlineButton =
        createCheckablePixmapButton(QPixmap(QStringLiteral(":/data/textunder.png")),
                                    tr("Underline"), m_editor, SLOT(setFontUnderline(bool)), this);
    m_underlineButton->setShortcut(QKeySequence(QStringLiteral("CTRL+U")));
    row->addWidget(m_boldButton);
    row->addWidget(m_italicButton);
    row->addWidget(m_underlineButton);
    row->addItem(new QSpacerItem(20, 20, QSizePolicy::Preferred, QSizePolicy::Minimum));
    tools->addLayout(row);

    m_colorWidget = new QColorWidget(this);
    m_colorWidget->setDescription(QString());
    connect(m_colorWidget, &QColorWidget::colorChanged, this, &RichTextEditorDialog::applyColor);
    tools->addWidget(m_colorWidget);

    connect(m_editor, &QTextEdit::textChanged, this, &RichTextEditorDialog::slotUpdateActions);
    // Cursor and format changes leave the text as it is and send no textChanged, so the controls
    // need this second source to follow them.
    connect(m_editor, &RichTextEditor::stateChanged, this,
            &RichTextEditorDialog::slotUpdateActions);

    auto *container = new QWidget(this);
    auto *grid = new QGridLayout(container);
    grid->setContentsMargins(0, 12, 0, 12);
    grid->setSpacing(12);
    grid->addWidget(m_editor, 1, 0);
    grid->addLayout(tools, 1, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         Qt::Horizontal, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(tr("OK"));
    ok->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 0, 12, 12);
    layout->addWidget(container);
    layout->addWidget(buttons);

    m_editor->setFrameStyle(0);
    m_editor->setFocusPolicy(Qt::StrongFocus);
    m_editor->setFocus();
}

void RichTextEditorDialog::applyColor(const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(color);
    // A value being typed into the R, G or B box keeps the focus there: the next digit belongs
    // to the box, not to the text. A colour picked with the mouse hands the focus back.
    const QWidget *focused = QApplication::focusWidget();
    // The focus may be on the spin box or on the line edit inside it, so the parent of the focused
    // widget is tested as well.
    const bool typing = focused && m_colorWidget->isAncestorOf(focused)
            && (qobject_cast<const QAbstractSpinBox *>(focused)
                || qobject_cast<const QAbstractSpinBox *>(focused->parentWidget()));
    m_editor->applyToAll(format, !typing);
}

// Called from slotUpdateActions while the signals of m_colorWidget are blocked, so showing a
// colour does not come back through applyColor and recolour the whole text.
void RichTextEditorDialog::showColor(const QColor &color)
{
    m_colorWidget->setColor(color);
}

void RichTextEditorDialog::setRichText(const QString &text)
{
    if (Qt::mightBeRichText(text)) {
        m_editor->setHtml(text);
    } else {
        m_editor->setPlainText(text);
        m_editor->setTextColor(Qt::black);
    }
    // HTML from Qt writes a text colour as, for example, color:#ff0000. Text without such an entry
    // is made black throughout; text that has one keeps its colours.
    if (!text.contains(QLatin1String("color:#"), Qt::CaseInsensitive)) {
        QTextCharFormat format;
        format.setForeground(QColor(Qt::black));
        m_editor->applyToAll(format, false);
    }
    // Loading the text above emits textChanged, which sets the flag to 1, so it is cleared only
    // after the text and its colour are in place.
    m_richTextChanged = 0;
    m_editor->moveCursor(QTextCursor::End);
}

int RichTextEditorDialog::execDialog()
{
    // With everything selected, the first key typed replaces the old text. This has to come before
    // exec, which does not return until the dialog is closed.
    m_editor->selectAll();
    m_editor->setFocus(Qt::OtherFocusReason);
    return exec();
}

QString RichTextEditorDialog::text(Qt::TextFormat format) const
{
    return m_editor->text(format);
}

void RichTextEditorDialog::setDefaultFont(const QFont &font)
{
    m_editor->setDefaultFont(font);
}

void RichTextEditorDialog::slotRichTextChanged()
{
    m_richTextChanged = 1;
}

void RichTextEditorDialog::slotSizeInputActivated(const QString &size)
{
    // Runs after each keystroke. Typing 24 first gives 2, which is below 9 and ignored, then 24,
    // which is applied. Empty input fails the conversion and changes nothing.
    bool ok = false;
    const int value = size.toInt(&ok);
    if (!ok || value < kSmallestSize || value > kLargestSize)
        return;
    // Applied at once, but the focus stays where the user is typing.
    QTextCharFormat format;
    format.setFontPointSize(value);
    m_editor->applyToAll(format, false);
}

void RichTextEditorDialog::slotUpdateActions()
{
    // Setting the controls below would otherwise emit their change signals, apply the shown values
    // to the whole text and lead back into this slot. The editor is among the children, so it is
    // silent as well.
    const QList<QWidget *> children = findChildren<QWidget *>();
    for (QWidget *w : children)
        w->blockSignals(true);

    // The format at the cursor may leave font properties unset; resolve fills those from the
    // document's default font.
    const QFont font = m_editor->currentCharFormat().font().resolve(m_editor->document()->defaultFont());
    // setFontBold writes 700 or 400, and the limit lies between them: weights up to 500 show as
    // not bold.
    m_boldButton->setChecked(font.weight() > 500);
    m_italicButton->setChecked(font.style() != QFont::StyleNormal);
    m_underlineButton->setChecked(font.underline());

    const QString size = QString::number(font.pointSize());
    const int sizeIndex = m_sizeCombo->findText(size, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // While the user types a size, the field keeps what is typed.
    if (!m_sizeCombo->hasFocus()) {
        if (sizeIndex >= 0)
            m_sizeCombo->setCurrentIndex(sizeIndex);
        else
            m_sizeCombo->setEditText(size);
    }
    const int familyIndex =
        m_fontCombo->findText(font.family(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A family missing from the list leaves the combo box at its last entry.
    if (familyIndex >= 0)
        m_fontCombo->setCurrentIndex(familyIndex);
    showColor(m_editor->textColor());

    // The signals must be released on every way out, so an early return above would leave the
    // dialog without reactions.
    for (QWidget *w : children)
        w->blockSignals(false);
}
