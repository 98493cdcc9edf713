// Conditions, comparisons, assignments and expressions of the event programs. Arithmetic is
// single precision and rounded after every step, as stored experiments expect.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "kinemo/programs/program_core.h"
#include "kinemo/world/number_text.h"
#include "platform/text/gbk.h"

namespace {

constexpr std::size_t kLineBytes = 99;   // a condition comes from one program line
constexpr std::size_t kExprBytes = 999;  // the substitution buffer
constexpr const char* kHe = "和";        // and
constexpr const char* kHuo = "或";       // or

constexpr int kPow = 157;

struct FunctionName {
    const char* name;
    int code;
};

// The order in which a node's text is tested: the first prefix that matches wins.
constexpr FunctionName kNodeFunctions[] = {
    {"cos", 150},    {"acos", 160}, {"arccos", 160}, {"sin", 151},  {"asin", 161},
    {"arcsin", 161}, {"tan", 162},  {"tg", 162},     {"atan", 163}, {"arctan", 163},
    {"signum", 164}, {"fd", 164},   {"exp", 152},    {"fabs", 153}, {"abs", 153},
    {"log10", 155},  {"log", 154},  {"sqrt", 156},   {"pow", kPow},
};

// Names the substitution passes over; "pd" is no function, so an expression using it fails
// later in the folding.
constexpr const char* kScanFunctions[] = {
    "cos",    "acos", "arccos", "sin", "asin", "arcsin", "tan", "tg",    "atan", "arctan",
    "signum", "fd",   "pd",     "exp", "fabs", "abs",    "log", "log10", "sqrt", "pow",
};

bool starts_at(std::string_view s, std::size_t pos, std::string_view key) {
    return s.size() - pos >= key.size() && s.compare(pos, key.size(), key) == 0;
}

// Removes one pair of parentheses when the first "(" closes at the last character.
void remove_outer_parens(std::string& s) {
    if (s.size() < 2 || s.front() != '(' || s.back() != ')') return;
    int depth = 1;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        if (s[i] == ')' && --depth == 0) {
            // In "(a)+(b)" the first parenthesis already closes at index 2, so the text stays
            // whole; stripping its ends would leave "a)+(b".
            if (i == s.size() - 1) s = s.substr(1, s.size() - 2);
            return;
        }
    }
}

enum Join { kNone, kAnd, kOr };

// 和 or 或 starting at pos, stepping whole GBK characters so that no byte pair straddling two
// characters is taken for one.
Join join_at(std::string_view s, std::size_t pos) {
    if (platform::text::gbk_char_len(s, pos) != 2) return kNone;
    if (starts_at(s, pos, kHe)) return kAnd;
    if (starts_at(s, pos, kHuo)) return kOr;
    return kNone;
}

bool has_join(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); i = platform::text::gbk_next(s, i)) {
        if (join_at(s, i) != kNone) return true;
    }
    return false;
}

bool is_scan_passed(char c) {
    return (c >= '0' && c <= '9') || std::strchr("><=,.+-*/() ", c) != nullptr;
}

// Every character here is also passed by is_scan_passed, so a name cut out by eval_expression is
// never empty.
bool ends_name(char c) { return std::strchr("><=,+-*/() ", c) != nullptr; }

// The first match in table order wins: "log10(" gives 3 for "log", and the scan then passes the
// digits "10".
std::size_t scan_function_len(std::string_view s, std::size_t pos) {
    for (const char* name : kScanFunctions) {
        if (starts_at(s, pos, name)) return std::strlen(name);
    }
    return 0;
}

// A term's value as single precision; a magnitude beyond single precision is a fault.
bool term_value(const char* text, float& out) {
    auto v = read_number(text);
    if (!v) return false;
    out = static_cast<float>(*v);
    return std::isfinite(out);
}

