#pragma once

#include "platform/AfxTypes.h"

// The dialog's typeface at a size of its own, for text drawn on the client area.
class CFont {
public:
    // `height`: the characters' height in pixels.
    BOOL CreatePixelFont(int height) {
        m_height = height > 0 ? height : 0;
        return m_height > 0;
    }
    int Height() const { return m_height; }

private:
    int m_height = 0;
};
