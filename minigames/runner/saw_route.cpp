/*
 * Switches a saw's target between edges 0 and 1 and sets its spin direction to match.
 */
#include "minigames/runner/saw_route.h"

SawRoute SawRoute::StartAt(int32_t startEdge) {
    SawRoute route;
    route.currentEdge = startEdge == 0 ? 1 : 0;
    return route;
}

void SawRoute::ChangeDestination() {
    // Must be read before the flip: leaving edge 1 gives true, a positive spin.
    edgeBool = currentEdge != 0;
    currentEdge = currentEdge != 0 ? 0 : 1;
}

float SawRoute::Spin(float deltaTime, float rotationSpeed) const {
    const float degrees = deltaTime * rotationSpeed;
    return edgeBool ? degrees : -degrees;
}
