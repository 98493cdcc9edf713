#pragma once
// The in-process component registry that stands in for COM's class registration: class ids
// and ProgIDs mapped to factories. A library's DllRegisterServer adds its classes here and
// DllUnregisterServer removes them; a host creates an object by ProgID or class id.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::com {

using HRESULT = long;
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005L);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154L);
constexpr HRESULT SELFREG_E_TYPELIB = static_cast<HRESULT>(0x80040200L);
constexpr HRESULT SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201L);

// Every object the registry makes derives from this.
class Unknown {
public:
    virtual ~Unknown() = default;
};

using Factory = std::function<std::unique_ptr<Unknown>()>;

enum class ClassKind { kControl, kPropertyPage };

struct ClassInfo {
    std::string clsid;    // "{F9E3D1D9-6716-11D3-A106-000021ECBBEB}", compared without case
    std::string prog_id;  // "DIRECTORY.DirectoryCtrl.1", compared without case
    std::string type_name;
    std::string module;  // the library that registered it
    ClassKind kind = ClassKind::kControl;
    Factory factory;
};

// Adds a class; false when its class id or ProgID is taken by another module's class (the
// same module may register again, replacing its entry).
bool register_class(ClassInfo info);
// Removes a module's class by class id; false when the module has no such class.
bool unregister_class(const std::string& clsid, const std::string& module);

// The class id of a ProgID; "" when none is registered.
std::string CLSIDFromProgID(const std::string& prog_id);
bool is_registered(const std::string& clsid_or_prog_id);
const ClassInfo* find_class(const std::string& clsid_or_prog_id);

// Makes an object of the class (by class id or ProgID). REGDB_E_CLASSNOTREG when none is
// registered, E_FAIL when the factory makes nothing.
HRESULT CoCreateInstance(const std::string& clsid_or_prog_id, std::unique_ptr<Unknown>& out);

std::vector<ClassInfo> registered_classes();

}  // namespace platform::com
