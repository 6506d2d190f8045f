// SawRoute: the shuttle of a runner saw between its two edges, over plain values. A saw placed at
// edge 0 first travels to edge 1, one placed at any other edge first to edge 0; at the end of each
// leg it turns round. It spins in the positive sense on legs towards edge 0 and in the negative
// sense on legs towards edge 1, except that the first leg always spins negative (the spin sense
// is only taken at the end of a leg).
//
//   SawRoute route = SawRoute::StartAt(random.Range(0, edges));
//   tween to edge route.currentEdge ... at its end: route.ChangeDestination();
#pragma once

#include <cstdint>

struct SawRoute {
    int32_t currentEdge = 0;  // the edge the saw travels to
    bool edgeBool = false;    // spin sense: true positive

    // The route of a saw placed at `startEdge`.
    static SawRoute StartAt(int32_t startEdge);
    // At the end of a leg: the spin sense from the edge reached, and the other edge next.
    void ChangeDestination();
    // Degrees turned about the saw's z axis in `deltaTime` at `rotationSpeed`.
    float Spin(float deltaTime, float rotationSpeed) const;
};
