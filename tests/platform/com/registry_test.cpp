/*
 * Registers small test classes and checks how they are looked up, created, refused and removed.
 * The registry outlives a single test, so each test unregisters what it added, and the count in
 * the second test depends on that.
 */
#include "platform/com/registry.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::com;

// The value is not read here; the type exists so that a cast can prove which factory ran.
struct Thing : Unknown {
    int value = 7;
};

ClassInfo thing(const std::string& clsid, const std::string& prog_id, const std::string& module) {
    ClassInfo c;
    c.clsid = clsid;
    c.prog_id = prog_id;
    c.module = module;
    c.factory = [] { return std::make_unique<Thing>(); };
    return c;
}

TEST(ComRegistry, CreatesByProgIdOrClassIdUntilUnregistered) {
    ASSERT_TRUE(register_class(thing("{AAAA-1}", "Test.Thing.1", "a")));
    EXPECT_EQ(CLSIDFromProgID("test.thing.1"), "{AAAA-1}");
    std::unique_ptr<Unknown> made;
    EXPECT_EQ(CoCreateInstance("Test.Thing.1", made), S_OK);
    ASSERT_NE(dynamic_cast<Thing*>(made.get()), nullptr);
    EXPECT_EQ(CoCreateInstance("{aaaa-1}", made), S_OK);
    // Removal needs the module that registered the class, so "other" is refused and the class
    // stays.
    EXPECT_FALSE(unregister_class("{AAAA-1}", "other"));
    EXPECT_TRUE(unregister_class("{AAAA-1}", "a"));
    EXPECT_EQ(CoCreateInstance("Test.Thing.1", made), REGDB_E_CLASSNOTREG);
    // The pointer still held the object from the previous creation, so this shows that a failed
    // call clears it.
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(CLSIDFromProgID("Test.Thing.1"), "");
}

TEST(ComRegistry, AnotherModuleCannotTakeARegisteredName) {
    ASSERT_TRUE(register_class(thing("{BBBB-1}", "Test.Other.1", "a")));
    // Either a taken program name or a taken class id is enough to refuse a different module.
    EXPECT_FALSE(register_class(thing("{BBBB-2}", "Test.Other.1", "b")));
    EXPECT_FALSE(register_class(thing("{BBBB-1}", "Test.Else.1", "b")));
    EXPECT_TRUE(register_class(thing("{BBBB-1}", "Test.Other.1", "a")));  // again: replaced
    EXPECT_EQ(registered_classes().size(), 1u);
    ClassInfo broken = thing("{CCCC-1}", "Test.Broken.1", "a");
    // A factory that yields null gives E_FAIL, distinct from the code for an unregistered class.
    broken.factory = [] { return std::unique_ptr<Unknown>(); };
    ASSERT_TRUE(register_class(broken));
    std::unique_ptr<Unknown> made;
    EXPECT_EQ(CoCreateInstance("Test.Broken.1", made), E_FAIL);
    unregister_class("{BBBB-1}", "a");
    unregister_class("{CCCC-1}", "a");
    EXPECT_TRUE(registered_classes().empty());
}

}  // namespace
