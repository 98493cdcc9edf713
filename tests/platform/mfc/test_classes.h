#pragma once
// Small serializable classes for the tests, registered as the module "mfc-tests".

#include "platform/mfc/afx.h"

namespace mfc_test {

using namespace platform::mfc;

// A value and a link it does not own.
class CNode : public CObject {
    DECLARE_SERIAL(CNode)
public:
    CNode() = default;
    explicit CNode(int v, CNode* l = nullptr) : value(v), link(l) {}
    void Serialize(CArchive& ar) override;

    int value = 0;
    CNode* link = nullptr;
};

// No fields: the smallest record.
class CTiny : public CObject {
    DECLARE_SERIAL(CTiny)
};

// Takes any stored schema and keeps the one it was read with.
class CVersioned : public CObject {
    DECLARE_SERIAL(CVersioned)
public:
    void Serialize(CArchive& ar) override;
    UINT schema_read = 0;
};

// Registers the classes above once.
void register_test_classes();

// The bytes a store writes.
template <typename Fn>
std::vector<BYTE> stored(Fn&& fn) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        fn(ar);
        ar.Close();
    }
    return file.Detach();
}

}  // namespace mfc_test