// Replaces the argument s by the function's result, worked in double and rounded to float, with
// angles in radians. False means an argument outside the domain or a result that is not finite.
bool apply_function(int code, float& s) {
    double x = s;
    double r = 0;
    switch (code) {
        case 150:
            r = std::cos(x);
            break;
        case 151:
            r = std::sin(x);
            break;
        case 152:
            r = std::exp(x);
            break;
        case 153:
            r = std::fabs(x);
            break;
        case 154:
            if (x <= 0) return false;
            r = std::log(x);
            break;
        case 155:
            if (x <= 0) return false;
            r = std::log10(x);
            break;
        case 156:
            if (x <= 0) return false;  // sqrt(0) fails too
            r = std::sqrt(x);
            break;
        case 160:
            if (std::fabs(x) > 1) return false;
            r = std::acos(x);
            break;
        case 161:
            if (std::fabs(x) > 1) return false;
            r = std::asin(x);
            break;
        case 162:
            r = std::tan(x);
            break;
        case 163:
            r = std::atan(x);
            break;
        case 164:
            r = x > 0 ? 1 : (x < 0 ? -1 : 0);
            break;
        default:
            return true;  // + - * / and the first argument of pow
    }
    s = static_cast<float>(r);
    return std::isfinite(s);
}

// s is the running value of the group and v the next term. Dividing by zero gives infinity or NaN,
// which the last test turns into a failure.
bool apply_operator(int op, float& s, float v) {
    switch (op) {
        case '+':
            s = s + v;
            break;
        case '-':
            s = s - v;
            break;
        case '*':
            s = s * v;
            break;
        case '/':
            s = s / v;
            break;
        case kPow: {
            // 2.00005 truncates to 2, differs by 0.00005 and is taken as 2, so a negative base
            // still has a real result. 1.99999 truncates to 1 and stays as it is.
            double n = std::trunc(static_cast<double>(v));
            double e = std::fabs(v - n) < 0.0001 ? n : static_cast<double>(v);
            s = static_cast<float>(std::pow(static_cast<double>(s), e));
            break;
        }
        default:
            return false;
    }
    return std::isfinite(s);
}

}  // namespace

bool ProgramCore::is_number_text(const std::string& text) { return read_number(text).has_value(); }

// Gives 1 for true, 0 for false and -1 for a fault. Text is cut at the joins outside parentheses
// and each piece comes back here, which resolves the inner ones.
int ProgramCore::eval_condition(const std::string& text) {
    std::string s = text.substr(0, kLineBytes);
    remove_outer_parens(s);
    if (!has_join(s)) return eval_comparison(s);

    struct Piece {
        std::string text;
        Join next;
    };
    std::vector<Piece> pieces;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); i = platform::text::gbk_next(s, i)) {
        if (s[i] == '(') ++depth;
        if (s[i] == ')') --depth;
        Join j = depth == 0 ? join_at(s, i) : kNone;
        if (j != kNone) {
            pieces.push_back({s.substr(start, i - start), j});
            start = i + 2;
        }
    }
    // No 和 or 或 at depth 0: the one piece is the text itself. It is taken again while that
    // takes off another pair; within a pair that does not enclose the whole it would recurse
    // for ever, so it is read as one comparison.
    if (pieces.empty()) return s.size() < text.size() ? eval_condition(s) : eval_comparison(s);
    pieces.push_back({s.substr(start), kNone});

    // Starting from 1 with a pending 和 makes the first piece's result the running value. Joins
    // then bind from left to right with no precedence: pieces giving 1, 0, 0 joined by 或 and then
    // 和 run 1, 1, 0.
    int acc = 1;
    Join pending = kAnd;
    for (const Piece& p : pieces) {
        int r = eval_condition(p.text);
        // There is no short circuit: a later piece is evaluated even when the outcome is settled,
        // so a fault in it still makes the whole condition -1.
        if (r == -1) return -1;
        acc = pending == kAnd ? (acc == 1 && r == 1) : (acc == 1 || r == 1);
        pending = p.next;
    }
    return acc;
}

