// FxShopPreview: decoration of the shop's display: shows one of its preview models at a time and
// switches to a random one (possibly the same) every 10 to 20 s of game time, the first time on
// its first frame.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"

class FxShopPreview : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> _modelsPreview;
    float timeRandomNextModel = 0;

    void Update() override;
    void RandomNextModel();
    void RemapReferences(const platform::CloneMap& map) override {
        for (auto& model : _modelsPreview) map.Remap(model);
    }
};
