/*
 * Answers the one desktop query handled here by copying the drawing layer's metrics into the
 * caller's structure, converting each font to a LOGFONT on the way; other actions return FALSE and
 * leave the caller's memory alone.
 */
#include "platform/user/system_params.h"

namespace platform::user {

namespace {

BOOL fill_non_client_metrics(NONCLIENTMETRICS* out) {
    // Checked before the first write, so a structure with another size is refused untouched.
    if (out == nullptr || out->cbSize != sizeof(NONCLIENTMETRICS)) return FALSE;
    const gdi::NonClientMetrics m = gdi::non_client_metrics();
    out->iBorderWidth = m.border_width;
    out->iScrollWidth = m.scroll_width;
    out->iScrollHeight = m.scroll_height;
    out->iCaptionWidth = m.caption_width;
    out->iCaptionHeight = m.caption_height;
    out->lfCaptionFont = gdi::to_LOGFONT(m.caption_font);
    out->iSmCaptionWidth = m.sm_caption_width;
    out->iSmCaptionHeight = m.sm_caption_height;
    out->lfSmCaptionFont = gdi::to_LOGFONT(m.sm_caption_font);
    out->iMenuWidth = m.menu_width;
    out->iMenuHeight = m.menu_height;
    out->lfMenuFont = gdi::to_LOGFONT(m.menu_font);
    out->lfStatusFont = gdi::to_LOGFONT(m.status_font);
    out->lfMessageFont = gdi::to_LOGFONT(m.message_font);
    return TRUE;
}

}  // namespace

BOOL SystemParametersInfo(UINT uiAction, UINT, void* pvParam, UINT) {
    if (uiAction == SPI_GETNONCLIENTMETRICS)
        return fill_non_client_metrics(static_cast<NONCLIENTMETRICS*>(pvParam));
    return FALSE;
}

}  // namespace platform::user
