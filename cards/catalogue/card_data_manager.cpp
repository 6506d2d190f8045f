// CardDataManager: construction, the catalogue, the card cache and the pictures.
#include "cards/catalogue/card_data_manager.h"

#include <string>

#include "cards/world/addressable_ctrl.h"

#include "cards/catalogue/card_portraits.h"
#include "cards/catalogue/card_stat_rule.h"
#include "cards/progress/data_manager.h"
#include "cards/catalogue/e_card_class.h"
#include "cards/catalogue/e_card_rarity.h"
#include "cards/catalogue/etype_attack.h"
#include "framework/utils/enum_utils.h"
#include "framework/utils/utilities.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

// Without a running engine there is no clock to seed from, so the generator starts from seed 0 and
// gives the same sequence on each run. This lets the component be constructed before or without an
// engine.
platform::SeededRandom MakeGenerator() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    return engine ? platform::SeededRandom::FromClock(engine->Clock()) : platform::SeededRandom(0);
}

// Returned by reference where there is no list to give, so it must outlive the calls; a local
// empty vector would dangle.
const std::vector<CardDataManager::CardPtr> kNoCards;

// The name and class below belong together: they yield the same address as kFallbackIconAddress,
// so change all three together.
constexpr const char* kFallbackNameID = "Earth_C_1";
constexpr int32_t kFallbackClass = static_cast<int32_t>(ECardClass::Earth);
constexpr int32_t kCacheRarityKeys = 7;  // keys 0..6; rarities use 0..5

template <class E>
std::string NameOf(int32_t value) {
    // A value without an enumerator becomes its number, so 42 gives "42" and the caller still gets
    // a usable piece of a name rather than an error.
    const auto name = Tolm::Utils::EnumUtils::GetName(static_cast<E>(value));
    return name ? *name : std::to_string(value);
}

// Sprite-library names of the picture tables a scene leaves empty.
std::vector<CardDataManager::SpritePtr> TableOf(const std::string& stem, int32_t count,
                                                std::string (*nameOf)(int32_t), const std::string& suffix = {}) {
    std::vector<CardDataManager::SpritePtr> table;
    table.reserve(static_cast<size_t>(count));
    // Entry i holds the picture for enum value i, which is what lets the getters use a rarity or
    // class directly as the index.
    for (int32_t i = 0; i < count; ++i) table.push_back(platform::ui::SpriteLibrary::Get(stem + nameOf(i) + suffix));
    return table;
}

// These wrappers give the three enums one plain function signature, so TableOf can take any of
// them as a pointer.
std::string RarityName(int32_t value) { return NameOf<ECardRarity>(value); }
std::string ClassName(int32_t value) { return NameOf<ECardClass>(value); }
std::string AttackName(int32_t value) { return NameOf<EtypeAttack>(value); }

}  // namespace

// Room for 128 cards is more than the 108 a loaded catalogue may hold, so filtering a draw does
// not have to grow the scratch list.
CardDataManager::CardDataManager() : random(MakeGenerator()) { _tempFilterList.reserve(128); }

DataManager& CardDataManager::Store() { return *DataManager::Instance(); }

// A missing catalogue reads as an empty one, which spares the lookups a null check. The reference
// points into the asset, so it must not be kept across a change of dataCardStatsSO.
const std::vector<CardDataManager::CardPtr>& CardDataManager::Catalogue() const {
    return dataCardStatsSO ? dataCardStatsSO->DataStatsBase : kNoCards;
}

void CardDataManager::Start() {
    // Portraits can be installed only from a catalogue that is already assigned, so
    // dataCardStatsSO has to be set before Start runs.
    if (dataCardStatsSO) CardPortraits::Install(*dataCardStatsSO);
    // Only warms up the asset loader with the fallback icon; nothing keeps the picture.
    StartRoutine(AddressableCtrl::LoadAsset<platform::ui::Sprite>(kFallbackIconAddress, nullptr));
}

void CardDataManager::OnDisable() { FailPendingIcons("no picture: the card service was switched off"); }

