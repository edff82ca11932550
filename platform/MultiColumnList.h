#pragma once

#include <QElapsedTimer>
#include <QListWidget>
#include <QString>

class QInputMethodEvent;

// A list box of the multi-column kind: rows run top to bottom and then on in the next column,
// in a type half as large again as the dialog's, so that a child finds its own name among a
// class's at a glance. Typing selects the first row whose search text (the row's own, or the
// one CListBox::SetItemSearchText gave) begins with what was typed, hiragana and katakana,
// full and half width alike; letters typed in quick succession make one search, as in any
// list. An input method commits its text rather than pressing keys: that text searches too.
class MultiColumnList final : public QListWidget {
public:
    explicit MultiColumnList(QWidget* parent);
    // The list's model is its child and empties itself as it goes, after this class is gone.
    ~MultiColumnList() override;

    // The type and the columns for the dialog's zoom.
    void SetZoom(double zoom);
    // The row whose search text begins with `typed`, or -1.
    int RowStartingWith(const QString& typed) const;

    void keyboardSearch(const QString& search) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Equal columns, as many as the widest row leaves room for, and rows of one height.
    void LayOutColumns();

    QString m_typed;
    QElapsedTimer m_sinceTyped;
};
