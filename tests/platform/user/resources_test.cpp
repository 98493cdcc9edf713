// Resource tables: strings cut to the buffer, "|" lists, command prompts, the module chain,
// bitmaps, toolbars and frames.

#include "platform/user/resources.h"

#include <gtest/gtest.h>

#include "platform/gdi/surface.h"

using namespace platform::user;

namespace {

// A host and a library registered for one test, unregistered after it.
class ResourceChain : public testing::Test {
protected:
    void SetUp() override {
        auto host = std::make_shared<ResourceTable>();
        host->add_string(100, "主程序");
        host->add_string(32771, "建立新文档\n新建");
        host->add_string(62464, "8|9|10|11||12");
        host->add_string(190, "Sefira\n\nEquation");
        host->add_menu(190, MenuData{{{32771, "新建(&N)\tCtrl+N", MF_STRING, {}}}});
        auto library = std::make_shared<ResourceTable>();
        library->add_string(100, "库");
        library->add_string(200, "只在库中");
        library->add_toolbar(219, ToolBarData{219, 18, 16, {32787, 32781, 0, 32782}});
        ArgbImage picture;
        picture.width = 2;
        picture.height = 1;
        picture.pixels = {0xFFFF0000, 0xFF0000FF};
        library->add_bitmap(219, bmp_of(picture));
        library->add_icon("ARROWS", IconData{});
        host_ = register_module("host", host);
        library_ = register_module("Sefira.dll", library);
    }
    void TearDown() override {
        unregister_module(library_);
        unregister_module(host_);
    }
    HINSTANCE host_ = nullptr;
    HINSTANCE library_ = nullptr;
};

}  // namespace

TEST_F(ResourceChain, LoadStringCutsToTheBufferWithoutSplittingACharacter) {
    struct Case {
        int buffer_max;
        const char* text;
    };
    // "主程序" is three two-byte characters.
    const Case cases[] = {{100, "主程序"}, {7, "主程序"}, {6, "主程"}, {5, "主程"},
                          {4, "主"},       {2, ""},       {1, ""}};
    for (const Case& c : cases) {
        char buffer[100] = "????";
        const int n = LoadString(host_, 100, buffer, c.buffer_max);
        EXPECT_STREQ(buffer, c.text) << c.buffer_max;
        EXPECT_EQ(n, static_cast<int>(std::string(c.text).size())) << c.buffer_max;
    }
    char buffer[8] = "x";
    EXPECT_EQ(LoadString(host_, 200, buffer, 8), 0);  // only the library has it
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(LoadString(nullptr, 200, buffer, 8), 8 - 1 - 1);  // the chain finds it, cut
}

TEST_F(ResourceChain, TheChainSearchesTheHostFirstThenTheLibraries) {
    std::string s;
    ASSERT_TRUE(load_string(100, s));
    EXPECT_EQ(s, "主程序");
    ASSERT_TRUE(load_string(200, s));
    EXPECT_EQ(s, "只在库中");
    EXPECT_FALSE(load_string(300, s));
    EXPECT_EQ(find_resource_module(ResourceKind::kString, 100), host_);
    EXPECT_EQ(find_resource_module(ResourceKind::kToolBar, 219), library_);
    EXPECT_EQ(find_resource_module(ResourceKind::kIcon, "arrows"), library_);
    EXPECT_EQ(find_resource_module(ResourceKind::kIcon, 219), nullptr);
    EXPECT_EQ(GetModuleHandle("sefira.DLL"), library_);
    EXPECT_EQ(GetModuleHandle(nullptr), host_);
    EXPECT_EQ(host_module(), host_);

    // Unloading the library takes its resources out of the chain.
    unregister_module(library_);
    library_ = nullptr;
    EXPECT_FALSE(load_string(200, s));
    EXPECT_EQ(resources_of(library_), nullptr);
}

