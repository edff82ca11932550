/*
 * Fills, counts and selects in a drop-down list by casting the attached window to the toolkit's
 * combo box on each call, with CB_ERR for failure.
 */
#include "platform/CComboBox.h"

#include <QComboBox>

namespace {

// Null both when no control is attached and when it is not a combo box, so one test covers both.
QComboBox* ListOf(const QWidget* control) {
    return qobject_cast<QComboBox*>(const_cast<QWidget*>(control));
}

}  // namespace

int CComboBox::AddString(const char* text) {
    QComboBox* list = ListOf(m_hWnd);
    if (!list) {
        return CB_ERR;
    }
    list->addItem(QString::fromUtf8(text));
    return list->count() - 1;
}

int CComboBox::GetCount() const {
    const QComboBox* list = ListOf(m_hWnd);
    return list ? list->count() : CB_ERR;
}

int CComboBox::GetCurSel() const {
    const QComboBox* list = ListOf(m_hWnd);
    return list && list->currentIndex() >= 0 ? list->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index) {
    QComboBox* list = ListOf(m_hWnd);
    if (!list || index < 0 || index >= list->count()) {
        return CB_ERR;
    }
    list->setCurrentIndex(index);
    return index;
}
