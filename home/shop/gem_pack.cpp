/*
 * Keeps one stored flag and shows one of two tiles by it.
 */
#include "home/shop/gem_pack.h"

#include "platform/prefs.h"

bool GemPack::isBuyGemPack() { return platform::Prefs::GetInt(kKeyIsBuyGemPack, 0) == 1; }
void GemPack::SetIsBuyGemPack(bool taken) { platform::Prefs::SetInt(kKeyIsBuyGemPack, taken ? 1 : 0); }

// SetIsBuyGemPack only stores the flag, so Init must follow it before the tiles swap.
void GemPack::Init() {
    const bool taken = isBuyGemPack();
    if (_freeGemPack) _freeGemPack->SetActive(!taken);
    if (_paidGemPack) _paidGemPack->SetActive(taken);
}

void GemPack::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_freeGemPack);
    map.Remap(_paidGemPack);
}
