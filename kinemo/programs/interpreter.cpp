// The event-program interpreter: each line is read from its text every time it executes.
#include <algorithm>
#include <string_view>

#include "kinemo/programs/open_policy.h"
#include "kinemo/programs/program_core.h"
#include "platform/text/gbk.h"

namespace {

constexpr std::size_t kLineBytes = 99;  // the line buffer holds 100 bytes
constexpr std::size_t kKeyBytes = 19;   // the prefix comparison's key buffer holds 20

// Raw bytes are compared, so a key that ends inside a GBK character still works.
bool starts_with(std::string_view text, std::string_view key) {
    return text.size() >= key.size() && text.compare(0, key.size(), key) == 0;
}

// At most 99 bytes, never half a character.
std::string line_text(const std::string& line) {
    if (line.size() <= kLineBytes) return line;
    std::size_t end = 0;
    while (end < line.size()) {
        // Stops at a character border: when a two-byte character starts at byte 98, next is 100,
        // over the limit, and the result is 98 bytes long.
        std::size_t next = platform::text::gbk_next(line, end);
        if (next > kLineBytes) break;
        end = next;
    }
    return line.substr(0, end);
}

std::string strip_blanks(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// Blanks and control characters off both ends; GBK bytes are above 0x20 and stay.
std::string_view trim_controls(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 0x20) s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 0x20) s.remove_suffix(1);
    return s;
}

// Labels count only as far as the cut: behind the 8 bytes of 结束循环 a marker keeps 11 bytes of the
// label.
std::string key_of(std::string s) {
    if (s.size() > kKeyBytes) s.resize(kKeyBytes);
    return s;
}

// The text from byte `from` up to the first ")"; false when there is none.
bool argument(const std::string& st, std::size_t from, std::string& out) {
    if (st.size() < from) return false;
    std::size_t close = st.find(')', from);
    if (close == std::string::npos) return false;
    out = st.substr(from, close - from);
    return true;
}

// Counts a run for as long as the guard lives; the destructor takes it back however run_cx is
// left.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

}  // namespace

void ProgramCore::show_message(const std::string& text) {
    if (services) services->message(text);
}

// Returns 0 so that run_cx can leave with it. A run that succeeds does not clear the three fields,
// so they say nothing after a result of 1.
int ProgramCore::fail_run(int n, int line, std::int32_t code) {
    err_code = code;
    err_cx = n;
    err_line = line;
    return 0;
}

bool ProgramCore::can_add_bl() {
    if (bl_table.count < kMaxBl) return true;
    show_message("变量已满300个，不能再增加。");
    return false;
}

bool ProgramCore::can_add_cx_line(int n) {
    if (n >= 0 && n < kMaxCx && cx_table.cx[n].line_count < kMaxCxLines) return true;
    show_message("程序已满500行，不能再增加。");
    return false;
}

