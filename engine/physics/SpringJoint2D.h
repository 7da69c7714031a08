#pragma once

#include "engine/physics/Joint2D.h"

namespace Engine {

/// Pulls the two anchors towards `Distance` apart like a spring.
class SpringJoint2D : public Clonable<SpringJoint2D, Joint2D> {
public:
    SpringJoint2D() = default;

    /// Rest length in units; with AutoConfigureDistance (the default) the length when built.
    float Distance() const { return _distance; }
    void SetDistance(float distance);
    bool AutoConfigureDistance() const { return _autoConfigureDistance; }
    void SetAutoConfigureDistance(bool value);
    /// Oscillations per second; 0 makes a rigid rod.
    float Frequency() const { return _frequency; }
    void SetFrequency(float hertz);
    /// 0 bounces forever, 1 stops without overshoot.
    float DampingRatio() const { return _dampingRatio; }
    void SetDampingRatio(float ratio);

protected:
    b2Joint* Build(const BuildContext& context) override;

private:
    float _distance = 1.0f;
    bool _autoConfigureDistance = true;
    float _frequency = 1.0f;
    float _dampingRatio = 0.0f;

    VORN_SCENE_FIELDS(_distance, _autoConfigureDistance, _frequency, _dampingRatio)
};

}  // namespace Engine
