#include "platform/text/gbk.h"

#include <gtest/gtest.h>

#include "platform/text/qtext.h"

namespace {

// Literals in this file are GBK bytes at run time, as in the code under test.
TEST(Gbk, RoundTripsTheSimulatorsTexts) {
    const char* texts[] = {
        "提示",          "坐标:",     "时间变量", "未命名曲线", "实验设置", "实时数据输出",
        "实验数据曲线",  "运行实验",  "停止实验", "暂停/继续",  "退出",     "  不是一个有效的实数!",
        "-系统时钟事件", "木纹2.bmp", "T"};
    for (const char* t : texts) {
        QString q = platform::text::to_qstring(t);
        EXPECT_FALSE(q.contains(QChar(0xFFFD))) << t;
        EXPECT_EQ(platform::text::from_qstring(q), t);
        EXPECT_EQ(platform::text::utf8_to_gbk(platform::text::gbk_to_utf8(t)), t);
    }
}

TEST(Gbk, KnownCodePoints) {
    EXPECT_EQ(std::string("提示"), "\xCC\xE1\xCA\xBE");
    EXPECT_EQ(platform::text::to_qstring("\xCC\xE1\xCA\xBE"), QString::fromUtf16(u"提示"));
    EXPECT_EQ(platform::text::gbk_to_utf8("A\xB0\xA1z"), "A\xE5\x95\x8Az");  // 啊
}

TEST(Gbk, BadBytesBecomeReplacementAndUnencodableBecomesQuestionMark) {
    // A lone lead byte at the end, and a lead byte with an invalid trail.
    EXPECT_EQ(platform::text::gbk_to_utf16("a\xB0"), u"a\uFFFD");
    EXPECT_EQ(platform::text::gbk_to_utf16("\xFF"
                                           "b"),
              u"\uFFFD"
              "b");
    EXPECT_EQ(platform::text::utf16_to_gbk(u"x\u263Ay"), "x?y");
    EXPECT_EQ(platform::text::utf16_to_gbk(u"\U0001F600!"), "?!");
    EXPECT_EQ(platform::text::utf8_to_gbk("\xE2\x98\xBA"), "?");
    EXPECT_EQ(platform::text::utf8_to_gbk("\xC3"), "?");  // truncated sequence
}

TEST(Gbk, CharacterSteppingNeverPassesTheEnd) {
    std::string s = "a提b\xB0";  // ends with a lone lead byte
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(platform::text::gbk_char_len(s, 0), 1u);
    EXPECT_EQ(platform::text::gbk_char_len(s, 1), 2u);
    EXPECT_EQ(platform::text::gbk_next(s, 1), 3u);
    EXPECT_EQ(platform::text::gbk_char_len(s, 4), 1u);
    EXPECT_EQ(platform::text::gbk_char_len(s, 5), 0u);
    EXPECT_EQ(platform::text::gbk_next(s, 9), 5u);
    EXPECT_EQ(platform::text::gbk_char_count(s), 4u);
}

TEST(Gbk, LongTextsConvertWhole) {
    std::string big;
    for (int i = 0; i < 2000; ++i) big += "坐标";
    EXPECT_EQ(platform::text::to_qstring(big).size(), 4000);
    EXPECT_EQ(platform::text::from_qstring(platform::text::to_qstring(big)), big);
}

}  // namespace
