// The windows the page editor opens from its dialogs: the format tool window and the
// special-symbol table. Until those dialogs exist no window is made (null).
#include "hypertext/format_target.h"
#include "hypertext/htedit.h"

namespace hypertext {

CWnd* create_format_toolbar(CHTEdit*) { return nullptr; }

CWnd* create_symbol_dialog(CHTEdit*) { return nullptr; }

FormatToolbar* format_toolbar_of(CWnd* pWnd) { return dynamic_cast<FormatToolbar*>(pWnd); }

}  // namespace hypertext
