/*
 * Checks that a handle tells three states apart: unset, set to a live object, and set to an object
 * that has been destroyed. The one test makes its handles around an immediate destroy, then reads
 * them through Handle<Object> from a table.
 */
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "engine/core/Handle.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"

using namespace Engine;

namespace {

class HandleTest : public RuntimeFixture {};

class Part : public Component {};

}  // namespace

TEST_F(HandleTest, IsSetTellsADestroyedObjectFromAnUnsetHandle) {
    SceneObject& kept = SceneObject::Create("kept");
    SceneObject& gone = SceneObject::Create("gone");
    Part& part = gone.AddComponent<Part>();
    Handle<SceneObject> live(&kept), destroyed(&gone);
    Handle<Part> destroyedPart(&part);
    DestroyImmediate(&gone);
    // The source object no longer exists here, so the conversion has to keep the set state without
    // it; otherwise the last table row would read as unset.
    Handle<Component> destroyedAsBase = destroyedPart;  // converted after the object went

    struct Case {
        const char* name;
        Handle<Object> handle;
        bool isSet, isAlive;
    };
    const Case cases[] = {
        {"default", Handle<Object>(), false, false},
        {"nullptr", nullptr, false, false},
        {"null pointer", static_cast<const Object*>(nullptr), false, false},
        {"live", live, true, true},
        {"destroyed", destroyed, true, false},
        {"destroyed, converted to a base", destroyedAsBase, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.handle.IsSet(), c.isSet) << c.name;
        EXPECT_EQ(c.handle.IsAlive(), c.isAlive) << c.name;
        EXPECT_EQ(c.handle == nullptr, !c.isAlive) << c.name << ": a destroyed object still equals null";
    }
}
