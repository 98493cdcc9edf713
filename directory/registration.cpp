// The library's registration entry points: the control and its property page go into the
// in-process component registry under their class ids and ProgIDs, and come out again.
#include "directory/directory_api.h"
#include "directory/directory_ctrl.h"
#include "directory/directory_ppg.h"
#include "directory/resource_ids.h"
#include "platform/com/registry.h"

namespace {

namespace com = platform::com;
// Carried in each ClassInfo and passed again on unregistering, so both entry points must name the
// same module.
constexpr const char* kModule = "directory";

com::ClassInfo control_class() {
    com::ClassInfo c;
    c.clsid = directory::kControlClassID;
    c.prog_id = directory::kControlProgID;
    c.type_name = "Directory Control";
    c.module = kModule;
    c.kind = com::ClassKind::kControl;
    // Registering hands over just this recipe; a control is built when the factory is called, a
    // new one per call.
    c.factory = [] { return std::make_unique<directory::CDirectoryCtrl>(); };
    return c;
}

com::ClassInfo page_class() {
    com::ClassInfo c;
    c.clsid = directory::kPropPageClassID;
    c.prog_id = directory::kPropPageProgID;
    c.type_name = "Directory Property Page";
    c.module = kModule;
    c.kind = com::ClassKind::kPropertyPage;
    c.factory = [] { return std::make_unique<directory::CDirectoryPropPage>(); };
    return c;
}

}  // namespace

extern "C" long DllRegisterServer() {
    // The || stops at the first refusal: if the control is turned down, the page is not tried.
    if (!com::register_class(control_class()) || !com::register_class(page_class()))
        return com::SELFREG_E_CLASS;
    return com::S_OK;
}

extern "C" long DllUnregisterServer() {
    // Both results are taken before they are combined, so a failure on the control does not keep
    // the page from being removed.
    const bool control = com::unregister_class(directory::kControlClassID, kModule);
    const bool page = com::unregister_class(directory::kPropPageClassID, kModule);
    return control && page ? com::S_OK : com::SELFREG_E_CLASS;
}
