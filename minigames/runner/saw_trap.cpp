/*
 * Drives a saw between edges as a chain of tweens: the end of one leg turns the route round and
 * starts the next. Update spins the saw separately, reading its sense from that same route. Awake
 * seeds the route at a random edge, and a missing saw or target edge stops the chain from starting
 * a leg.
 */
#include "minigames/runner/saw_trap.h"

#include "platform/engine.h"
#include "platform/time.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"

void SawTrap::Awake() {
    if (!sawObject || edges.size() < 2) return;
    const int start = platform::Engine::Current().Random().Range(0, static_cast<int>(edges.size()));
    if (edges[static_cast<size_t>(start)]) sawObject->SetPosition(edges[static_cast<size_t>(start)]->Position());
    route = SawRoute::StartAt(start);
    MoveToEdge();
}

void SawTrap::MoveToEdge() {
    const auto target = static_cast<size_t>(route.currentEdge);
    if (!sawObject || target >= edges.size() || !edges[target]) return;
    // Speed 2 gives 0.5 s whatever the distance; zero or less falls back to 1 s.
    const float seconds = movementSpeed > 0.0f ? 1.0f / movementSpeed : 1.0f;
    platform::Ref<SawTrap> self(this);
    leg_ = platform::Tweens::Move(*sawObject, edges[target]->Position(), seconds)
               .SetEase(platform::Ease::Linear)
               .SetDelay(delayTime)
               .OnComplete([self] {
                   if (!self) return;
                   // Turn first: MoveToEdge reads currentEdge.
                   self->ChangeDestination();
                   self->MoveToEdge();
               });
}

void SawTrap::ChangeDestination() { route.ChangeDestination(); }

void SawTrap::Update() {
    if (!sawObject) return;
    const float degrees = route.Spin(platform::Time::DeltaTime(), rotationSpeed);
    sawObject->SetLocalRotation(sawObject->LocalRotation() * platform::Quaternion::AngleAxis(degrees, platform::Vector3::forward));
}

void SawTrap::RemapReferences(const platform::CloneMap& map) {
    map.Remap(sawObject);
    for (auto& edge : edges) map.Remap(edge);
}
