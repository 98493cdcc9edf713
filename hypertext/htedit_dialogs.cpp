// The windows the page editor opens from its dialogs: the format tool window and the
// special-symbol table. Until those dialogs exist no window is made (null).
#include "hypertext/htedit.h"

namespace hypertext {

CWnd* create_format_toolbar(CHTEdit*) { return nullptr; }

CWnd* create_symbol_dialog(CHTEdit*) { return nullptr; }

}  // namespace hypertext