int ProgramCore::eval_comparison(const std::string& text) {
    std::string s = text.substr(0, kLineBytes);
    remove_outer_parens(s);
    std::size_t at = std::string::npos;
    std::size_t len = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // Two-character operators are tried first; otherwise ">=" would be taken as ">" and leave
        // the "=" at the head of the right side.
        if ((c == '>' || c == '<' || c == '!') && i + 1 < s.size() && s[i + 1] == '=') {
            at = i, len = 2;
            break;
        }
        if (c == '>' || c == '<' || c == '=') {
            at = i, len = 1;
            break;
        }
    }
    if (at == std::string::npos) return -1;
    float l = 0, r = 0;
    if (!eval_expression(s.substr(0, at), l) || !eval_expression(s.substr(at + len), r)) {
        return -1;
    }
    std::string_view op(s.data() + at, len);
    bool yes = false;
    if (op == ">") yes = l > r;
    if (op == "<") yes = l < r;
    // Equality has a tolerance of 0.01 while != compares exactly, so for 1.005 and 1 both hold.
    if (op == "=") yes = std::fabs(l - r) < 0.01f;
    if (op == ">=") yes = l >= r;
    if (op == "<=") yes = l <= r;
    if (op == "!=") yes = l != r;
    return yes ? 1 : 0;
}

// Reads zx_work.stmt and leaves the parts in zx_work for exec_assignment. The first "=" is the
// cut, and the name goes to find_bl exactly as written, spaces included.
bool ProgramCore::split_assignment() {
    const std::string& stmt = zx_work.stmt;
    std::size_t eq = stmt.find('=');
    if (eq == std::string::npos) return false;
    zx_work.target_name = stmt.substr(0, eq);
    zx_work.expr = stmt.substr(eq + 1);
    zx_work.target = find_bl(zx_work.target_name);
    return zx_work.target != -1;
}

bool ProgramCore::exec_assignment(const std::string& stmt) {
    zx_work.stmt = stmt;
    if (!split_assignment()) return false;
    float v = 0;
    if (!eval_expression(zx_work.expr, v)) return false;
    // Stored last, so "x=x+1" reads the old x and a failed expression leaves the variable
    // unchanged.
    bl_table.bl[zx_work.target].value = long_number_text(static_cast<double>(v));
    return true;
}

// Puts the values of variables in place of their names in a copy of the text, then hands it to
// eval_node_table. With a at 2 and b at -5, "a*b" becomes "2*(0-5)".
bool ProgramCore::eval_expression(const std::string& text, float& result) {
    if (text.size() > kExprBytes) return false;
    std::string buf = text;
    std::size_t pos = 0;
    while (pos < buf.size()) {
        if (is_scan_passed(buf[pos])) {
            ++pos;
            continue;
        }
        if (std::size_t n = scan_function_len(buf, pos)) {
            pos += n;
            continue;
        }
        std::size_t end = pos;
        while (end < buf.size() && !ends_name(buf[end])) ++end;
        int idx = find_bl(buf.substr(pos, end - pos));
        if (idx < 0) return false;
        const std::string& value = bl_table.bl[idx].value;
        auto v = read_number(value);
        std::string rep;
        if (!v || std::fabs(*v) <= 0.0001) {
            rep = "0";
        } else if (*v < 0) {
            // The parentheses keep the minus from being cut as a subtraction: "3*-5" would split
            // into "3*" and "5", while "3*(0-5)" splits at the "*".
            rep = "(0" + value + ")";
        } else {
            rep = value;
        }
        buf.replace(pos, end - pos, rep);
        // A value that does not fit, or one that keeps naming variables, ends here.
        if (buf.size() > kExprBytes) return false;
        // Steps over one character of the replacement; the rest is scanned too, so letters inside
        // a value are looked up in turn.
        pos += 1;
    }
    return eval_node_table(buf, result);
}

// Node 0 holds the whole text. split_node appends children at the end, so the loop bound grows
// while it runs, and a child always has a higher index than its parent; eval_node_table depends on
// that.
bool ProgramCore::build_node_table(const std::string& text) {
    if (text.size() >= static_cast<std::size_t>(kNodeText)) return false;
    std::memcpy(expr_nodes.node[0].text, text.c_str(), text.size() + 1);
    expr_nodes.node_count = 1;
    expr_nodes.group_count = 1;
    for (int i = 0; i < expr_nodes.node_count; ++i) {
        if (!split_node(i)) return false;
    }
    return true;
}

