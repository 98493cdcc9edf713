#pragma once
// The root class and run-time class records: names, sizes, schemas and creation by name.
//
// Classes join the by-name registry explicitly: each module (the program, each library)
// registers its serializable classes when it starts and withdraws them when it is unloaded,
// so a record never outlives the module that holds it. The class library's own serializable
// classes are always there.

#include <initializer_list>
#include <string>

#include "platform/mfc/afx_types.h"

namespace platform::mfc {

class CArchive;
class CObject;

// Dumps are not made; the type exists for the signatures that name it.
class CDumpContext {};

// A schema with this bit accepts any stored schema; GetObjectSchema tells which one it was.
constexpr UINT VERSIONABLE_SCHEMA = 0x80000000u;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;  // 0xFFFF: not serializable
    CObject* (*m_pfnCreateObject)();
    CRuntimeClass* m_pBaseClass;

    // Null when the class cannot be created dynamically.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;

    // The registered class of that name (exact bytes); null when none is.
    static CRuntimeClass* FromName(const char* name);
    static CObject* CreateObject(const char* name);
};

// Adds a module's classes to the registry, under the module's name; a second call with the
// same module adds to its list. Any thread.
void AfxRegisterClasses(const std::string& module, std::initializer_list<CRuntimeClass*> classes);
// Withdraws every class the module registered.
void AfxUnregisterClasses(const std::string& module);

class CObject {
public:
    static CRuntimeClass classCObject;

    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const {}
    virtual void Dump(CDumpContext&) const {}

    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    BOOL IsSerializable() const;

protected:
    CObject() = default;

public:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

}  // namespace platform::mfc

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                          \
public:                                                      \
    static ::platform::mfc::CRuntimeClass class##class_name; \
    ::platform::mfc::CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static ::platform::mfc::CObject* CreateObject();

#define DECLARE_SERIAL(class_name) \
    DECLARE_DYNCREATE(class_name)  \
    friend ::platform::mfc::CArchive& operator>>(::platform::mfc::CArchive& ar, class_name*& pOb);

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create) \
    ::platform::mfc::CRuntimeClass class_name::class##class_name = {        \
        #class_name, static_cast<int>(sizeof(class_name)), schema, create,  \
        RUNTIME_CLASS(base_class_name)};                                    \
    ::platform::mfc::CRuntimeClass* class_name::GetRuntimeClass() const {   \
        return RUNTIME_CLASS(class_name);                                   \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                            \
    ::platform::mfc::CObject* class_name::CreateObject() { return new class_name; } \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                               \
    ::platform::mfc::CObject* class_name::CreateObject() { return new class_name; }          \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)   \
    ::platform::mfc::CArchive& operator>>(::platform::mfc::CArchive& ar, class_name*& pOb) { \
        pOb = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));            \
        return ar;                                                                           \
    }
