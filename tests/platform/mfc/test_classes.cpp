#include "tests/platform/mfc/test_classes.h"

#include <mutex>

namespace mfc_test {

IMPLEMENT_SERIAL(CNode, CObject, 1)
IMPLEMENT_SERIAL(CTiny, CObject, 1)
IMPLEMENT_SERIAL(CVersioned, CObject, VERSIONABLE_SCHEMA | 2)

void CNode::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << value << link;
    } else {
        ar >> value >> link;
    }
}

void CVersioned::Serialize(CArchive& ar) {
    if (ar.IsLoading()) schema_read = ar.GetObjectSchema();
}

void register_test_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        AfxRegisterClasses("mfc-tests",
                           {RUNTIME_CLASS(CNode), RUNTIME_CLASS(CTiny), RUNTIME_CLASS(CVersioned)});
    });
}

}  // namespace mfc_test
