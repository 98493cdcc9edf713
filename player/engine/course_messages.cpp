#include "player/engine/course_messages.h"

namespace player {

namespace {

const char* Pattern(CourseMessage id) {
    switch (id) {
        case kMsgNoExtension:
            return "工程文件名没有扩展名，无法确定课程说明文件：%1";
        case kMsgNoStartPage:
            return "课程中没有名为 Start 的页面。";
        case kMsgDuplicateName:
            return "页面名 %1 已被使用（源文件 %2 中的页面 %3）。";
        case kMsgCannotOpen:
            return "无法打开源文件：%1";
        case kMsgNoBuffer:
            return "源文件太大或内存不足，无法读入：%1";
        case kMsgNoPageName:
            return "页面标记后缺少页面名，遇到的是 %1。";
        case kMsgNoTagEnd:
            return "页面名 %1 后缺少 >。";
        case kMsgNoClosingTag:
            return "页面 %1 没有结束标记。";
        case kMsgCannotWrite:
            return "无法写入页面库：%1";
    }
    return "";
}

}  // namespace

std::string MessageText(CourseMessage id, std::string_view arg1, std::string_view arg2,
                        std::string_view arg3) {
    const std::string_view args[] = {arg1, arg2, arg3};
    const std::string_view pattern = Pattern(id);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '3') {
            text += args[pattern[i + 1] - '1'];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace player
