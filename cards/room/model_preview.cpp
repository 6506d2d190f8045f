/*
 * Brings a model into view in one of two ways: UpdateShowModel switches it on at once, ShowModel
 * lets it grow from nothing after a delay. OnShowUp is a separate show that puts up a temporary
 * copy of prefShow and swaps it for the model at the end. The delayed steps hold a Ref and do
 * nothing if the component has gone.
 */
#include "cards/room/model_preview.h"

#include "cards/internal/card_screen_calls.h"
#include "platform/templates.h"
#include "platform/tween/transform_tweens.h"

void ModelPreview::ShowModel() {
    if (modelVfx) modelVfx->gameObject().SetActive(false);
    if (!model) return;
    model->gameObject().SetActive(true);
    // Read before the scale is zeroed, as the tween must grow back to it. The model is at full
    // size 1.3 seconds after the call: 0.8 of delay and 0.5 of growth.
    const platform::Vector3 scale = model->LocalScale();
    model->SetLocalScale({0, 0, 0});
    if (VFXShowUp) VFXShowUp->Play();
    InvokeRealtime("ShowUp", kShowUpDelay, [self = platform::Ref<ModelPreview>(this), scale] {
        if (!self || !self->model) return;
        platform::Tweens::Scale(*self->model, scale, kShowUpSeconds).SetEase(platform::Ease::OutBack);
        cards_internal::PlayOneShot("card_epic_appear");
    });
}

void ModelPreview::UpdateShowModel() {
    if (modelVfx) modelVfx->gameObject().SetActive(false);
    if (model) model->gameObject().SetActive(true);
}

void ModelPreview::OnShowUp() {
    if (!prefShow) return;
    platform::GameObject* copy = platform::Instantiate(*prefShow, &transform());
    modelSpawn = copy;
    copy->transform().SetLocalScale({0, 0, 0});
    copy->SetActive(true);
    platform::Tweens::Scale(copy->transform(), 20.0f, 0.5f).SetEase(platform::Ease::OutBack);
    // The copy has grown after 0.5 seconds and stays until this runs.
    InvokeRealtime("ShowUpEnd", 3.8666666f, [self = platform::Ref<ModelPreview>(this)] {
        if (!self) return;
        if (self->model) self->model->gameObject().SetActive(true);
        if (self->modelSpawn) platform::Destroy(self->modelSpawn.Get());
    });
}

platform::Routine ModelPreview::DelayAction(float seconds, std::function<void()> action) {
    co_yield platform::WaitForSeconds{seconds};
    if (action) action();
}

void ModelPreview::RemapReferences(const platform::CloneMap& map) {
    map.Remap(model);
    map.Remap(modelVfx);
    map.Remap(VFXShowUp);
    map.Remap(prefShow);
    map.Remap(modelSpawn);
}
