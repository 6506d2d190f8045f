// EPackId: the shop's offers and packs (PackIapData::EPackId of the shop). The value names form
// the stored keys of the "offer shown" flags ("pack_iap_" + name, ResData::SetPackShow), so
// names and numbers never change.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/utils/enum_utils.h"

// The numbers are explicit, so moving a line changes nothing, while inserting a value must not
// shift the others. A new pack takes the next free number, 32, and also needs a row in the name
// table below.
enum class EPackId : int32_t {
    // None sits at -1 because 0 is already a real pack: a zero-initialised EPackId means VipPack,
    // not None.
    None = -1,
    VipPack = 0,
    Description = 1,
    RemoveAd = 2,
    Gem300 = 3,
    Gem660 = 4,
    Gem1080 = 5,
    Gem2730 = 6,
    Gem8400 = 7,
    StarterPack = 8,
    // Variants of one pack are not numbered side by side (VipPack 0, VipPack2 9, VipPack3 16), so
    // none can be computed from another.
    VipPack2 = 9,
    Subscription = 10,
    RemoveAdDiscount = 11,
    BoxSpecial = 12,
    GemSale = 13,
    FirstTimeIAP = 14,
    BoxSpecialNew = 15,
    VipPack3 = 16,
    Gold1 = 17,
    Gold2 = 18,
    Gold3 = 19,
    Gold4 = 20,
    SamsaraPack = 21,
    // The combos are one unbroken run, number = 21 + n, so Combo4 is 25.
    Combo1 = 22,
    Combo2 = 23,
    Combo3 = 24,
    Combo4 = 25,
    Combo5 = 26,
    Combo6 = 27,
    Combo7 = 28,
    Combo8 = 29,
    Combo9 = 30,
    Combo10 = 31,
};

template <>
struct Tolm::Utils::EnumNames<EPackId> {
    // The compiler does not check this table against the enum. If GetName finds no name for a
    // value, its "offer shown" key is built from digits instead, and adding the row later would
    // move that flag to a new key.
    static constexpr std::pair<EPackId, std::string_view> entries[] = {
        {EPackId::None, "None"},
        {EPackId::VipPack, "VipPack"},
        {EPackId::Description, "Description"},
        {EPackId::RemoveAd, "RemoveAd"},
        {EPackId::Gem300, "Gem300"},
        {EPackId::Gem660, "Gem660"},
        {EPackId::Gem1080, "Gem1080"},
        {EPackId::Gem2730, "Gem2730"},
        {EPackId::Gem8400, "Gem8400"},
        {EPackId::StarterPack, "StarterPack"},
        {EPackId::VipPack2, "VipPack2"},
        {EPackId::Subscription, "Subscription"},
        {EPackId::RemoveAdDiscount, "RemoveAdDiscount"},
        {EPackId::BoxSpecial, "BoxSpecial"},
        {EPackId::GemSale, "GemSale"},
        {EPackId::FirstTimeIAP, "FirstTimeIAP"},
        {EPackId::BoxSpecialNew, "BoxSpecialNew"},
        {EPackId::VipPack3, "VipPack3"},
        {EPackId::Gold1, "Gold1"},
        {EPackId::Gold2, "Gold2"},
        {EPackId::Gold3, "Gold3"},
        {EPackId::Gold4, "Gold4"},
        {EPackId::SamsaraPack, "SamsaraPack"},
        {EPackId::Combo1, "Combo1"},
        {EPackId::Combo2, "Combo2"},
        {EPackId::Combo3, "Combo3"},
        {EPackId::Combo4, "Combo4"},
        {EPackId::Combo5, "Combo5"},
        {EPackId::Combo6, "Combo6"},
        {EPackId::Combo7, "Combo7"},
        {EPackId::Combo8, "Combo8"},
        {EPackId::Combo9, "Combo9"},
        {EPackId::Combo10, "Combo10"},
    };
};
