#pragma once

#include "platform/AfxTypes.h"

#include <QIcon>

struct IconResource {
    QIcon icon;
};

HICON AfxLoadIcon(UINT id);
// An empty icon for a null handle.
QIcon IconOf(HICON icon);
