#include "platform/MultiColumnList.h"

#include "platform/DialogUnits.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

namespace {

// The type at zoom 1, half as large again as the dialog's 12 pixels.
constexpr double kTypePixels = 18.0;
// Around each row's text, in pixels at the type's size: room for the selection to read as a
// band and for columns not to run into each other.
constexpr int kRowPaddingPixels = 6;
constexpr int kColumnGapPixels = 16;
// A row as short as a column may be made: a number and a name of eight kana.
constexpr const char* kShortRow = "00  ああああ ああああ";

// What a row's search text and a typed one are compared as: NFKC (half-width katakana become
// full width, full-width letters plain), katakana as hiragana, letters of one case.
QString SearchForm(const QString& text) {
    QString folded = text.normalized(QString::NormalizationForm_KC).toCaseFolded();
    constexpr char16_t kFirstKatakana = u'\u30A1';  // ァ
    constexpr char16_t kLastKatakana = u'\u30F6';   // ヶ
    constexpr char16_t kKatakanaToHiragana = 0x60;
    for (QChar& c : folded) {
        if (c.unicode() >= kFirstKatakana && c.unicode() <= kLastKatakana) {
            c = QChar(static_cast<char16_t>(c.unicode() - kKatakanaToHiragana));
        }
    }
    return folded;
}

}  // namespace

MultiColumnList::MultiColumnList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideMiddle);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The toolkit hands a list no input method's text unless it asks for it.
    setAttribute(Qt::WA_InputMethodEnabled, true);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &MultiColumnList::LayOutColumns);
    connect(model(), &QAbstractItemModel::modelReset, this, &MultiColumnList::LayOutColumns);
}

MultiColumnList::~MultiColumnList() {
    disconnect(model(), nullptr, this, nullptr);
}

void MultiColumnList::SetZoom(double zoom) {
    QFont type;
    type.setPixelSize(ZoomFontPixels(kTypePixels, zoom));
    setFont(type);
    LayOutColumns();
}

void MultiColumnList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    LayOutColumns();
}

void MultiColumnList::LayOutColumns() {
    const QFontMetrics metrics(font());
    const double scale = font().pixelSize() / kTypePixels;
    const int gap = static_cast<int>(kColumnGapPixels * scale);
    const int rowHeight = metrics.height() + static_cast<int>(kRowPaddingPixels * scale);
    int widest = 0;
    for (int row = 0; row < count(); ++row) {
        widest = std::max(widest, metrics.horizontalAdvance(item(row)->text()));
    }
    // As many columns as every row needs to be in view, down to columns as narrow as a short
    // name with its number; a longer name is shortened in the middle there, and shows whole
    // under the pointer. Where the rows fit in fewer, as many as the widest leaves room for.
    const int available = std::max(1, viewport()->width());
    const int rowsInView = std::max(1, viewport()->height() / rowHeight);
    const int needed = (count() + rowsInView - 1) / rowsInView;
    const int narrowest = metrics.horizontalAdvance(QString::fromUtf8(kShortRow)) + gap;
    const int byWidest = available / std::max(1, widest + gap);
    const int columns = std::max({1, byWidest, std::min(needed, available / narrowest)});
    const QSize cell(available / columns, rowHeight);
    if (gridSize() != cell) {
        setGridSize(cell);
    }
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem* shown = item(row);
        const bool shortened = metrics.horizontalAdvance(shown->text()) + gap > cell.width();
        shown->setToolTip(shortened ? shown->text() : QString());
    }
}

int MultiColumnList::RowStartingWith(const QString& typed) const {
    const QString wanted = SearchForm(typed);
    if (wanted.isEmpty()) {
        return -1;
    }
    for (int row = 0; row < count(); ++row) {
        const QVariant searchText = item(row)->data(Qt::UserRole);
        const QString text = searchText.isValid() ? searchText.toString() : item(row)->text();
        if (SearchForm(text).startsWith(wanted)) {
            return row;
        }
    }
    return -1;
}

void MultiColumnList::keyboardSearch(const QString& search) {
    if (search.isEmpty()) {
        return;
    }
    if (!m_sinceTyped.isValid() || m_sinceTyped.elapsed() > QApplication::keyboardInputInterval()) {
        m_typed.clear();
    }
    m_sinceTyped.start();
    m_typed += search;
    int row = RowStartingWith(m_typed);
    // A letter that starts no name after the ones before it starts a search of its own.
    if (row < 0 && m_typed != search) {
        m_typed = search;
        row = RowStartingWith(m_typed);
    }
    if (row >= 0) {
        setCurrentRow(row);
        scrollToItem(item(row));
    }
}

void MultiColumnList::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) {
        keyboardSearch(event->commitString());
    }
    event->accept();
}

QVariant MultiColumnList::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImCursorRectangle:
            // The input method's window opens beside the row selected.
            return currentItem() ? visualItemRect(currentItem()) : QRect();
        default:
            return QListWidget::inputMethodQuery(query);
    }
}
