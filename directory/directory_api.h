#pragma once
// The interface of the directory library: the registration entry points, the component ids
// and the control and property page classes a host uses.

#if defined(DIRECTORY_BUILD)
#define DIRECTORY_API __attribute__((visibility("default")))
#else
#define DIRECTORY_API
#endif

namespace directory {

inline constexpr const char* kControlProgID = "DIRECTORY.DirectoryCtrl.1";
inline constexpr const char* kControlClassID = "{F9E3D1D9-6716-11D3-A106-000021ECBBEB}";
inline constexpr const char* kPropPageProgID = "DIRECTORY.DirectoryPropPage.1";
inline constexpr const char* kPropPageClassID = "{F9E3D1DA-6716-11D3-A106-000021ECBBEB}";
inline constexpr const char* kTypeLibID = "{F9E3D1D6-6716-11D3-A106-000021ECBBEB}";
inline constexpr long kMiscStatus = 0xA0191;

}  // namespace directory

// Adds the control and its property page to the component registry (S_OK), or answers
// SELFREG_E_CLASS when another module holds their names.
extern "C" DIRECTORY_API long DllRegisterServer();
// Removes them again (S_OK), or SELFREG_E_CLASS when they were not registered by this module.
extern "C" DIRECTORY_API long DllUnregisterServer();
