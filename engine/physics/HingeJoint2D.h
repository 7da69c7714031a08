#pragma once

#include "engine/physics/Joint2D.h"

namespace Engine {

/// Lets the two bodies turn freely about the shared anchor point.
class HingeJoint2D : public Clonable<HingeJoint2D, Joint2D> {
public:
    HingeJoint2D() = default;

protected:
    b2Joint* Build(const BuildContext& context) override;

    VORN_SCENE_FIELDS()
};

}  // namespace Engine