// Cuts node i at its loosest operators and appends the pieces as one new group whose parent is i.
// False means a full table or a malformed pow.
bool ProgramCore::split_node(int i) {
    std::string s = expr_nodes.node[i].text;
    remove_outer_parens(s);

    auto append = [&](const std::string& piece, int op) {
        if (expr_nodes.node_count >= kMaxNodes) return false;
        ExprNode& node = expr_nodes.node[expr_nodes.node_count++];
        node.parent = i;
        node.group = expr_nodes.group_count - 1;
        node.op = op;
        std::memcpy(node.text, piece.c_str(), piece.size() + 1);  // a piece of a node fits
        return true;
    };
    auto cut_at = [&](char a, char b, int first_op) -> int {
        int depth = 0;
        std::vector<std::size_t> cuts;
        for (std::size_t k = 0; k < s.size(); ++k) {
            if (s[k] == '(') ++depth;
            if (s[k] == ')') --depth;
            if (depth == 0 && (s[k] == a || s[k] == b)) cuts.push_back(k);
        }
        if (cuts.empty()) return 0;
        ++expr_nodes.group_count;
        std::size_t start = 0;
        // Each piece carries the operator in front of it. "8-3-2" becomes 8 with +, 3 with - and 2
        // with -, folded from the left to 3. A leading sign leaves an empty first piece.
        int op = first_op;
        for (std::size_t k : cuts) {
            if (!append(s.substr(start, k - start), op)) return -1;
            op = s[k];
            start = k + 1;
        }
        return append(s.substr(start), op) ? 1 : -1;
    };

    // Additive operators are cut before multiplicative ones because deeper nodes are folded
    // earlier, which gives * and / their precedence.
    if (int r = cut_at('+', '-', '+')) return r > 0;
    if (int r = cut_at('*', '/', '*')) return r > 0;
    for (const FunctionName& f : kNodeFunctions) {
        std::size_t n = std::strlen(f.name);
        if (!starts_at(s, 0, f.name)) continue;
        ++expr_nodes.group_count;
        if (f.code == kPow) {
            // The first comma after the name ends the first argument: "pow(2,3)" has it at index
            // 5, giving "2" and "3" without the closing parenthesis.
            std::size_t comma = s.find(',', n);
            if (comma == std::string::npos || comma + 1 > s.size() - 1) return false;
            std::size_t from = std::min(n + 1, comma);
            return append(s.substr(from, comma - from), kPow) &&
                   append(s.substr(comma + 1, s.size() - 1 - (comma + 1)), kPow);
        }
        std::string arg = s.size() > n + 1 ? s.substr(n + 1) : std::string();
        if (!arg.empty()) arg.pop_back();
        return append(arg, f.code);
    }
    return true;  // a leaf: its text is a number
}

// Folds the table from its last group back to node 0. For "1+2*3" group 1 holds "1" and "2*3",
// group 2 holds "2" and "3"; group 2 gives 6, which replaces "2*3", and group 1 then gives 7 in
// node 0.
bool ProgramCore::eval_node_table(const std::string& text, float& result) {
    if (!build_node_table(text)) return false;
    ExprNode* node = expr_nodes.node;
    int j = expr_nodes.node_count - 1;
    while (j > 0) {
        int group = node[j].group;
        while (node[j].group == group) --j;  // node 0 is group 0, every piece 1 or more
        int first = j + 1;
        float s = 0;
        // An empty first term stands for 0, which lets "-5" be worked out as 0-5.
        if (node[first].text[0] != '\0' && !term_value(node[first].text, s)) return false;
        // For + - * / and pow the first term passes unchanged and the loop below folds in the
        // rest.
        if (!apply_function(node[first].op, s)) return false;
        for (int k = first + 1; k < expr_nodes.node_count && node[k].group == group; ++k) {
            float v = 0;
            if (!term_value(node[k].text, v)) {
                show_message(node[k].text);
                return false;
            }
            if (!apply_operator(node[k].op, s, v)) return false;
        }
        // The result becomes the parent's text, read as a term when the parent's group is reached.
        // Fifteen digits exceed the nine a float needs.
        std::snprintf(node[node[first].parent].text, kNodeText, "%.15g", static_cast<double>(s));
    }
    return term_value(node[0].text, result);
}