// If the service was switched off first, the list is already empty and this does nothing;
// otherwise the waiting loads end here.
void CardDataManager::OnDestroy() { FailPendingIcons("no picture: the card service ended before the icon was loaded"); }

void CardDataManager::FailPendingIcons(const std::string& reason) {
    // The load routines stop with the service's object, so nothing else would ever end these.
    std::vector<std::shared_ptr<IconLoad>> pending = std::move(_pendingIcons);
    // The list is emptied before a load is failed, so code that reacts by asking for another icon
    // adds to a fresh list and not to the one being walked.
    _pendingIcons.clear();
    for (const std::shared_ptr<IconLoad>& load : pending) {
        // A load whose picture has arrived can still be listed until its routine resumes; it keeps
        // its success.
        if (!load->operation.IsDone()) load->operation.Fail(reason);
    }
}

// ---- lookups ----

CardDataManager::CardPtr CardDataManager::GetCardDataByID(std::string_view id) const {
    // A plain scan in catalogue order that skips null records. Ids are compared as text, so "07"
    // does not find card "7".
    for (const CardPtr& card : Catalogue()) {
        if (card && card->ID == id) return card;
    }
    return nullptr;
}

CardDataManager::CardPtr CardDataManager::GetCardDataByNameID(std::string_view nameID) const {
    for (const CardPtr& card : Catalogue()) {
        if (card && card->NameID == nameID) return card;
    }
    return nullptr;
}

void CardDataManager::GetNameIDNClassCard(int32_t id, std::string& nameID, int32_t& cardClass) const {
    // Both outputs are set to the fallback first, so they hold a usable pair even when the id is
    // unknown.
    nameID = kFallbackNameID;
    cardClass = kFallbackClass;
    if (CardPtr card = GetCardDataByID(std::to_string(id))) {
        nameID = card->NameID;
        cardClass = card->Class;
    }
}

CardDataManager::CardPtr CardDataManager::GetDataStats(int32_t ID, int32_t CardRarity, int32_t star) const {
    // A fresh record, so the caller may change it without touching the shared catalogue card. An
    // unknown id also gives a record, with nothing filled in, so testing the result for null does
    // not reveal a missing card.
    auto stats = std::make_shared<CardDataSO>();
    CardPtr card = GetCardDataByID(std::to_string(ID));
    if (!card) return stats;
    stats->ID = std::to_string(ID);
    stats->NameID = card->NameID;
    stats->Class = card->Class;
    stats->NameCard = card->NameCard;
    stats->Description = card->Description;
    // ATK and HP are copied as the catalogue has them; the requested rarity and star are stored
    // beside them, not multiplied in.
    stats->ATK = card->ATK;
    stats->HP = card->HP;
    stats->TypeAttack = card->TypeAttack;
    stats->Rarity = CardRarity;
    stats->Star = star;
    stats->themeCard = 0;
    return stats;
}

CardDataManager::CardPtr CardDataManager::GetRandomCard() const {
    const std::vector<CardPtr>& catalogue = Catalogue();
    if (catalogue.empty()) {
        platform::Log::Error("CardDataManager: the card catalogue is empty; no card can be drawn");
        return nullptr;
    }
    // The size is passed as an upper bound that is itself not drawn: 108 cards give indexes 0 to
    // 107. The empty case has to be handled above, because it leaves no index to draw.
    const int index = platform::Engine::Current().Random().Range(0, static_cast<int>(catalogue.size()));
    return catalogue[static_cast<size_t>(index)];
}

// ---- cache ----

