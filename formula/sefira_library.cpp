// The shared library Sefira: the formula object, the editor's windows and the shared controls
// the library exports. At start-up the formula classes join the class library's registry, so
// a host can read formula files; the editor's resources register when first needed.
#include "formula/classes.h"
#include "formula/sefira_api.h"

namespace {

__attribute__((constructor)) void sefira_attach() { formula::register_formula_classes(); }

}  // namespace
