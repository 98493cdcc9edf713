#pragma once
// The whole class library, windows included: what code written against the old library's
// window classes includes. Code that needs no window includes afx.h alone.

#include "platform/mfc/afx.h"
#include "platform/mfc/app_windows.h"