void CardDataManager::InitializeCardCache() {
    // Callers may call this before each use; after a successful build it returns at once. Cards
    // are grouped by their final rarity, so the upgrades in ListRarityStarCardUnpack as they stand
    // at build time decide where a card lands.
    if (_isCacheInitialized) return;
    // Starts from nothing, because the rarity lists are appended to and leftovers would appear
    // twice.
    _cardCache.clear();
    _cardsByRarityCache.clear();
    // Indexing the map creates an empty list for each key, so a known rarity without cards gives
    // an empty list and only a key outside 0..6 reaches the warning in GetAllCardWithRarityCache.
    for (int32_t key = 0; key < kCacheRarityKeys; ++key) _cardsByRarityCache[key];
    if (!dataCardStatsSO) {
        platform::Log::Error("CardDataManager: the card catalogue list (dataCardStatsSO.DataStatsBase) is missing");
        // The flag stays false, so the next call tries again; until then the lists made above are
        // empty.
        return;
    }
    for (const CardPtr& card : dataCardStatsSO->DataStatsBase) {
        // Null records are left out here, which lets the draws use cached cards without testing
        // them.
        if (!card) continue;
        _cardCache[card->ID] = card;  // a later record with the same id replaces an earlier one
        _cardsByRarityCache[card->GetRarityFinal(ListRarityStarCardUnpack)].push_back(card);
    }
    _isCacheInitialized = true;
    platform::Log::Info("Card Cache Initialized Successfully!");
}

const std::vector<CardDataManager::CardPtr>& CardDataManager::GetAllCardWithRarityCache(int32_t rarity) {
    InitializeCardCache();
    // Uses find rather than indexing, so asking for an unknown rarity does not add a key. The
    // reference stays good until the cache is cleared.
    auto it = _cardsByRarityCache.find(rarity);
    if (it == _cardsByRarityCache.end()) {
        platform::Log::Warning("No cards found for Rarity: " + std::to_string(rarity));
        return kNoCards;
    }
    return it->second;
}

std::vector<CardDataManager::CardPtr> CardDataManager::GetAllCardWithRarityBase(int32_t rarity) const {
    std::vector<CardPtr> cards;
    for (const CardPtr& card : Catalogue()) {
        // Works out the final rarity on each call, so it follows upgrades made after the cache was
        // built.
        if (card && card->GetRarityFinal(ListRarityStarCardUnpack) == rarity) cards.push_back(card);
    }
    return cards;
}

CardDataManager::CardPtr CardDataManager::RandomCardWithRarity(int32_t rarity, bool isBattle, int32_t themeSelect) {
    // A pointer, so the pool can be switched to the filtered list without copying cards.
    const std::vector<CardPtr>* pool = &GetAllCardWithRarityCache(rarity);
    if (pool->empty()) {
        platform::Log::Error("CRITICAL: Rarity " + std::to_string(rarity) + " has NO cards in DataStatsBase!");
        // The fallback ignores the rarity and the collection limit alike.
        return GetRandomCard();
    }
    if (!isBattle) {
        // The scratch list is reused by every filtered draw; only the drawn card is kept.
        _tempFilterList.clear();
        for (const CardPtr& card : *pool) {
            // With themeSelect 1 only cards of collection 1 pass, with 2 those of both. Loaded
            // cards start at 1, so 0 lets none through and the draw falls back to the whole
            // rarity.
            if (card->themeCard <= themeSelect) _tempFilterList.push_back(card);
        }
        if (!_tempFilterList.empty()) pool = &_tempFilterList;
    }
    // The pool holds at least one card here: an empty rarity returned above, and an empty filter
    // result was not taken.
    const int index = platform::Engine::Current().Random().Range(0, static_cast<int>(pool->size()));
    return (*pool)[static_cast<size_t>(index)];
}

// ---- icons ----

std::string CardDataManager::CardIconAddress(std::string_view className, std::string_view nameID) {
    // Class "Earth" and NameID "Earth_C_1" give exactly kFallbackIconAddress. Both parts are
    // inserted as they are, without escaping.
    std::string address(kIconAddressStem);
    address += "CardIcons/";
    address += className;
    address += '/';
    address += nameID;
    address += ".jpg";
    return address;
}

std::string CardDataManager::SpriteNameOfAddress(std::string_view address) {
    // Hands the conversion to the asset type, so names made here follow the same rule as the
    // loader's.
    return AddressableAsset<platform::ui::Sprite>::SpriteNameOfAddress(address);
}

