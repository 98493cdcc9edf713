#include "platform/mfc/object.h"

#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

#include "platform/mfc/collections.h"

namespace platform::mfc {

namespace {

struct Registry {
    std::shared_mutex mutex;
    std::vector<std::pair<std::string, CRuntimeClass*>> classes;  // in registration order
};

Registry& registry() {
    static Registry r;
    return r;
}

// The class library's own serializable classes, found before any module's.
CRuntimeClass* const kLibraryClasses[] = {
    RUNTIME_CLASS(CObArray),   RUNTIME_CLASS(CObList),     RUNTIME_CLASS(CStringArray),
    RUNTIME_CLASS(CWordArray), RUNTIME_CLASS(CDWordArray), RUNTIME_CLASS(CUIntArray),
    RUNTIME_CLASS(CByteArray),
};

}  // namespace

CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF,
                                       nullptr, nullptr};

CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

void CObject::Serialize(CArchive&) {}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass) {
        if (c == base) return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(const char* name) {
    if (!name) return nullptr;
    for (CRuntimeClass* c : kLibraryClasses) {
        if (std::strcmp(c->m_lpszClassName, name) == 0) return c;
    }
    Registry& r = registry();
    std::shared_lock lock(r.mutex);
    for (const auto& [module, c] : r.classes) {
        if (std::strcmp(c->m_lpszClassName, name) == 0) return c;
    }
    return nullptr;
}

CObject* CRuntimeClass::CreateObject(const char* name) {
    const CRuntimeClass* c = FromName(name);
    return c ? c->CreateObject() : nullptr;
}

void AfxRegisterClasses(const std::string& module, std::initializer_list<CRuntimeClass*> classes) {
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    for (CRuntimeClass* c : classes) {
        if (c) r.classes.emplace_back(module, c);
    }
}

void AfxUnregisterClasses(const std::string& module) {
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    std::erase_if(r.classes, [&](const auto& entry) { return entry.first == module; });
}

}  // namespace platform::mfc
