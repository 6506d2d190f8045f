/*
 * Counts down by frame time and, at zero, swaps the shown model and draws the next wait.
 */
#include "cards/room/fx_shop_preview.h"

#include "platform/engine.h"
#include "platform/time.h"

void FxShopPreview::Update() {
    timeRandomNextModel -= platform::Time::DeltaTime();
    if (timeRandomNextModel > 0) return;
    RandomNextModel();
    timeRandomNextModel = platform::Engine::Current().Random().Range(10.0f, 20.0f);
}

void FxShopPreview::RandomNextModel() {
    if (_modelsPreview.empty()) return;
    for (const auto& model : _modelsPreview) {
        if (model) model->SetActive(false);
    }
    // The index relies on the integer Range leaving out its upper end: 3 models give 0, 1 or 2.
    const int pick = platform::Engine::Current().Random().Range(0, static_cast<int>(_modelsPreview.size()));
    if (const auto& model = _modelsPreview[static_cast<std::size_t>(pick)]) model->SetActive(true);
}