std::string CardDataManager::CardIconSpriteName(const CardDataSO& card) {
    // Goes through the same address function as GetIconCard, so a name registered for a card and
    // the name later loaded for it agree.
    return SpriteNameOfAddress(CardIconAddress(ClassName(card.Class), card.NameID));
}

std::shared_ptr<CardDataManager::IconLoad> CardDataManager::GetIconCard(std::string_view id, int32_t rarity,
                                                                        int32_t star) {
    (void)rarity;  // the icon depends on the id only
    (void)star;
    std::string nameID;
    int32_t cardClass = 0;
    // An unknown id comes back as the fallback card, so an address is formed in either case.
    GetNameIDNClassCard(Tolm::Utils::Utilities::ConvertID(id), nameID, cardClass);
    const std::string address = CardIconAddress(ClassName(cardClass), nameID);

    auto load = std::make_shared<IconLoad>();
    load->operation = platform::AsyncOperation::Create();
    // Listed before the routine starts, because the routine removes the entry itself; added
    // afterwards, a load that had already ended would stay in the list.
    _pendingIcons.push_back(load);
    // Pictures by address arrive on a later frame; a missing picture is the library's placeholder.
    if (!StartRoutine(LoadIcon(load, address)).Valid() && !load->operation.IsDone()) {
        std::erase(_pendingIcons, load);  // refused (the service is not active): tell the caller now
        load->operation.Fail("the card service is not active; no icon for " + address);
    }
    return load;
}

// Both parameters are taken by value because they must survive the suspension in the coroutine's
// frame; references to the caller's variables would dangle by then.
platform::Routine CardDataManager::LoadIcon(std::shared_ptr<IconLoad> load, std::string address) {
    // Made before the co_yield: GCC 12 destroys a capturing lambda temporary of a co_yield twice.
    platform::Routine loading = AddressableCtrl::LoadAsset<platform::ui::Sprite>(address, [load](SpritePtr sprite) {
        // The picture is stored before the operation completes, so whoever wakes on completion
        // already finds it.
        load->result = std::move(sprite);
        load->operation.Complete();  // ready as soon as it has loaded
    });
    co_yield std::move(loading);
    std::erase(_pendingIcons, load);
    // Still open at this point means the loader finished without calling back, so the waiting
    // screen is told now.
    if (!load->operation.IsDone()) load->operation.Fail("no picture at " + address);
}

// ---- picture tables ----

void CardDataManager::LoadSpriteTables() {
    using platform::ui::SpriteLibrary;
    const int32_t rarities = kCardRarityCount;
    const int32_t classes = kCardClassCount;
    // Keeps a table the scene has filled, even partly; only an empty one is replaced. This also
    // makes a second call harmless.
    auto fill = [](std::vector<SpritePtr>& table, std::vector<SpritePtr> made) {
        if (table.empty()) table = std::move(made);
    };
    // Two entries, for the attack types 0 and 1 that the catalogue allows.
    fill(iconTypeAttacks, TableOf("Cards/TypeAttack/", 2, AttackName));
    fill(iconClass, TableOf("Cards/Class/", classes, ClassName));
    fill(IconRarity, TableOf("Cards/Rarity/", rarities, RarityName));
    fill(bgRarityCard, TableOf("Cards/Background/", rarities, RarityName));
    fill(boderClassCard, TableOf("Cards/BorderClass/", classes, ClassName));
    fill(boderRarityCard, TableOf("Cards/BorderRarity/", rarities, RarityName));
    fill(bgRarityPackCard, TableOf("Cards/PackSkin/", rarities, RarityName));
    fill(bgItemPackSpecial, TableOf("CardStore/BgSpecial/", rarities, RarityName));
    fill(bgItemPackNormal, TableOf("CardStore/BgNormal/", rarities, RarityName));
    if (iconItemPack.empty() || iconItemPackSpecial.empty()) {
        std::vector<SpritePtr> normal, special;
        // Collection is the outer loop, so a picture sits at rarity + 6 x collection. The sprite
        // name counts collections from 1: rarity 3 of collection index 1 ends in "_2" and lands at
        // 9.
        for (int32_t collection = 0; collection < 2; ++collection) {
            for (int32_t r = 0; r < rarities; ++r) {
                const std::string suffix = RarityName(r) + "_" + std::to_string(collection + 1);
                normal.push_back(SpriteLibrary::Get("CardStore/ItemPack/" + suffix));
                special.push_back(SpriteLibrary::Get("CardStore/ItemPackSpecial/" + suffix));
            }
        }
        // Either table may have come from the scene while the other was empty, so each is tested
        // again by fill.
        fill(iconItemPack, std::move(normal));
        fill(iconItemPackSpecial, std::move(special));
    }
    if (boderClassCardMiniGame.empty()) {
        for (int32_t r = 0; r < rarities; ++r) {
            boderClassCardMiniGame.push_back(Sprite2{SpriteLibrary::Get("Cards/Frame/" + RarityName(r) + "_1"),
                                                     SpriteLibrary::Get("Cards/Frame/" + RarityName(r) + "_2")});
        }
    }
}

