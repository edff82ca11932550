/*
 * Carries out the list box calls on the toolkit's list widget, which holds the texts, search texts
 * and selection, so the class keeps no state of its own. Each call looks the widget up again;
 * without one it returns LB_ERR, zero or an empty text, or does nothing.
 */
#include "platform/CListBox.h"

#include <QListWidget>

namespace {

QListWidget* List(const CWnd& wnd) {
    return qobject_cast<QListWidget*>(wnd.GetSafeHwnd());
}

}  // namespace

int CListBox::AddString(const char* text) {
    QListWidget* list = List(*this);
    if (!list) {
        return LB_ERR;
    }
    list->addItem(QString::fromUtf8(text));
    return list->count() - 1;
}

void CListBox::ResetContent() {
    if (QListWidget* list = List(*this)) {
        list->clear();
    }
}

int CListBox::GetCount() const {
    const QListWidget* list = List(*this);
    return list ? list->count() : 0;
}

int CListBox::GetCurSel() const {
    const QListWidget* list = List(*this);
    // Asks for the selection, not the current row, because clearSelection leaves the current row
    // where it was.
    if (!list || list->selectedItems().isEmpty()) {
        return LB_ERR;
    }
    return list->row(list->selectedItems().front());
}

int CListBox::SetCurSel(int index) {
    QListWidget* list = List(*this);
    if (!list || index >= list->count()) {
        return LB_ERR;
    }
    // Clearing returns LB_ERR too, so the result does not tell it from an index past the end,
    // which changes nothing.
    if (index < 0) {
        list->clearSelection();
        return LB_ERR;
    }
    list->setCurrentRow(index);
    return index;
}

CString CListBox::GetText(int index) const {
    const QListWidget* list = List(*this);
    const QListWidgetItem* item = list ? list->item(index) : nullptr;
    return item ? CString(item->text().toUtf8().constData()) : CString();
}

void CListBox::SetItemSearchText(int index, const char* text) {
    QListWidget* list = List(*this);
    if (QListWidgetItem* item = list ? list->item(index) : nullptr) {
        item->setData(Qt::UserRole, QString::fromUtf8(text));
    }
}
