// CWordAnalyzer::CodeGeneration in HTML form.
#include <cstdio>

#include "hypertext/generator_internal.h"
#include "hypertext/markup_chars.h"
#include "platform/base/letter_case.h"

using namespace hypertext::markup;

namespace hypertext::gen {

namespace {

// State of one generation: the run's font tags, used again at each of its line breaks, and
// the choice questions met so far. One generation runs at a time on a thread.
struct HtmlState {
    // Both font strings are filled by font_tags and read by html_append through g_state; they
    // outlast the element and the generation until the next text run replaces them.
    std::string font_open;
    std::string font_close;
    // Stays in force after a choice element until the next one: while it is above 0, the checks
    // that follow become radio buttons.
    int last_choice_options = 0;
    int choices = 0;
};

// html_append has no state parameter and reads this object directly, so write_html must hand the
// same object to write_element, or line breaks would get the wrong font tags.
thread_local HtmlState g_state;

// Attribute values and texts go out with every markup character of HTML replaced.
void append_attr(std::string& out, std::string_view value) {
    // Going byte by byte cannot hit half of a two-byte character: GBK trail bytes start at 0x40,
    // above the five characters replaced here.
    for (const char c : value) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
}

// Run text: the same with spaces kept as spaces; a two-byte character goes out whole.
void append_entities(std::string& out, std::string_view text) {
    // CR and LF pass through unchanged, which html_append relies on to find the line breaks
    // afterwards.
    std::size_t p = 0;
    while (p < text.size()) {
        const std::size_t len = char_len(text, p);
        const char c = text[p];
        if (len == 2) {
            out.append(text.substr(p, 2));
        } else if (c == ' ') {
            out += "&nbsp;";
        } else if (c == '\'') {
            // An apostrophe needs no entity outside an attribute value, so it bypasses
            // append_attr.
            out += c;
        } else {
            append_attr(out, text.substr(p, 1));
        }
        p += len;
    }
}

// Upper bounds are inclusive: 12 points give size 2, 13 give 3, and anything above 36 gives 7.
int html_size(int points) {
    if (points <= 8) return 1;
    if (points <= 12) return 2;
    if (points <= 18) return 3;
    if (points <= 24) return 4;
    if (points <= 36) return 5;
    return 7;
}

void font_tags(const CLink& link, HtmlState& s) {
    char color[16];
    // The mask limits each part to two hex digits, so the result is 7 characters and fits the
    // buffer; 255, 128, 0 gives "#ff8000".
    std::snprintf(color, sizeof color, "#%.2x%.2x%.2x", link.m_Color[0].nValue & 0xFF,
                  link.m_Color[1].nValue & 0xFF, link.m_Color[2].nValue & 0xFF);
    s.font_open = "<Font Face=\"";
    append_attr(s.font_open, link.m_Font[0].strText);
    s.font_open += "\" Size=\"";
    append_int(s.font_open, html_size(link.m_Font[1].nValue));
    s.font_open += "\" Color=\"";
    s.font_open += color;
    s.font_open += "\">";
    const bool italic = link.m_Font[2].nValue == 1;
    const bool bold = link.m_Font[3].nValue == 1;
    const bool underline = link.m_Font[4].nValue == 1;
    if (italic) s.font_open += "<I>";
    if (bold) s.font_open += "<B>";
    if (underline) s.font_open += "<U>";
    // The string still holds the previous run's tags. The closing order mirrors the opening one so
    // that the tags nest.
    s.font_close.clear();
    if (underline) s.font_close += "</U>";
    if (bold) s.font_close += "</B>";
    if (italic) s.font_close += "</I>";
    s.font_close += "</Font>";
}

// Leaves the anchor open; the caller closes it after the linked content.
void anchor(std::string& out, std::string_view href, std::string_view suffix, bool blank) {
    out += "<a Href=\"";
    append_attr(out, href);
    append_attr(out, suffix);
    out += blank ? "\" target=_blank>" : "\">";
}

void img(std::string& out, std::string_view src, int width, int height, std::string_view alt) {
    out += "<Img SRC=\"";
    append_attr(out, src);
    out += "\" width=\"";
    append_int(out, width);
    out += "\" height=\"";
    append_int(out, height);
    out += "\" alt=\"";
    append_attr(out, alt);
    out += "\">";
}

void write_element(const CLink& link, std::string& out, HtmlState& s) {
    const LINKVALUE* p = link.m_Param;
    switch (link.m_nKind) {
        case kLinkText: {
            // html_hot_link writes the opening anchor as a side effect, or writes nothing and
            // returns false, so hot also decides whether a closing tag is due.
            const bool hot = link.m_HotLink[0].nValue != kNoHotLink && html_hot_link(link, out);
            font_tags(link, s);
            out += s.font_open;
            std::string text;
            // Entities come first: the other way round, the tags that html_append inserts at line
            // breaks would be escaped as text.
            append_entities(text, p[0].strText);
            html_append(text, out);
            out += s.font_close;
            if (hot) out += "</a>";
            break;
        }
        case kLinkImage: {
            const bool hot = link.m_HotLink[0].nValue != kNoHotLink && html_hot_link(link, out);
            const ElementObjectHooks& hooks = element_object_hooks();
            int width = 0, height = 0;
            // Without a loaded picture or an installed size hook the image is left out, yet an
            // anchor opened around it is still closed.
            if (link.m_pPicture && hooks.picture_size &&
                hooks.picture_size(link.m_pPicture, &width, &height)) {
                // A percentage, widened so that the product is not computed in int: width 300 at
                // 50 gives 150.
                const long long scale = p[2].nValue;
                img(out, p[0].strText, static_cast<int>(width * scale / 100),
                    static_cast<int>(height * scale / 100), p[0].strText);
            }
            if (hot) out += "</a>";
            break;
        }
        case kLinkFormula: {
            std::string src = platform::base::fold_case(p[0].strText);
            // The name is cut at the first ".fml": "sum.fml" becomes "sum.gif", and a name without
            // it just gains ".gif".
            const std::size_t fml = src.find(".fml");
            if (fml != std::string::npos) src.resize(fml);
            src += ".gif";
            const long long scale = p[1].nValue;
            img(out, src, static_cast<int>(scale * p[2].nValue / 100),
                static_cast<int>(scale * p[3].nValue / 100), p[0].strText);
            break;
        }
        case kLinkEdit:
            out += "<input type=\"text\" name=\"";
            append_attr(out, p[2].strText);
            out += "\" size=\"";
            append_int(out, p[0].nValue / 8);
            out += "\">";
            break;
        case kLinkCheck:
            // Checks after the second choice share the name "radioButton2", so the browser lets
            // one of them be selected at a time.
            if (s.last_choice_options > 0) {
                out += "<input type=\"radio\" name=\"radioButton";
                append_int(out, s.choices);
                out += "\" value=\"radiobutton\">";
            } else {
                out += "<input type=\"checkbox\" name=\"checkbox\" value=\"checkbox\">";
            }
            break;
        case kLinkChoice:
            s.last_choice_options = p[1].nValue;
            ++s.choices;
            break;
        default:
            break;
    }
}

}  // namespace

bool html_hot_link(const CLink& link, std::string& out) {
    const LINKVALUE* a = link.m_HotLink;
    switch (a[0].nValue) {
        case 0:
            anchor(out, a[1].strText, ".htm", false);
            return true;
        case 1:
            // The target's index depends on the code: it follows four numbers here and two for
            // code 2, matching the shapes in markup_hot_link.
            anchor(out, a[5].strText, ".htm", true);
            return true;
        case 2:
            anchor(out, a[3].strText, ".htm", true);
            return true;
        case 3: {
            std::string href = "javascript:changeSubPage(";
            append_int(href, a[1].nValue);
            href += ',';
            href += a[2].strText;
            href += ".htm)";
            anchor(out, href, "", false);
            return true;
        }
        case 5:
            anchor(out, a[1].strText, ".htm", true);
            return true;
        case 20:
            anchor(out, "window.close()", "", false);
            return true;
        case 23:
        case 30:
            anchor(out, a[1].strText, "", false);
            return true;
        case 31:
            anchor(out, "parent.history.back()", "", false);
            return true;
        // Nothing has been written at this point, so the caller must not add a closing tag.
        default:
            return false;
    }
}

// Expects text that is already HTML, since nothing is escaped here.
void html_append(std::string_view text, std::string& out) {
    const HtmlState& s = g_state;
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t next = 0;
        const std::size_t q = find_line_break(text, p, next);
        if (q == std::string_view::npos) {
            out.append(text.substr(p));
            return;
        }
        out.append(text.substr(p, q - p));
        // The font tags are closed before the new paragraph and opened again inside it, so the
        // part after the break keeps the run's look.
        out += s.font_close;
        out += "\n<p>";
        out += s.font_open;
        p = next;
    }
}

void write_html(CMyList& list, std::string& out) {
    HtmlState& s = g_state;
    // Restarting the count makes radio group names depend on this list alone. The font tags need
    // no reset, as each text run sets them first.
    s.last_choice_options = 0;
    s.choices = 0;
    for (CLink* link = list.m_pHead->m_pNext; link; link = link->m_pNext) {
        write_element(*link, out, s);
    }
}

}  // namespace hypertext::gen
