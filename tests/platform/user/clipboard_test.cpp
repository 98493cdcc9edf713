// The clipboard's text: GBK and "\r\n" for the program, Unicode and "\n" for the desktop.

#include "platform/user/clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "platform/text/qtext.h"

using namespace platform::user;

TEST(Clipboard, TextCrossesAsGbkWithWindowsLineBreaks) {
    set_clipboard_text("变量\r\n第二行");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), platform::text::to_qstring("变量\n第二行"));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_EQ(clipboard_text(), "变量\r\n第二行");

    // Text from the desktop, with either line break.
    QGuiApplication::clipboard()->setText(platform::text::to_qstring("甲\n乙\r\n丙"));
    EXPECT_EQ(clipboard_text(), "甲\r\n乙\r\n丙");

    clear_clipboard();
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(clipboard_text(), "");
}
