#pragma once
// SystemParametersInfo: the settings of the desktop the system's code asks for, from the
// drawing layer's one table of metrics (platform/gdi/system_metrics.h).

#include "platform/gdi/font.h"
#include "platform/gdi/system_metrics.h"
#include "platform/user/types.h"

namespace platform::user {

using platform::gdi::LOGFONT;
using platform::gdi::SPI_GETNONCLIENTMETRICS;

struct NONCLIENTMETRICS {
    UINT cbSize = sizeof(NONCLIENTMETRICS);
    int iBorderWidth = 0;
    int iScrollWidth = 0;
    int iScrollHeight = 0;
    int iCaptionWidth = 0;
    int iCaptionHeight = 0;
    LOGFONT lfCaptionFont;
    int iSmCaptionWidth = 0;
    int iSmCaptionHeight = 0;
    LOGFONT lfSmCaptionFont;
    int iMenuWidth = 0;
    int iMenuHeight = 0;
    LOGFONT lfMenuFont;
    LOGFONT lfStatusFont;
    LOGFONT lfMessageFont;
};

// SPI_GETNONCLIENTMETRICS fills the NONCLIENTMETRICS pvParam points to, whose cbSize must be
// its size, as the old call required. FALSE for any other action; nothing is ever set.
BOOL SystemParametersInfo(UINT uiAction, UINT uiParam, void* pvParam, UINT fWinIni);

}  // namespace platform::user
