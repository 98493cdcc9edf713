// Hot-link action codes, their list order and their argument slots, as the page editor
// writes them and the player reads them.
#include "hypertext/hotlink_actions.h"

#include <gtest/gtest.h>

#include <string>

namespace hypertext_test {
namespace {

using namespace hypertext;

// Pins down the tables that tie a hot link's action code to its place in the action list, its
// argument slots and its dialog fields, and then the two conversions built on them. Slot 0 of a
// LINKVALUE array holds the code, and argument i of a layout lives in slot i + 1.
// hotlink_fields_of reads slots into a HotLinkFields, with the media list and the screen size as
// further sources; write_hotlink takes the fields back into slots. Both have to number the slots
// as hotlink_layout does, which the round trip at the end checks.
TEST(HotLinkActions, ListIndexAndCodeMapBothWays) {
    const int codes[] = {0, 1, 2, 3, 4, 10, 11, 12, 13, 20, 21, 22, 23, 30, 31};
    // codes is read at each index below kActionListCount, so a new action needs its code inserted
    // above at the position it takes in the list. Position and code part ways after 4: index 5 is
    // code 10 and index 12 is code 23.
    for (int i = 0; i < kActionListCount; ++i) {
        EXPECT_EQ(action_code_of_index(i), codes[i]) << i;
        EXPECT_EQ(action_index_of_code(codes[i]), i) << codes[i];
    }
    // 15 is the first index past the list. -1 is also what a combo box reports when nothing is
    // selected, so it has to give no action.
    for (int outside : {-1, 15, 100}) EXPECT_EQ(action_code_of_index(outside), -1) << outside;
    // 5 is read and written but never offered; 100 is no hot link.
    for (int code : {-1, 5, 6, 14, 24, 32, 100}) EXPECT_EQ(action_index_of_code(code), -1);
}

TEST(HotLinkActions, EachCodeKeepsItsArgumentsInItsSlots) {
    using A = HotLinkArg;
    // count is the number of slots used after slot 0. a1 and a5 are the kinds of the first and
    // fifth arguments, found in args[0] and args[4] and stored in slots 1 and 5.
    struct Case {
        int code;
        int count;
        A a1, a5;
    };
    const Case cases[] = {
        {0, 1, A::kText, A::kNone},    {4, 1, A::kText, A::kNone},   {5, 1, A::kText, A::kNone},
        {30, 1, A::kText, A::kNone},   {1, 5, A::kNumber, A::kText}, {21, 5, A::kNumber, A::kText},
        {22, 5, A::kNumber, A::kText}, {2, 3, A::kNumber, A::kNone}, {3, 2, A::kNumber, A::kNone},
        {10, 3, A::kMedia, A::kNone},  {13, 3, A::kMedia, A::kNone}, {23, 5, A::kText, A::kNumber},
        {20, 0, A::kNone, A::kNone},   {31, 0, A::kNone, A::kNone},  {100, 0, A::kNone, A::kNone},
    };
    for (const Case& c : cases) {
        const HotLinkLayout l = hotlink_layout(c.code);
        EXPECT_EQ(l.count, c.count) << c.code;
        EXPECT_EQ(l.args[0], c.a1) << c.code;
        EXPECT_EQ(l.args[4], c.a5) << c.code;
    }
    EXPECT_EQ(hotlink_layout(2).args[2], HotLinkArg::kText);  // the page after x and y
}

TEST(HotLinkActions, EachArgumentSlotNamesItsField) {
    using F = HotLinkField;
    struct Case {
        int code;
        // Entries left out of a case are zero-initialized, and the loop compares all five. Code 0
        // therefore also requires fields[1] to fields[4] to hold the enumerator whose value is 0.
        F fields[5];
    };
    const Case cases[] = {
        {0, {F::kPage}},
        {2, {F::kRight, F::kBottom, F::kPage}},
        {3, {F::kSubPage, F::kPage}},
        {5, {F::kUnshownText}},
        {12, {F::kMedia, F::kStart, F::kEnd}},
        {22, {F::kLeft, F::kTop, F::kRight, F::kBottom, F::kPage}},
        {23, {F::kFile, F::kParameters, F::kFolder, F::kSetPath, F::kRunMode}},
        {30, {F::kAddress}},
        {31, {}},
    };
    for (const Case& c : cases) {
        const HotLinkLayout l = hotlink_layout(c.code);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(l.fields[i], c.fields[i]) << c.code << " " << i;
    }
    // Code 2 keeps its two numbers in the right and bottom fields and has no left or top, unlike
    // code 22, which carries all four.
    EXPECT_TRUE(hotlink_carries(2, F::kRight));
    EXPECT_FALSE(hotlink_carries(2, F::kLeft));
    EXPECT_TRUE(hotlink_carries(23, F::kRunMode));
    for (int code : {0, 20, 100}) EXPECT_FALSE(hotlink_carries(code, F::kRight)) << code;
}

TEST(HotLinkActions, LeadingNumberReadsAsTheCLibraryDoes) {
    // Text without digits reads as 0, the same as a real 0. A number too large for an int stops at
    // the largest one, 0x7FFFFFFF, instead of wrapping.
    const std::pair<const char*, int> cases[] = {
        {"7,Media\\a.wav", 7},
        {"  -12x", -12},
        {"+3", 3},
        {"abc", 0},
        {"", 0},
        {"99999999999999999999", 0x7FFFFFFF},
    };
    for (const auto& [text, n] : cases) EXPECT_EQ(leading_number(text), n) << text;
}

TEST(HotLinkActions, MediaEntriesGiveTheirFileWithTheProjectFolderAndCaseKept) {
    // A relative file gets the project folder put in front, so the folder must already end with
    // its separator. A drive letter or a leading slash marks a full path, which stays as it is. An
    // entry with nothing after its number gives an empty string, not the bare folder.
    const std::pair<const char*, const char*> cases[] = {
        {"7,Media\\a.wav", "D:\\Course\\Media\\a.wav"},
        {"7,C:\\a.wav", "C:\\a.wav"},
        {"8,/home/u/Clip One.avi", "/home/u/Clip One.avi"},
        {"9,a,b.wav", "D:\\Course\\a,b.wav"},  // only the first comma splits
        {"7", ""},
        {"7,", ""},
    };
    for (const auto& [entry, file] : cases)
        EXPECT_EQ(media_file_of_entry(entry, "D:\\Course\\"), file) << entry;
}

// The array is wrapped in a struct because a function can return a struct by value but not a bare
// array.
struct Slots {
    LINKVALUE v[18];
};

Slots slots_of(int code) {
    Slots s;
    s.v[0].nValue = code;
    return s;
}

TEST(HotLinkActions, APopupHotLinkPresetsItsRectangleAndPage) {
    Slots s = slots_of(1);
    const int rect[] = {10, 20, 300, 200};
    // Slot 0 is taken by the code, so rect[0] goes to slot 1 and rect[3] to slot 4; the page
    // follows in slot 5.
    for (int i = 1; i <= 4; ++i) s.v[i].nValue = rect[i - 1];
    s.v[5].nType = 1;
    s.v[5].strText = "P2";
    const HotLinkFields f = hotlink_fields_of(s.v, nullptr, 0, 800, 600);
    EXPECT_EQ(f.action, 1);
    EXPECT_EQ(f.left, 10);
    EXPECT_EQ(f.top, 20);
    EXPECT_EQ(f.right, 300);
    EXPECT_EQ(f.bottom, 200);
    EXPECT_EQ(f.page, "P2");
    // Without a rectangle of its own a hot link presets the whole screen.
    const HotLinkFields none = hotlink_fields_of(slots_of(100).v, nullptr, 0, 800, 600);
    EXPECT_EQ(none.right, 800);
    EXPECT_EQ(none.bottom, 600);
}

TEST(HotLinkActions, AMediaNumberPresetsTheConnectBoxAndTheLastEntryWithThatNumber) {
    Slots s = slots_of(10);
    s.v[1].nType = 0;
    s.v[1].nValue = 7;
    s.v[2].nValue = 100;
    s.v[3].nValue = 900;
    // Number 7 matches the first and third entries and the later one wins. The whole entry comes
    // back, number included, because writing reads the number from it again.
    const std::string media[] = {"7,a.wav", "8,b.wav", "7,c.wav"};
    const HotLinkFields f = hotlink_fields_of(s.v, media, 3, 640, 480);
    EXPECT_EQ(f.connect_media, 1);
    EXPECT_EQ(f.file, "");
    EXPECT_EQ(f.media, "7,c.wav");
    EXPECT_EQ(f.start, 100);
    EXPECT_EQ(f.end, 900);
}

TEST(HotLinkActions, PresetsWithoutSlotsOrFromTheUnofferedTextCodeFillNothing) {
    const HotLinkFields none = hotlink_fields_of(nullptr, nullptr, 0, 800, 600);
    EXPECT_EQ(none.action, kNoHotLink);
    EXPECT_EQ(none.right, 800);
    Slots s = slots_of(5);
    s.v[1].nType = 1;
    s.v[1].strText = "text";
    // One slot can hold a text and a number together. nType 1 marks the text as the argument, yet
    // the 7 is still looked up in the media list.
    s.v[1].nValue = 7;
    const std::string media[] = {"7,a.wav"};
    const HotLinkFields f = hotlink_fields_of(s.v, media, 1, 640, 480);
    EXPECT_EQ(f.action, 5);
    EXPECT_EQ(f.page, "");
    EXPECT_EQ(f.file, "");
    EXPECT_EQ(f.media, "7,a.wav");  // whatever the code
}

TEST(HotLinkActions, AProgramWithoutARunModeStartsInANormalWindow) {
    HotLinkFields f;
    f.action = 23;
    f.file = "a.exe";
    Slots s = slots_of(100);
    // The 9 stands for a value left by an earlier action. Slot 5 is the run mode of code 23, so it
    // must be overwritten even though f.run_mode was never set.
    s.v[5].nValue = 9;
    write_hotlink(f, s.v);
    EXPECT_EQ(s.v[5].nType, 0);
    EXPECT_EQ(s.v[5].nValue, 0);
    f.run_mode = 2;
    write_hotlink(f, s.v);
    EXPECT_EQ(s.v[5].nValue, 2);
}

TEST(HotLinkActions, WritingAMediaNumberEmptiesItsTextAndKeepsThePositions) {
    HotLinkFields f;
    f.action = 10;
    f.connect_media = 1;
    f.media = "7,Media\\a.wav";
    f.start = 5;
    f.end = 50;
    Slots s = slots_of(0);
    s.v[1].nType = 1;
    s.v[1].strText = "old";
    // The 7 is the leading number of f.media. Slot 1 changes from text to number, and its old text
    // is cleared so that no stale file name stays beside the number.
    write_hotlink(f, s.v);
    EXPECT_EQ(s.v[0].nValue, 10);
    EXPECT_EQ(s.v[1].nType, 0);
    EXPECT_EQ(s.v[1].nValue, 7);
    EXPECT_EQ(s.v[1].strText, "");
    EXPECT_EQ(s.v[2].nValue, 5);
    EXPECT_EQ(s.v[3].nValue, 50);
    // With the box clear the file is the text argument.
    f.connect_media = 0;
    f.file = "Sound\\a.wav";
    write_hotlink(f, s.v);
    EXPECT_EQ(s.v[1].nType, 1);
    EXPECT_EQ(s.v[1].strText, "Sound\\a.wav");
}

TEST(HotLinkActions, ChangingAPopupIntoAGotoKeepsTheOtherSlots) {
    Slots s = slots_of(1);
    for (int i = 1; i <= 4; ++i) s.v[i].nValue = i * 10;
    s.v[5].nType = 1;
    s.v[5].strText = "P2";
    HotLinkFields f;
    f.action = 0;
    f.page = "P9";
    // Code 0 has one argument, so only slots 0 and 1 are rewritten. Slot 2 still holds 20 from the
    // popup's rectangle and slot 5 its page.
    write_hotlink(f, s.v);
    EXPECT_EQ(s.v[0].nValue, 0);
    EXPECT_EQ(s.v[1].nType, 1);
    EXPECT_EQ(s.v[1].strText, "P9");
    EXPECT_EQ(s.v[2].nValue, 20);
    EXPECT_EQ(s.v[5].strText, "P2");
}

TEST(HotLinkActions, RoundTripsThroughTheSlots) {
    HotLinkFields f;
    f.left = 1;
    f.top = 2;
    f.right = 3;
    f.bottom = 4;
    f.page = "页面";
    f.sub_page = "12 第二";
    f.file = "C:\\Prog\\a b.exe";
    f.parameters = "-x";
    f.folder = "C:\\Prog";
    f.set_path = 1;
    f.run_mode = 3;
    f.address = "http://example.org/";
    // The media codes 10 to 13 are absent because their first argument is text or a number
    // depending on connect_media, which the kind check below does not cover.
    for (int code : {0, 1, 2, 3, 4, 21, 22, 23, 30}) {
        f.action = code;
        Slots s = slots_of(100);
        write_hotlink(f, s.v);
        const HotLinkFields back = hotlink_fields_of(s.v, nullptr, 0, 640, 480);
        EXPECT_EQ(back.action, code);
        for (int i = 0; i < hotlink_layout(code).count; ++i) {
            const HotLinkArg kind = hotlink_layout(code).args[i];
            EXPECT_EQ(s.v[i + 1].nType, kind == HotLinkArg::kText ? 1 : 0) << code << " " << i;
        }
        // The sub-page is stored as a number, so of "12 第二" only the leading 12 survives.
        if (code == 3) {
            EXPECT_EQ(back.sub_page, "12");
        }
        if (code == 23) {
            EXPECT_EQ(back.folder, "C:\\Prog");
        }
        if (code == 30) {
            EXPECT_EQ(back.address, f.address);
        }
        if (code != 23 && code != 30) {
            EXPECT_EQ(back.page, f.page) << code;
        }
    }
    // No action, or one the dialog does not offer, removes the hot link.
    for (int code : {-1, 5, 77}) {
        f.action = code;
        Slots s = slots_of(1);
        // The slots start with the valid code 1, so the check proves that it is replaced and not
        // merely left alone.
        write_hotlink(f, s.v);
        EXPECT_EQ(s.v[0].nValue, kNoHotLink) << code;
    }
}

}  // namespace
}  // namespace hypertext_test