// i is the line to execute next; loops and branches work by moving it. A line is matched by its
// first word in the order of the chain below, and what matches nothing goes to exec_assignment, so
// a variable name that begins with a statement word is read as that statement.
int ProgramCore::run_cx(int n) {
    if (n < 0 || n >= kMaxCx) return fail_run(n, 0, kErrNoProgram);
    // 停止 and 重新运行 run program 0 again inside this run; cut a nesting that never ends.
    if (run_depth_ >= kMaxRunDepth) return fail_run(n, 0, kErrTooDeep);
    DepthGuard guard(run_depth_);

    // Local to this run: a nested run starts its own count. Blank lines and comments count, lines
    // passed over in a search do not.
    long steps = 0;
    int i = 0;
    // 打开 of an experiment replaces the table, so its size is read anew for every line.
    auto line_count = [&] { return std::clamp(cx_table.cx[n].line_count, 0, kMaxCxLines); };
    while (i < line_count()) {
        if (++steps > kMaxSteps) return fail_run(n, i, kErrTooManySteps);
        try {
            const std::string st = strip_blanks(line_text(cx_table.cx[n].lines[i]));
            bool is_if = starts_with(st, "判断");
            if (is_if || starts_with(st, "循环")) {
                std::int32_t bad_cond = is_if ? kErrIfCondition : kErrLoopCondition;
                std::size_t colon = st.find(':');
                // The "(" is looked for behind the colon and the ")" from the end, so inner
                // parentheses stay in the condition: 循环1:((a+1)<5) gives (a+1)<5.
                std::size_t open = colon == std::string::npos ? colon : st.find('(', colon);
                std::size_t close = st.rfind(')');
                if (open == std::string::npos || close == std::string::npos || close < open) {
                    return fail_run(n, i, bad_cond);
                }
                int r = eval_condition(st.substr(open + 1, close - open - 1));
                if (r == -1) return fail_run(n, i, bad_cond);
                if (r == 1) {
                    ++i;
                    continue;
                }
                // The head up to its colon names the end: 循环1:(a<5) looks for 结束循环1. The first
                // line that begins with the marker ends the search, so nested blocks need labels
                // that differ.
                const std::string marker = key_of("结束" + st.substr(0, colon));
                int count = line_count();
                int j = i;
                while (j < count && !starts_with(trim_controls(cx_table.cx[n].lines[j]), marker)) {
                    ++j;
                }
                if (j == count) return fail_run(n, count, is_if ? kErrIfNoEnd : kErrLoopNoEnd);
                i = j + 1;
            } else if (starts_with(st, "结束判断")) {
                ++i;
            } else if (starts_with(st, "结束循环")) {
                // Back to the head: the stored text, neither stripped nor trimmed, is compared.
                const std::string key = key_of(st.substr(4));
                // The key is this line without 结束, 4 bytes in GBK: 结束循环1 goes back to the line
                // beginning with 循环1, whose condition is then evaluated again.
                int k = i;
                while (k >= 0 && !starts_with(cx_table.cx[n].lines[k], key)) --k;
                i = std::max(k, 0);
            } else if (starts_with(st, "//") || starts_with(st, "注释")) {
                ++i;
            } else if (starts_with(st, "播放声音")) {
                // Leaves without fail_run, so err_code keeps its earlier value although the result
                // is 0.
                if (file_name.empty()) {
                    show_message("请先保存当前的实验。");
                    return 0;
                }
                std::string name;
                // Four characters of two bytes and the "(" put the argument at byte 9; for the
                // two-character statements it is byte 5.
                if (!argument(st, 9, name)) return fail_run(n, i, kErrAssignment);
                if (services) services->play_sound(folder_with_separator(file_name) + name);
                ++i;
            } else if (starts_with(st, "打开")) {
                std::string target;
                if (!argument(st, 5, target)) return fail_run(n, i, kErrAssignment);
                // Decided before services is looked at, so a refused target ends the run in a
                // headless run too.
                OpenDecision d = decide_open(file_name, target);
                if (d.kind == OpenKind::kRefused) return fail_run(n, i, kErrOpenRefused);
                if (services) {
                    if (d.kind == OpenKind::kExperiment) {
                        services->open_experiment(d.target);
                    } else {
                        services->open_target(d.target);
                    }
                }
                ++i;
            } else if (starts_with(st, "简单发声")) {
                if (services) services->beep();
                ++i;
            } else if (starts_with(st, "暂停")) {
                pause_req = 1;
                ++i;
            } else if (starts_with(st, "停止")) {
                // When the call returns, this run goes on with the next line; 停止 does not end it.
                if (services) services->stop();
                ++i;
            } else if (starts_with(st, "重新运行")) {
                if (services) services->run();
                ++i;
            } else if (starts_with(st, "退出")) {
                if (services) services->exit_program();
                ++i;
            } else if (starts_with(st, "赋值") || starts_with(st, "读值")) {
                std::string ref;
                if (!argument(st, 5, ref)) return fail_run(n, i, kErrAssignment);
                // The results are dropped: a reference that does not resolve changes nothing and
                // the run goes on.
                if (starts_with(st, "赋值")) {
                    write_obj_bl(ref);
                } else {
                    read_obj_bl(ref);
                }
                ++i;
            } else if (st.empty()) {
                ++i;
            } else {
                if (!exec_assignment(st)) return fail_run(n, i, kErrAssignment);
                ++i;
            }
        } catch (...) {
            // An exception thrown while a line executes, from services too, becomes an error of
            // that line and does not leave run_cx.
            return fail_run(n, i, kErrException);
        }
    }
    return 1;
}
