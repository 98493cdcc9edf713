/*
 * Maps a Windows cursor resource id to the Qt shape that stands for it, with one switch and no
 * state.
 */
#include "platform/user/cursors.h"

#include "platform/user/icons_qt.h"

namespace platform::user {

Qt::CursorShape qt_cursor_shape_of(WORD idc) {
    switch (idc) {
        case IDC_IBEAM:
            return Qt::IBeamCursor;
        case IDC_WAIT:
            return Qt::WaitCursor;
        case IDC_CROSS:
            return Qt::CrossCursor;
        case IDC_UPARROW:
            return Qt::UpArrowCursor;
        case IDC_SIZE:
        // Both ids give the four-way arrow, so the two cannot be told apart from the result.
        case IDC_SIZEALL:
            return Qt::SizeAllCursor;
        // NWSE runs from top left to bottom right, which Qt calls the forward diagonal.
        case IDC_SIZENWSE:
            return Qt::SizeFDiagCursor;
        case IDC_SIZENESW:
            return Qt::SizeBDiagCursor;
        case IDC_SIZEWE:
            return Qt::SizeHorCursor;
        case IDC_SIZENS:
            return Qt::SizeVerCursor;
        case IDC_NO:
            return Qt::ForbiddenCursor;
        case IDC_HAND:
            return Qt::PointingHandCursor;
        case IDC_APPSTARTING:
            return Qt::BusyCursor;
        case IDC_HELP:
            return Qt::WhatsThisCursor;
        // IDC_ARROW, IDC_ICON and unknown ids end here.
        default:
            return Qt::ArrowCursor;
    }
}

}  // namespace platform::user
