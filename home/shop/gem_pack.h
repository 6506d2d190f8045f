// GemPack: the one-time free card pack of the shop and the regular gem-priced tile that takes its
// place once it has been taken (stored "isBuyGemPack" = 1, also read by the home tutorials).
// Init runs whenever it becomes active and after the free pack is taken.
#pragma once

#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"

class GemPack : public platform::Component {
public:
    static constexpr const char* kKeyIsBuyGemPack = "isBuyGemPack";

    platform::Ref<platform::GameObject> _freeGemPack;
    platform::Ref<platform::GameObject> _paidGemPack;

    static bool isBuyGemPack();
    static void SetIsBuyGemPack(bool taken);

    // The free tile while the free pack is not taken, else the regular one.
    void Init();

    void OnEnable() override { Init(); }
    void RemapReferences(const platform::CloneMap& map) override;
};
