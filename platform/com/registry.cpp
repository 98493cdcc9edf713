/*
 * Maps class ids and ProgIDs to factories in one table guarded by g_lock. The public functions
 * take the lock themselves; table and lookup do not, and run with it held. The mutex is not
 * recursive, so code that holds it must not call a public function here.
 */
#include "platform/com/registry.h"

#include <algorithm>
#include <mutex>

#include "platform/base/letter_case.h"

namespace platform::com {

namespace {

std::mutex g_lock;
// Built at first use, so a class registered during static initialisation finds the table ready.
std::vector<ClassInfo>& table() {
    static std::vector<ClassInfo> classes;
    return classes;
}

bool same(const std::string& a, const std::string& b) {
    return platform::base::compare_no_case(a, b) == 0;
}

// The entry named by class id or ProgID; null when none. The lock is held.
ClassInfo* lookup(const std::string& key) {
    // Braces are optional on either side: the key "{A}" finds class id "A", and the key "A" finds
    // "{A}".
    for (ClassInfo& c : table())
        if (same(c.clsid, key) || same(c.prog_id, key) || same("{" + c.clsid + "}", key) ||
            same(c.clsid, "{" + key + "}"))
            return &c;
    return nullptr;
}

}  // namespace

bool register_class(ClassInfo info) {
    std::lock_guard lock(g_lock);
    for (ClassInfo& c : table()) {
        const bool clash = same(c.clsid, info.clsid) || same(c.prog_id, info.prog_id);
        if (!clash) continue;
        // No early exit for the same module: the class id and the ProgID may clash with two
        // different entries, and the later one may be another module's.
        if (!same(c.module, info.module)) return false;
    }
    auto& t = table();
    t.erase(std::remove_if(t.begin(), t.end(),
                           [&](const ClassInfo& c) { return same(c.clsid, info.clsid); }),
            t.end());
    t.push_back(std::move(info));
    return true;
}

bool unregister_class(const std::string& clsid, const std::string& module) {
    std::lock_guard lock(g_lock);
    auto& t = table();
    const auto it = std::find_if(t.begin(), t.end(), [&](const ClassInfo& c) {
        return same(c.clsid, clsid) && same(c.module, module);
    });
    if (it == t.end()) return false;
    t.erase(it);
    return true;
}

std::string CLSIDFromProgID(const std::string& prog_id) {
    std::lock_guard lock(g_lock);
    for (const ClassInfo& c : table())
        if (same(c.prog_id, prog_id)) return c.clsid;
    return {};
}

bool is_registered(const std::string& key) {
    std::lock_guard lock(g_lock);
    return lookup(key) != nullptr;
}

const ClassInfo* find_class(const std::string& key) {
    std::lock_guard lock(g_lock);
    return lookup(key);
}

HRESULT CoCreateInstance(const std::string& key, std::unique_ptr<Unknown>& out) {
    out.reset();
    Factory factory;
    {
        std::lock_guard lock(g_lock);
        const ClassInfo* c = lookup(key);
        if (c == nullptr) return REGDB_E_CLASSNOTREG;
        // Copied so that the factory runs after the lock is released; one that called the registry
        // would otherwise deadlock.
        factory = c->factory;
    }
    // Calling an empty std::function would throw; the test turns it into E_FAIL.
    out = factory ? factory() : nullptr;
    return out ? S_OK : E_FAIL;
}

std::vector<ClassInfo> registered_classes() {
    std::lock_guard lock(g_lock);
    return table();
}

}  // namespace platform::com
