// ENotifyType: the countdown badge kinds; a kind's name forms its stored keys ("notify_Spin").
#pragma once

#include <string_view>

enum class ENotifyType { Spin = 0, Daily = 1, FirstIAP = 2, GemSale = 3, AdsDiscount = 4, GiftBox = 5, Noel = 6, DailyLogin = 7, Gacha = 8 };

// The kind's name as written in stored keys; empty outside the enumeration.
constexpr std::string_view ToString(ENotifyType type) {
    switch (type) {
        case ENotifyType::Spin: return "Spin";
        case ENotifyType::Daily: return "Daily";
        case ENotifyType::FirstIAP: return "FirstIAP";
        case ENotifyType::GemSale: return "GemSale";
        case ENotifyType::AdsDiscount: return "AdsDiscount";
        case ENotifyType::GiftBox: return "GiftBox";
        case ENotifyType::Noel: return "Noel";
        case ENotifyType::DailyLogin: return "DailyLogin";
        case ENotifyType::Gacha: return "Gacha";
    }
    return {};
}
