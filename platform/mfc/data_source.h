#pragma once
// COleDataSource: what a drag out of a window carries. The text goes as plain text (the old
// CF_TEXT) and, for a path, also as a URI list, so file managers take it as a file. The drag
// itself runs through the desktop (QDrag on the window's widget); tests put a runner of
// their own in its place.

#include <functional>
#include <string>

#include "platform/mfc/afx_types.h"

namespace platform::mfc {

using DROPEFFECT = DWORD;
constexpr DROPEFFECT DROPEFFECT_NONE = 0;
constexpr DROPEFFECT DROPEFFECT_COPY = 1;
constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
constexpr DROPEFFECT DROPEFFECT_LINK = 4;

class COleDataSource {
public:
    // The text as GBK; it crosses to the desktop as Unicode.
    void CacheText(const std::string& gbk) { m_text = gbk; }
    // A local file's path (GBK, POSIX form) as a file:// URI besides the text.
    void CacheFilePath(const std::string& gbk_path) { m_path = gbk_path; }
    const std::string& text() const { return m_text; }
    const std::string& file_path() const { return m_path; }
    // The file:// URI of the cached path ("" without one), percent-encoded.
    std::string uri_list() const;

    // Runs the drag from the window; the effect the drop took.
    DROPEFFECT DoDragDrop(HWND hWndSource, DROPEFFECT dwEffects = DROPEFFECT_COPY |
                                                                  DROPEFFECT_MOVE |
                                                                  DROPEFFECT_LINK);

    using DragRunner =
        std::function<DROPEFFECT(const COleDataSource&, HWND hWndSource, DROPEFFECT allowed)>;
    // Replaces the desktop drag (null puts it back); answers the previous runner.
    static DragRunner set_drag_runner(DragRunner runner);

private:
    std::string m_text;
    std::string m_path;
};

}  // namespace platform::mfc
