#pragma once

#include <QWidget>

namespace Ui {
class QToolBoxWidget;
}
class QLabel;

// A collapsible, titled section: a dark header bar with a state triangle and a title; a click
// on the bar folds the content away or shows it again.
class QToolBoxWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QToolBoxWidget(QWidget *parent = nullptr, int indent = 1);
    ~QToolBoxWidget() override;

    // Sets the title, adds content (when not null) and expands or collapses the section.
    void setContent(const QString &title, QWidget *content, bool expanded);
    void expand();
    void collapse();
    bool isExpanded() const { return m_expanded; }
    QString title() const;
    // Appends a widget to the header, right of the title button.
    void addActionWidget(QWidget *widget);

signals:
    void statusChanged(QString name, int status);

private slots:
    void on_closureButn_clicked();

private:
    void showStateIcon(const QString &path);

    Ui::QToolBoxWidget *ui = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    bool m_expanded = false;
    int m_indent = 1;
};