TEST(ResourceText, ListsEndAtAnEmptyFieldAndPromptsSplitAtTheLineBreak) {
    struct Case {
        const char* list;
        std::vector<std::string> fields;
    };
    const Case cases[] = {{"8|9|10|", {"8", "9", "10"}},
                          {"a|b||c", {"a", "b"}},
                          {"单|双", {"单", "双"}},
                          {"|a", {}},
                          {"", {}}};
    for (const Case& c : cases) EXPECT_EQ(separated_fields(c.list), c.fields) << c.list;

    std::string field;
    EXPECT_TRUE(extract_sub_string(field, "建立新文档\n新建", 1));
    EXPECT_EQ(field, "新建");
    EXPECT_TRUE(extract_sub_string(field, "只有提示", 0));
    EXPECT_EQ(field, "只有提示");
    EXPECT_FALSE(extract_sub_string(field, "只有提示", 1));
    EXPECT_EQ(field, "");
}

TEST_F(ResourceChain, CommandTextsFramesToolbarsAndBitmaps) {
    EXPECT_EQ(command_prompt(32771), "建立新文档");
    EXPECT_EQ(command_tooltip(32771), "新建");
    EXPECT_EQ(command_tooltip(100), "");
    EXPECT_EQ(command_prompt(9999), "");
    EXPECT_EQ(separated_fields(command_prompt(62464)),
              (std::vector<std::string>{"8", "9", "10", "11"}));

    FrameResources frame;
    ASSERT_TRUE(load_frame_resources(190, frame));
    EXPECT_EQ(frame.module, host_);
    ASSERT_NE(frame.menu, nullptr);
    EXPECT_EQ(frame.menu->items[0].id, 32771u);
    EXPECT_EQ(frame.icon, nullptr);
    std::string title;
    extract_sub_string(title, frame.title, 0);
    EXPECT_EQ(title, "Sefira");
    EXPECT_FALSE(load_frame_resources(191, frame));

    const ToolBarData* bar = load_toolbar(nullptr, 219);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->button_width, 18);
    EXPECT_EQ(bar->items, (std::vector<UINT>{32787, 32781, 0, 32782}));
    EXPECT_EQ(load_toolbar(host_, 219), nullptr);

    platform::gdi::Surface s;
    ASSERT_TRUE(load_bitmap_surface(nullptr, 219, s));
    EXPECT_EQ(s.width(), 2);
    EXPECT_EQ(s.height(), 1);
    EXPECT_EQ(s.pixel(0, 0), platform::gdi::RGB(255, 0, 0));
    EXPECT_EQ(s.pixel(1, 0), platform::gdi::RGB(0, 0, 255));
    EXPECT_EQ(load_bitmap_bytes(library_, 219).size(), 14u + 40 + 8);
    const platform::gdi::HBITMAP bm = LoadBitmap(nullptr, 219);
    platform::gdi::BITMAP info;
    ASSERT_EQ(platform::gdi::GetObject(bm, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 2);
    EXPECT_EQ(platform::gdi::bitmap_of(bm)->surface->pixel(1, 0), platform::gdi::RGB(0, 0, 255));
    EXPECT_TRUE(platform::gdi::DeleteObject(bm));
    EXPECT_EQ(LoadBitmap(host_, 219), nullptr);
    EXPECT_TRUE(load_bitmap_bytes(host_, 219).empty());
}

TEST(ResourceNames, IdsNumbersAndNames) {
    EXPECT_EQ(ResourceName(MAKEINTRESOURCE(155)), ResourceName(155));
    EXPECT_EQ(ResourceName("#155"), ResourceName(155));
    EXPECT_EQ(ResourceName("Arrow"), ResourceName("ARROW"));
    EXPECT_NE(ResourceName("#15x"), ResourceName(15));
    EXPECT_TRUE(IS_INTRESOURCE(MAKEINTRESOURCE(65535)));
    EXPECT_FALSE(IS_INTRESOURCE("name"));
}