CardDataManager::SpritePtr CardDataManager::Picture(std::vector<SpritePtr>& table, int32_t index) {
    // The parameter refers to the member table itself, so it is filled by this call. The first
    // getter to meet an empty table fills the other empty ones too.
    if (table.empty()) LoadSpriteTables();
    // A negative index turns into a huge size_t, so at() throws std::out_of_range for it just as
    // for one that is too large.
    return table.at(static_cast<size_t>(index));  // an index outside the table is the caller's fault
}

CardDataManager::SpritePtr CardDataManager::GetIconClass(int32_t classID) { return Picture(iconClass, classID); }
CardDataManager::SpritePtr CardDataManager::GetIconRarity(int32_t rarity) { return Picture(IconRarity, rarity); }
CardDataManager::SpritePtr CardDataManager::GetBoderRarityCard(int32_t eCardRarity) {
    return Picture(boderRarityCard, eCardRarity);
}
CardDataManager::SpritePtr CardDataManager::GetBGCard(int32_t rarity) { return Picture(bgRarityCard, rarity); }
CardDataManager::SpritePtr CardDataManager::GetBoderClassCard(int32_t eCardClass) {
    return Picture(boderClassCard, eCardClass);
}
CardDataManager::SpritePtr CardDataManager::GetRarityIcon(int32_t rarity) { return Picture(IconRarity, rarity); }
CardDataManager::SpritePtr CardDataManager::GetIconTypeAttack(int32_t typeAttack) {
    return Picture(iconTypeAttacks, typeAttack);
}
CardDataManager::SpritePtr CardDataManager::GetBgRarityPackCard(int32_t rarity) {
    return Picture(bgRarityPackCard, rarity);
}
CardDataManager::SpritePtr CardDataManager::GetIconItemPack(int32_t rarity, int32_t collection, bool special) {
    // The 6 is the number of rarities and must match the layout LoadSpriteTables builds: rarity 2
    // in collection 1 reads entry 8. A rarity of 6 or more would silently read the next
    // collection's picture while still inside the table.
    return Picture(special ? iconItemPackSpecial : iconItemPack, rarity + 6 * collection);
}
CardDataManager::SpritePtr CardDataManager::GetBgItemPack(int32_t rarity, bool special) {
    return Picture(special ? bgItemPackSpecial : bgItemPackNormal, rarity);
}

CardDataManager::SpritePtr CardDataManager::GetBoderClassCardMiniGame(int32_t index, bool isSpr1) {
    // Repeats the steps of Picture, because this table holds pairs and not single sprites.
    if (boderClassCardMiniGame.empty()) LoadSpriteTables();
    const Sprite2& pair = boderClassCardMiniGame.at(static_cast<size_t>(index));
    return isSpr1 ? pair.Sprite_1 : pair.Sprite_2;
}

// Both factors are passed straight through from CardStatRule, so the rule is changed there and not
// here.
float CardDataManager::GetRarityMultiplier(int32_t rarity) { return CardStatRule::GetRarityMultiplier(rarity); }
float CardDataManager::GetStarMultiplier(int32_t star) { return CardStatRule::GetStarMultiplier(star); }
