#include <gtest/gtest.h>

#include <memory>

#include "platform/mfc/afx.h"

namespace mfc_object_test {

using namespace platform::mfc;

class CShape : public CObject {
    DECLARE_SERIAL(CShape)
};
class CPolygonShape : public CShape {
    DECLARE_SERIAL(CPolygonShape)
};
class CSquareShape : public CPolygonShape {
    DECLARE_SERIAL(CSquareShape)
};
// Known by its record, not creatable.
class CAbstractShape : public CShape {
    DECLARE_DYNAMIC(CAbstractShape)
};

IMPLEMENT_SERIAL(CShape, CObject, 1)
IMPLEMENT_SERIAL(CPolygonShape, CShape, 1)
IMPLEMENT_SERIAL(CSquareShape, CPolygonShape, 1)
IMPLEMENT_DYNAMIC(CAbstractShape, CShape)

namespace {

TEST(RuntimeClass, RecordsNameSizeSchemaAndBase) {
    const CRuntimeClass* c = RUNTIME_CLASS(CSquareShape);
    EXPECT_STREQ(c->m_lpszClassName, "CSquareShape");
    EXPECT_EQ(c->m_nObjectSize, static_cast<int>(sizeof(CSquareShape)));
    EXPECT_EQ(c->m_wSchema, 1u);
    EXPECT_EQ(c->m_pBaseClass, RUNTIME_CLASS(CPolygonShape));
    EXPECT_EQ(RUNTIME_CLASS(CAbstractShape)->m_wSchema, 0xFFFFu);
    EXPECT_EQ(RUNTIME_CLASS(CAbstractShape)->CreateObject(), nullptr);
}

TEST(RuntimeClass, IsKindOfFollowsTheBases) {
    CSquareShape square;
    CPolygonShape polygon;
    struct Case {
        const CObject* object;
        const CRuntimeClass* of;
        bool kind;
    } const cases[] = {
        {&square, RUNTIME_CLASS(CSquareShape), true},
        {&square, RUNTIME_CLASS(CPolygonShape), true},
        {&square, RUNTIME_CLASS(CShape), true},
        {&square, RUNTIME_CLASS(CObject), true},
        {&polygon, RUNTIME_CLASS(CSquareShape), false},
        {&polygon, RUNTIME_CLASS(CShape), true},
        {&square, RUNTIME_CLASS(CAbstractShape), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.object->IsKindOf(c.of) != 0, c.kind) << c.of->m_lpszClassName;
    }
    EXPECT_TRUE(square.IsSerializable());
}

TEST(RuntimeClass, ModulesJoinAndLeaveTheRegistry) {
    EXPECT_EQ(CRuntimeClass::FromName("CSquareShape"), nullptr);
    AfxRegisterClasses("shapes", {RUNTIME_CLASS(CShape), RUNTIME_CLASS(CPolygonShape)});
    AfxRegisterClasses("shapes", {RUNTIME_CLASS(CSquareShape)});
    EXPECT_EQ(CRuntimeClass::FromName("CSquareShape"), RUNTIME_CLASS(CSquareShape));

    std::unique_ptr<CObject> made(CRuntimeClass::CreateObject("CSquareShape"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(CSquareShape));
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CShape)));
    // Names compare as bytes.
    EXPECT_EQ(CRuntimeClass::FromName("csquareshape"), nullptr);

    AfxUnregisterClasses("shapes");
    EXPECT_EQ(CRuntimeClass::FromName("CSquareShape"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CShape"), nullptr);
}

TEST(RuntimeClass, LibraryClassesAreAlwaysKnown) {
    for (const char* name : {"CObArray", "CObList", "CStringArray", "CWordArray", "CDWordArray"}) {
        EXPECT_NE(CRuntimeClass::FromName(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace mfc_object_test
