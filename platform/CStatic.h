/*
 * Gives static controls a type of their own, behaving as CWnd.
 */
#pragma once

#include "platform/CWnd.h"

class CStatic : public CWnd {};
