// SawTrap: a saw that shuttles across the runner's track between two edges and spins (SawRoute
// holds the rule). Each leg waits delayTime, then lasts 1 / movementSpeed s.
#pragma once

#include <vector>

#include "minigames/runner/saw_route.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/transform.h"
#include "platform/tween/tween.h"

class SawTrap : public platform::Component {
public:
    // ---- scene data ----
    platform::Ref<platform::Transform> sawObject;
    std::vector<platform::Ref<platform::Transform>> edges;
    float rotationSpeed = 360.0f;
    float delayTime = 0.0f;
    float movementSpeed = 1.0f;

    // ---- state ----
    SawRoute route;

    SawTrap() = default;
    SawTrap(const SawTrap& other) = default;

    int currentEdge() const { return route.currentEdge; }
    bool edgeBool() const { return route.edgeBool; }

    // Placed at a random edge, then on its way.
    void Awake() override;
    void Update() override;
    void MoveToEdge();
    void ChangeDestination();

    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Tween leg_;
};
