// The system cursors as Qt shapes.

#include "platform/user/cursors.h"

#include <gtest/gtest.h>

#include "platform/user/icons_qt.h"

using namespace platform::user;

// Runs a table of cursor ids through qt_cursor_shape_of. IDC_SIZE and IDC_SIZEALL share one shape,
// and IDC_ICON and 1, which is no cursor id, both give the plain arrow.
TEST(Cursor, SystemCursorsHaveTheirQtShapes) {
    struct Case {
        WORD idc;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        {IDC_ARROW, Qt::ArrowCursor},
        {IDC_IBEAM, Qt::IBeamCursor},
        {IDC_WAIT, Qt::WaitCursor},
        {IDC_CROSS, Qt::CrossCursor},
        {IDC_UPARROW, Qt::UpArrowCursor},
        {IDC_SIZE, Qt::SizeAllCursor},
        {IDC_SIZENWSE, Qt::SizeFDiagCursor},
        {IDC_SIZENESW, Qt::SizeBDiagCursor},
        {IDC_SIZEWE, Qt::SizeHorCursor},
        {IDC_SIZENS, Qt::SizeVerCursor},
        {IDC_SIZEALL, Qt::SizeAllCursor},
        {IDC_NO, Qt::ForbiddenCursor},
        {IDC_HAND, Qt::PointingHandCursor},
        {IDC_APPSTARTING, Qt::BusyCursor},
        {IDC_HELP, Qt::WhatsThisCursor},
        {IDC_ICON, Qt::ArrowCursor},
        {1, Qt::ArrowCursor},
    };
    // The id is streamed so that a failure names its row; EXPECT lets the later rows still run.
    for (const Case& c : cases) EXPECT_EQ(qt_cursor_shape_of(c.idc), c.shape) << c.idc;
}
