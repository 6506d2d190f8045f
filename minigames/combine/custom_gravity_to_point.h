// CustomGravityToPoint: a component of the combine scene that would pull a body toward a point;
// its start and physics step are empty, so it has no effect.
#pragma once

#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/math/vector3.h"
#include "platform/object.h"
#include "platform/physics/rigidbody.h"

class CustomGravityToPoint : public platform::Component {
public:
    platform::Ref<platform::Rigidbody> rb;
    float multiplier = 1.0f;
    platform::Vector3 gravityDirection{0.0f, -9.81f, 0.0f};

    void Start() override {}
    void FixedUpdate() override {}
    void RemapReferences(const platform::CloneMap& map) override { map.Remap(rb); }
};
