/*
 * Recycles clones through a stack of references kept by the template. Each clone carries a link to
 * the prototype that made it; that link routes ReturnToPool to the right pool, and its absence
 * marks a template.
 */
#include "framework/patterns/prototype.h"

#include "platform/log.h"
#include "platform/templates.h"
#include "platform/transform.h"
#include "platform/ui/rect_transform.h"

namespace Tolm {

void Prototype::Start() {
    // Clones have their link by now and stay visible; only the template hides.
    if (isOriginalPrototype()) gameObject().SetActive(false);
}

platform::GameObject& Prototype::HandOut() {
    while (!_instancePool.empty()) {
        platform::Ref<Prototype> last = _instancePool.back();
        _instancePool.pop_back();
        // A pooled instance may have been destroyed meanwhile; its reference is then empty and the
        // next one is tried.
        if (!last) continue;
        last->gameObject().SetActive(true);
        return last->gameObject();
    }
    platform::Transform& mine = transform();
    platform::GameObject* clone = platform::Instantiate(gameObject(), mine.Parent());
    platform::Transform& theirs = clone->transform();
    auto* fromRect = dynamic_cast<platform::ui::RectTransform*>(&mine);
    auto* toRect = dynamic_cast<platform::ui::RectTransform*>(&theirs);
    // Anchors, pivot and size exist only on UI rectangles, so they are copied when both sides are
    // one.
    if (fromRect && toRect) {
        toRect->SetAnchorMin(fromRect->AnchorMin());
        toRect->SetAnchorMax(fromRect->AnchorMax());
        toRect->SetPivot(fromRect->Pivot());
        toRect->SetSizeDelta(fromRect->SizeDelta());
    }
    theirs.SetLocalPosition(mine.LocalPosition());
    theirs.SetLocalRotation(mine.LocalRotation());
    theirs.SetLocalScale(mine.LocalScale());
    // Replaces the link copied from this component, which is empty on a template. It has to be set
    // before the clone's Start, or the clone would take itself for a template and hide.
    if (auto* instance = clone->GetComponent<Prototype>()) instance->_originalPrototype = this;
    // The template is normally inactive, so the clone is switched on explicitly, once it is placed
    // and linked.
    clone->SetActive(true);
    return *clone;
}

// An object without a link has no pool to go to: it is reported and destroyed, which also applies
// to a template calling this on itself.
void Prototype::ReturnToPool() {
    if (!isOriginalPrototype()) {
        _originalPrototype->AddToPool(this);
        return;
    }
    platform::Log::Error("Can't return to pool because the original prototype doesn't exist. Is this prototype the original?");
    platform::Destroy(&gameObject());
}

void Prototype::AddToPool(Prototype* instancePrototype) {
    if (!instancePrototype) return;
    if (!isOriginalPrototype())
        platform::Log::Error("Adding " + instancePrototype->gameObject().Name() + " to prototype pool of " + gameObject().Name() +
                             " but this appears to be an instance itself?");
    instancePrototype->gameObject().SetActive(false);
    _instancePool.emplace_back(instancePrototype);
    // Listeners run last, when the instance is already inactive and in the pool.
    instancePrototype->OnReturnToPool.Invoke();
}

void Prototype::OnDestroy() {
    for (platform::Ref<Prototype>& pooled : _instancePool)
        if (pooled) platform::Destroy(pooled.Get());
    _instancePool.clear();
}

}  // namespace Tolm
