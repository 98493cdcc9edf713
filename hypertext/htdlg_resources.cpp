// The dialogs' string table, the toolbar pictures and the tooltips by command.
#include "hypertext/htdlg_resources.h"

#include <cstdint>
#include <memory>

#include "hypertext/format_target.h"
#include "platform/user/resources.h"

namespace user = platform::user;

namespace hypertext {

namespace {

// The pictures of bitmap 446 as rows of palette letters; "." is the toolbar's see-through
// grey.
constexpr const char* kToolArt[kToolImageCount * kToolImageHeight] = {
    // 0 picture
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kwwwwwwwwwwwwk.",
    ".kwwwwwwwwyywwk.",
    ".kwwwwwwwyyyywk.",
    ".kwwwwwwwwyywwk.",
    ".kwwwgwwwwwwwwk.",
    ".kwwgggwwwwwwwk.",
    ".kwgggggwwgwwwk.",
    ".kgggggggggggwk.",
    ".kggggggggggggk.",
    ".kggggggggggggk.",
    ".kkkkkkkkkkkkkk.",
    "................",
    "................",
    // 1 formula
    "................",
    "..bbbbbbbbbb....",
    "..bbb......b....",
    "...bbb..........",
    "....bbb.........",
    ".....bbb........",
    "......bbb.......",
    ".....bbb........",
    "....bbb.........",
    "...bbb..........",
    "..bbb......b....",
    "..bbbbbbbbbb....",
    "................",
    "................",
    "................",
    // 2 edit box
    "................",
    "................",
    "................",
    "kkkkkkkkkkkkkkkk",
    "kssssssssssssswk",
    "ksw...........wk",
    "ksw.kk..k...k.wk",
    "ksw...k.kkk.k.wk",
    "ksw.kkk.k.k.k.wk",
    "ksw.kkk.kkk.k.wk",
    "ksw.........k.wk",
    "kwwwwwwwwwwwwwwk",
    "kkkkkkkkkkkkkkkk",
    "................",
    "................",
    // 3 true/false
    "................",
    ".ssssss.........",
    ".swwwwk.........",
    ".swwwgk.........",
    ".sgwggk.........",
    ".swggwk...r...r.",
    ".swwwwk....r.r..",
    ".kkkkkk.....r...",
    "...........r.r..",
    "..........r...r.",
    "................",
    "................",
    "................",
    "................",
    "................",
    // 4 choice
    "................",
    "................",
    ".bb.kkkkkkkkkkk.",
    ".bb.............",
    "................",
    ".bb.kkkkkkkkk...",
    ".bb.............",
    "................",
    ".rr.kkkkkkkkkkk.",
    ".rr.............",
    "................",
    ".bb.kkkkkkkk....",
    ".bb.............",
    "................",
    "................",
    // 5 page total score
    "..kkkkkkkkk.....",
    "..kwwwwwwwkk....",
    "..kwwwwwwwkwk...",
    "..kwrrrrrrwkkk..",
    "..kwrrwwwrwwwk..",
    "..kwwrrwwwwwwk..",
    "..kwwwrrwwwwwk..",
    "..kwwwwrrwwwwk..",
    "..kwwwrrwwwwwk..",
    "..kwwrrwwwwwwk..",
    "..kwrrwwwrwwwk..",
    "..kwrrrrrrwwwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    "................",
    // 6 total score
    "................",
    "..rrrrrrrrrrrr..",
    "..rrrrrrrrrrrr..",
    "..rrr......rr...",
    "...rrr..........",
    "....rrr.........",
    ".....rrr........",
    "......rrr.......",
    ".....rrr........",
    "....rrr.........",
    "...rrr..........",
    "..rrr......rr...",
    "..rrrrrrrrrrrr..",
    "..rrrrrrrrrrrr..",
    "................",
    // 7 page score
    "..kkkkkkkkk.....",
    "..kwwwwwwwkk....",
    "..kwwwwwwwkwk...",
    "..kwwwwwwwkkkk..",
    "..kwwrrrrrwwwk..",
    "..kwrrwwwrrwwk..",
    "..kwrrwwwwwwwk..",
    "..kwwrrrrrwwwk..",
    "..kwwwwwwrrwwk..",
    "..kwrrwwwrrwwk..",
    "..kwwrrrrrwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    "................",
    // 8 columns
    "................",
    ".kkkkk...kkkkkk.",
    "................",
    ".kkkkkk..kkkkk..",
    "................",
    ".kkkkk...kkkkkk.",
    "................",
    ".kkkkkk..kkkk...",
    "................",
    ".kkkkk...kkkkkk.",
    "................",
    ".kkkkkk..kkkkk..",
    "................",
    "................",
    "................",
    // 9 hot link
    "................",
    "................",
    "...bbbb.........",
    "..b....b........",
    ".b......b.......",
    ".b...bbbbbb.....",
    ".b..b...b..b....",
    "..b.b...b..b....",
    "...bbbbbb..b....",
    "....b......b....",
    ".....b....b.....",
    "......bbbb......",
    "................",
    "..kkkkkkkkkkk...",
    "................",
    // 10 superscript
    "................",
    "..........bbb...",
    ".............b..",
    "...........bb...",
    "..........b.....",
    "..........bbbb..",
    "..kk...kk.......",
    "...kk.kk........",
    "....kkk.........",
    "....kkk.........",
    "...kk.kk........",
    "..kk...kk.......",
    "................",
    "................",
    "................",
    // 11 subscript
    "................",
    "................",
    "................",
    "..kk...kk.......",
    "...kk.kk........",
    "....kkk.........",
    "....kkk.........",
    "...kk.kk........",
    "..kk...kk.bbb...",
    ".............b..",
    "...........bb...",
    "..........b.....",
    "..........bbbb..",
    "................",
    "................",
    // 12 cut
    "................",
    "...k.....k......",
    "...k.....k......",
    "...k.....k......",
    "...kk...kk......",
    "....k...k.......",
    "....kk.kk.......",
    ".....kkk........",
    "......k.........",
    ".....bkb........",
    "...bbb.bbb......",
    "..b..b.b..b.....",
    "..b..b.b..b.....",
    "..b..b.b..b.....",
    "...bb...bb......",
    // 13 copy
    "kkkkkk..........",
    "kwwwwkk.........",
    "kwkkwkwk........",
    "kwwwwkkkkkkk....",
    "kwkkkkwwwwwkk...",
    "kwwwwkwkkkwkwk..",
    "kwkkkkwwwwwkkkk.",
    "kwwwwkwkkkkkwwk.",
    "kkkkkkwwwwwwwwk.",
    "......wkkkkkkwk.",
    "......kwwwwwwwk.",
    "......kwkkkkkwk.",
    "......kwwwwwwwk.",
    "......kkkkkkkkk.",
    "................",
    // 14 paste
    "....kkkkk.......",
    ".mmmkyyykmmm....",
    ".mmkkkkkkkmm....",
    ".mmmmmmmmmmm....",
    ".mmmmmmmmmmm....",
    ".mmmmmkkkkkkkk..",
    ".mmmmmkwwwwwkwk.",
    ".mmmmmkwkkkwkkkk",
    ".mmmmmkwwwwwwwwk",
    ".mmmmmkwkkkkkkwk",
    ".mmmmmkwwwwwwwwk",
    ".mmmmmkwkkkkkkwk",
    ".mmmmmkwwwwwwwwk",
    "......kkkkkkkkkk",
    "................",
    // 15 bold
    "................",
    "................",
    "..kkkkkkkk......",
    "...kkk..kkk.....",
    "...kkk..kkk.....",
    "...kkk..kkk.....",
    "...kkkkkkk......",
    "...kkk..kkk.....",
    "...kkk...kkk....",
    "...kkk...kkk....",
    "...kkk..kkk.....",
    "..kkkkkkkk......",
    "................",
    "................",
    "................",
    // 16 italic
    "................",
    "................",
    "......kkkkk.....",
    ".......kkk......",
    ".......kkk......",
    "......kkk.......",
    "......kkk.......",
    ".....kkk........",
    ".....kkk........",
    "....kkk.........",
    "....kkk.........",
    "...kkkkk........",
    "................",
    "................",
    "................",
    // 17 underline
    "................",
    "................",
    "..kkkk..kkkk....",
    "...kk....kk.....",
    "...kk....kk.....",
    "...kk....kk.....",
    "...kk....kk.....",
    "...kk....kk.....",
    "...kk....kk.....",
    "....kk..kk......",
    ".....kkkk.......",
    "................",
    "..kkkkkkkkkkk...",
    "................",
    "................",
    // 18 text file
    "..kkkkkkkkk.....",
    "..kwwwwwwwkk....",
    "..kwwwwwwwkwk...",
    "..kwkkkkkwkkkk..",
    "..kwwwwwwwwwwk..",
    "..kwkkkkkkkkwk..",
    "..kwwwwwwwwwwk..",
    "..kwkkkkkkkkwk..",
    "..kwwwwwwwwwwk..",
    "..kwkkkkkkkkwk..",
    "..kwwwwwwwwwwk..",
    "..kwkkkkkwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    "................",
    // 19 symbol
    "................",
    ".....kkkkk......",
    "...kk.....kk....",
    "..kk.......kk...",
    "..kk.......kk...",
    "..kk.......kk...",
    "..kk.......kk...",
    "...kk.....kk....",
    "....kk...kk.....",
    ".....kk.kk......",
    "..kkkk...kkkk...",
    "..kkkk...kkkk...",
    "................",
    "................",
    "................",
};

std::uint32_t colour_of(char c) {
    switch (c) {
        case 'k':
            return 0xFF000000;
        case 'w':
            return 0xFFFFFFFF;
        case 's':
            return 0xFF808080;
        case 'b':
            return 0xFF000080;
        case 'r':
            return 0xFFC00000;
        case 'g':
            return 0xFF008000;
        case 'y':
            return 0xFFFFFF00;
        case 'm':
            return 0xFF804000;
        default:
            return 0xFFC0C0C0;
    }
}

user::ArgbImage tool_strip() {
    user::ArgbImage image;
    image.width = kToolImageWidth * kToolImageCount;
    image.height = kToolImageHeight;
    image.pixels.resize(static_cast<std::size_t>(image.width) *
                        static_cast<std::size_t>(image.height));
    for (int n = 0; n < kToolImageCount; ++n) {
        for (int y = 0; y < kToolImageHeight; ++y) {
            const char* row = kToolArt[n * kToolImageHeight + y];
            for (int x = 0; x < kToolImageWidth; ++x) {
                image.pixels[static_cast<std::size_t>(y * image.width + n * kToolImageWidth + x)] =
                    colour_of(row[x]);
            }
        }
    }
    return image;
}

struct TipOfCommand {
    UINT command;
    UINT string;
    int field;
};

// The tooltip strings list the commands in their own order, not the buttons'.
constexpr TipOfCommand kTips[] = {
    {ID_INSERT_IMAGE, IDS_INSERT_TIPS_1, 0},
    {ID_INSERT_FORMULA, IDS_INSERT_TIPS_1, 1},
    {ID_INSERT_EDIT, IDS_INSERT_TIPS_1, 2},
    {ID_INSERT_CHECK, IDS_INSERT_TIPS_1, 3},
    {ID_INSERT_CHOICE, IDS_INSERT_TIPS_1, 4},
    {ID_INSERT_PAGE_TOTAL_SCORE, IDS_INSERT_TIPS_1, 5},
    {ID_INSERT_TOTAL_SCORE, IDS_INSERT_TIPS_1, 6},
    {ID_INSERT_PAGE_SCORE, IDS_INSERT_TIPS_1, 7},
    {ID_INSERT_MCOLUMN, IDS_INSERT_TIPS_2, 0},
    {ID_INSERT_HOTLINK, IDS_INSERT_TIPS_2, 1},
    {ID_FOOT_UP, IDS_INSERT_TIPS_2, 2},
    {ID_FOOT_DOWN, IDS_INSERT_TIPS_2, 3},
    {ID_EDIT_COPY_HT, IDS_INSERT_TIPS_2, 4},
    {ID_EDIT_CUT_HT, IDS_INSERT_TIPS_2, 5},
    {ID_EDIT_PASTE_HT, IDS_INSERT_TIPS_2, 6},
    {ID_INSERT_TXT, IDS_INSERT_TIPS_2, 7},
    {ID_INSERT_SYMBOL, IDS_INSERT_TIPS_2, 8},
    {ID_FORMAT_BOLD, IDS_FORMAT_TIPS, 0},
    {ID_FORMAT_ITALIC, IDS_FORMAT_TIPS, 1},
    {ID_FORMAT_UNDERLINE, IDS_FORMAT_TIPS, 2},
};

void add_strings(user::ResourceTable& t) {
    t.add_string(IDS_PAGE_SCORE, "页面得分");
    t.add_string(IDS_PAGE_TOTAL_SCORE, "页面总分");
    t.add_string(IDS_ANSWER_RANGE, "答案必须在1-%d");
    t.add_string(IDS_SYMBOL_TABS, "数学符号|希腊符号|标点符号|单位符号|数字符号|旧体拼音|特殊符号");
    t.add_string(IDS_EDIT_TOO_LOW, "编辑框高度太小！");
    t.add_string(IDS_EDIT_TOO_NARROW, "编辑框宽度太小！");
    t.add_string(IDS_FORMULA_MISSING, "指定文件不存在！\n是否生成新的公式？");
    t.add_string(IDS_CREATE_FAILED, "创建文件失败！");
    t.add_string(IDS_FILE_NAME_EMPTY, "文件名为空，请重新输入！");
    t.add_string(IDS_SCALE_TOO_SMALL, "缩放比例太小！");
    t.add_string(
        IDS_INSERT_TIPS_1,
        "插入图片|插入公式|插入编辑框|插入判断题|插入选择题|插入页面总分|插入总分|插入页面分");
    t.add_string(IDS_INSERT_TIPS_2,
                 "插入分栏|插入热链接|设置上角标|设置下角标|拷贝|剪切|粘贴|插入文本文件|插入符号");
    t.add_string(IDS_FORMAT_TIPS, "粗体|斜体|下划线");
    t.add_string(IDS_FILTER_MUSIC, "音乐文件 (*.mid)|*.mid||");
    t.add_string(IDS_FILTER_SOUND, "声音文件 (*.wav)|*.wav||");
    t.add_string(IDS_FILTER_VIDEO,
                 "影像文件 (*.avi,*.mpg,*.mpeg,*.dat)|*.avi;*.mpg;*.mpeg;*.dat||");
    t.add_string(IDS_FILTER_ANIMATION, "动画文件 (*.flc)|*.flc||");
    t.add_string(IDS_FILTER_PROGRAM,
                 "可执行文件 (*.exe)|*.exe|文档文件 (*.doc;*.txt)|*.doc;*.txt|"
                 "位图文件 (*.bmp)|*.bmp|声音文件 (*.wav)|*.wav|音乐文件 (*.mid)|*.mid|"
                 "网页文件 (*.htm;*.html)|*.htm;*.html|所有文件 (*.*)|*.*||");
    t.add_string(IDS_FONT_SIZES,
                 "初号|小初|一号|小一|二号|小二|三号|小三|四号|小四|五号|小五|六号|小六|七号|"
                 "八号|5|5.5|6.5|7.5|8|9|10|10.5|11|12|14|16|18|20|22|24|26|28|36|48|72");
    t.add_string(IDS_TOOL_WINDOW_TITLE, "文字编辑");
    t.add_string(IDS_EDIT_STYLES, "标准|带边框|下划线|嵌入式|阴影式");
    t.add_string(IDS_ACTIONS,
                 "链接到新的主页面|弹出页面|注释页面|替换子页面|执行功能性页面|播放声音|"
                 "播放音乐|播放影像|播放动画|退出/关闭当前页面|对当前页面进行阅卷|"
                 "对所有页面进行阅卷|运行程序|链接到万维网址|返回上页");
    t.add_string(IDS_RUN_MODES, "常规窗口运行|隐藏运行|最小化运行|最大化运行");
}

std::string field_of(const user::ResourceTable& t, UINT id, int index) {
    const std::string* s = t.string(id);
    if (s == nullptr) return {};
    const std::vector<std::string> fields = user::separated_fields(*s);
    return index >= 0 && index < static_cast<int>(fields.size())
               ? fields[static_cast<std::size_t>(index)]
               : std::string();
}

const user::ResourceTable& table() {
    static const std::shared_ptr<const user::ResourceTable> t = [] {
        auto made = std::make_shared<user::ResourceTable>();
        add_strings(*made);
        made->add_bitmap(IDB_EDIT_TOOLS, user::bmp_of(tool_strip()));
        // The toolbar's tooltips come from the commands' strings ("prompt\ntooltip").
        for (const TipOfCommand& tip : kTips) {
            const std::string text = field_of(*made, tip.string, tip.field);
            made->add_string(tip.command, text + "\n" + text);
        }
        return made;
    }();
    return *t;
}

}  // namespace

user::HINSTANCE dialog_resource_module() {
    static const user::HINSTANCE module = [] {
        const user::ResourceTable& t = table();
        // The table lives as long as the program; the chain shares it without owning it.
        return user::register_module("hypertext_dialogs",
                                     std::shared_ptr<const user::ResourceTable>(
                                         std::shared_ptr<const user::ResourceTable>(), &t));
    }();
    return module;
}

std::string dialog_string(UINT id) {
    const std::string* s = table().string(id);
    return s != nullptr ? *s : std::string();
}

std::vector<std::string> dialog_string_fields(UINT id) {
    return user::separated_fields(dialog_string(id));
}

std::string tooltip_of_command(UINT nCommand) {
    for (const TipOfCommand& tip : kTips) {
        if (tip.command == nCommand) return field_of(table(), tip.string, tip.field);
    }
    return {};
}

}  // namespace hypertext
