// The conversions that replace nothing: the tools refuse a source with the line of its first
// fault, so the fault's kind and offset must be exact.
#include <gtest/gtest.h>

#include "platform/text/gbk.h"

namespace {

using platform::text::ExactText;

struct Case {
    const char* input;
    ExactText::Fault fault;
    std::size_t offset;
    const char* text;  // when ok; nullptr: not compared
};

TEST(ExactText, Utf8ToGbkStopsAtTheFirstFault) {
    const Case cases[] = {
        {"", ExactText::kNone, 0, ""},
        {"ab\n\xE6\x8F\x90\xE7\xA4\xBA", ExactText::kNone, 0, "ab\n提示"},   // 提示
        {"\xE2\x82\xAC", ExactText::kNone, 0, "\x80"},                       // the euro sign
        {"ab\xF0\x9F\x98\x80z", ExactText::kUnencodable, 2, nullptr},        // an emoji
        {"a\xE2\x88\x80\xE6\x8F\x90", ExactText::kUnencodable, 1, nullptr},  // U+2200
        {"ab\xFF", ExactText::kInvalid, 2, nullptr},
        {"ab\xE6\x8F", ExactText::kInvalid, 2, nullptr},     // cut at the end
        {"\xC0\xAF", ExactText::kInvalid, 0, nullptr},       // overlong "/"
        {"x\xED\xA0\x80", ExactText::kInvalid, 1, nullptr},  // a surrogate
        {"\xB0\xA1", ExactText::kInvalid, 0, nullptr},       // GBK, not UTF-8
    };
    for (const Case& c : cases) {
        const ExactText r = platform::text::utf8_to_gbk_exact(c.input);
        EXPECT_EQ(r.fault, c.fault) << c.input;
        if (c.fault == ExactText::kNone) {
            EXPECT_EQ(r.text, c.text);
        } else {
            EXPECT_EQ(r.offset, c.offset) << c.input;
            EXPECT_EQ(r.text, "");
        }
    }
}

TEST(ExactText, GbkToUtf8StopsAtTheFirstFault) {
    const Case cases[] = {
        {"A\xB0\xA1z", ExactText::kNone, 0, "A\xE5\x95\x8Az"},  // 啊
        {"ab\xFF", ExactText::kInvalid, 2, nullptr},
        {"ab\xB0", ExactText::kInvalid, 2, nullptr},            // a lead byte at the end
        {"\xB0\xA1\xB0\x20", ExactText::kInvalid, 2, nullptr},  // a lead byte, no trail
        // UTF-8 Chinese is often valid GBK, as 提示 is; the tools check for UTF-8 too.
        {"\xE6\x8F\x90\xE7\xA4\xBA", ExactText::kNone, 0, nullptr},
    };
    for (const Case& c : cases) {
        const ExactText r = platform::text::gbk_to_utf8_exact(c.input);
        EXPECT_EQ(r.fault, c.fault) << c.input;
        if (c.fault != ExactText::kNone) {
            EXPECT_EQ(r.offset, c.offset) << c.input;
        } else if (c.text != nullptr) {
            EXPECT_EQ(r.text, c.text);
        }
    }
}

}  // namespace
