// Folder cards/catalogue: the card catalogue and the player's cards: the card records, the shipped card
// tables and their loader, stats by rarity and star, portraits. Road: every screen reaches the
// catalogue service through DataManager::cardData (cards/progress).
//
// CardDataManager: the card catalogue service, a scene component reached through the player
// progress store (DataManager::cardData). It owns everything about cards at run time:
//   - the catalogue: lookups by id and name, random draws by rarity and collection, the card
//     cache, card icons and the picture tables of frames, borders and backgrounds;
//   - the player's cards: the collection, the saved upgrades that give a card id its final rarity
//     and star (CardDataSO::GetRarityFinal and friends read ListRarityStarCardUnpack), and the
//     tournament deck, each stored as JSON {"items":[...]} and written through at once;
//   - pack contents: scripted first packs, random packs over the odds grid (PackOdds) with
//     reserved cards replaced (PackCardPick), every result recorded as the card's upgrade;
//   - the card store's shelves: bought items per collection and the row counter (CardStoreShelf).
//
//   CardDataManager* cards = DataManager::Instance()->cardData;
//   auto card = cards->GetCardDataByID("7");
//   if (cards->AddCardUnlock(card)) ...;                     // new card, or a higher star
//   std::optional<CardResult> r = cards->GetCardUnlockSOByIndex(0, rarity, rarity * 10 + 3);
//
// Random sources: the pack odds draw from the service's own generator `random`, seeded from the
// engine's clock when the component is made; the other draws (a card of a rarity, a replacement
// card from the collection) use the engine's shared random source.
//
// Section index of the sources: card_data_manager.cpp (catalogue, cache, icons and pictures),
// card_data_manager_collection.cpp (collection, upgrades, deck, start-up load and clean-up),
// card_data_manager_packs.cpp (pack contents and odds), card_data_manager_shelf.cpp (shelves).
//
// Main thread only. The player progress store must exist (it runs Init); the service reads the
// current collection, the store count and the clean-up flag from it and counts quest progress.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cards/catalogue/card_data_so.h"
#include "cards/catalogue/card_result.h"
#include "cards/catalogue/data_card_stats_so.h"
#include "cards/store/data_item_pack.h"
#include "cards/packs/info_card_unlock.h"
#include "cards/store/item_pack_shop_data.h"
#include "cards/progress/rarity_star_card_unpack.h"
#include "cards/packs/rate_unlock_card_so_excel.h"
#include "cards/album/sprite2.h"
#include "platform/async_operation.h"
#include "platform/component.h"
#include "platform/json.h"
#include "platform/routine.h"
#include "platform/seeded_random.h"
#include "platform/ui/sprite.h"

class DataManager;
class SO_CardAbility;  // card abilities; read by the battle

class CardDataManager : public platform::Component {
public:
    using RarityStarCardUnpack = ::RarityStarCardUnpack;
    using CardResult = ::CardResult;
    using CardPtr = std::shared_ptr<CardDataSO>;
    using SpritePtr = std::shared_ptr<const platform::ui::Sprite>;
    // The four slots of a pack; an empty slot gives no card.
    using PackSlots = std::array<std::optional<InfoCardUnlock>, 4>;

    // The record a stored card list is written under: {"items":[...]}.
    template <class T>
    struct SerializationWrapper {
        SerializationWrapper() = default;
        explicit SerializationWrapper(std::vector<T> list) : items(std::move(list)) {}
        std::vector<T> items;
        PLATFORM_JSON_RECORD_FRIEND(SerializationWrapper, items)
    };

    // An icon being loaded: done on a later frame, `result` then holds the picture (the library's
    // placeholder when the art is missing).
    struct IconLoad {
        platform::AsyncOperation operation;
        SpritePtr result;
    };

    // ---- stored-settings keys ----
    static constexpr const char* C_SaveListDataItemPacks = "C_SaveListDataItemPacks";  // + collection index
    static constexpr const char* C_ListCardsUnlock = "C_ListCardsUnlock";
    static constexpr const char* C_ListCardBattleMode = "ListCardBattleMode";
    static constexpr const char* C_ListRarityStarUnpack = "C_ListRarityStarUnpack";
    static constexpr const char* C_SaveCurrentPackCardUnlock = "SaveCurrentPackCardUnlock";
    // A stored list that cannot be read is kept under its key + "_unreadable" (then "_2", "_3"...)
    // and starts empty; items with a rarity or star out of range are dropped (cards/internal/stored_record.h).

    // ---- icon addresses ----
    static constexpr const char* kIconAddressStem = "Assets/_Games/_Content/Data/";
    static constexpr const char* kFallbackIconAddress = "Assets/_Games/_Content/Data/CardIcons/Earth/Earth_C_1.jpg";

    // ---- scene data ----
    std::vector<ItemPackShopData> saveListDataItemPacks;  // bought shelf items of the current collection
    std::vector<DataItemPack> dataItemPack;               // shelf layouts; the store reads entry 0
    // Picture tables. A table the scene leaves empty is filled from the sprite library on first
    // use (names in card_data_manager.cpp); indexes outside a table are a programming fault.
    std::vector<SpritePtr> iconItemPack;          // shelf item icons, rarity + 6 x collection
    std::vector<SpritePtr> iconItemPackSpecial;   // the same for the special item
    std::vector<SpritePtr> iconTypeAttacks;       // by EtypeAttack
    std::vector<SpritePtr> bgItemPackSpecial;     // by rarity
    std::vector<SpritePtr> bgItemPackNormal;      // by rarity
    std::vector<SpritePtr> bgRarityCardUnlock;    // declared; not read
    std::vector<SpritePtr> bgRarityPackCard;      // pack skin and card back, by pack rarity
    std::vector<SpritePtr> iconClass;             // by ECardClass
    std::vector<SpritePtr> IconRarity;            // by ECardRarity
    std::vector<SpritePtr> bgRarityCard;          // by rarity
    std::vector<SpritePtr> boderClassCard;        // by class
    std::vector<SpritePtr> boderRarityCard;       // by rarity
    std::vector<Sprite2> boderClassCardMiniGame;  // two-picture frames, by final rarity
    std::shared_ptr<DataCardStatsSO> dataCardStatsSO;              // the catalogue asset
    std::shared_ptr<DataCardStatsSO> dataCardStatsSO2;             // a second slot; not read
    std::shared_ptr<RateUnlockCardSOExcel> rateUnlockCardSoExcel;  // pack contents and special cards
    std::shared_ptr<::SO_CardAbility> SO_CardAbility;              // abilities (the battle's)

    // ---- player data ----
    std::vector<CardPtr> ListCardsUnlock;                        // the collection
    std::vector<RarityStarCardUnpack> ListRarityStarCardUnpack;  // saved upgrades, one per card id
    // Pack results recorded in this run; stops the same result from being recorded twice.
    std::vector<RarityStarCardUnpack> rarityStarCardUnpacks;

    // The service's own generator, for the pack odds.
    platform::SeededRandom random;

    // Run when a purchase completes a whole collection, so the card store forgets the collection
    // its rows were built for and rebuilds them.
    std::function<void()> onShelfCollectionCompleted;

    CardDataManager();

    int32_t currTheme() const { return currTheme_; }  // the collection the collection screens show
    void SetCurrTheme(int32_t value) { currTheme_ = value; }

    // Makes the catalogue's card icons resolve to their portraits (CardPortraits) and warms up the
    // picture library with the fallback icon.
    void Start() override;
    // Switched off or destroyed, the service ends every icon load still waiting ("no picture"),
    // so no screen waits on one for ever.
    void OnDisable() override;
    void OnDestroy() override;

    // =====================================================================================
    // Catalogue
    // =====================================================================================
    // The first catalogue record with that ID (catalogue order), or null.
    CardPtr GetCardDataByID(std::string_view id) const;
    // The first catalogue record with that NameID, or null.
    CardPtr GetCardDataByNameID(std::string_view nameID) const;
    // NameID and Class of the catalogue card with the id's decimal text; "Earth_C_1" and Earth (4)
    // when there is none.
    void GetNameIDNClassCard(int32_t id, std::string& nameID, int32_t& cardClass) const;
    // A new record with the catalogue card's texts, class, ATK, HP and attack type, the given
    // rarity and star and themeCard 0; a new empty record when there is no such card.
    CardPtr GetDataStats(int32_t ID, int32_t CardRarity, int32_t star) const;
    // A uniformly random catalogue card (engine random source); null, with an error line, when the
    // catalogue is empty.
    CardPtr GetRandomCard() const;
    // The cached catalogue cards of that final rarity (the list itself); an empty list and a
    // warning when the cache has none for it.
    const std::vector<CardPtr>& GetAllCardWithRarityCache(int32_t rarity);
    // A new list of the catalogue cards whose final rarity is `rarity`, in catalogue order.
    std::vector<CardPtr> GetAllCardWithRarityBase(int32_t rarity) const;
    // A random catalogue card of that final rarity; outside battle only cards of collection number
    // `themeSelect` or lower (all of the rarity when none is). With no card of the rarity: an
    // error line and any catalogue card (null only for an empty catalogue).
    CardPtr RandomCardWithRarity(int32_t rarity, bool isBattle, int32_t themeSelect);
    // Builds the card cache once (a missing catalogue logs an error and is tried again next time).
    void InitializeCardCache();

    // ---- pictures ----
    // The card's icon, from its class and NameID (the fallback card's for an unknown id; a text
    // that is not a number counts as card 1). Rarity and star do not change it.
    std::shared_ptr<IconLoad> GetIconCard(std::string_view id, int32_t rarity, int32_t star);
    // The address of a card icon: "Assets/_Games/_Content/Data/CardIcons/{class name}/{NameID}.jpg".
    static std::string CardIconAddress(std::string_view className, std::string_view nameID);
    // The sprite-library name of an asset address: the address below kIconAddressStem, without
    // its extension ("CardIcons/Earth/Earth_C_1").
    static std::string SpriteNameOfAddress(std::string_view address);
    // The sprite-library name of a card's icon ("CardIcons/Earth/Earth_C_1"): its class's value
    // name (ECardClass, not the display name of CardDataSO::GetClassName) and its NameID.
    static std::string CardIconSpriteName(const CardDataSO& card);

    SpritePtr GetIconClass(int32_t classID);
    SpritePtr GetIconRarity(int32_t rarity);
    SpritePtr GetBoderRarityCard(int32_t eCardRarity);
    SpritePtr GetBGCard(int32_t rarity);
    SpritePtr GetBoderClassCard(int32_t eCardClass);
    SpritePtr GetRarityIcon(int32_t rarity);  // the rarity icon, as GetIconRarity
    // Sprite_1 (isSpr1) or Sprite_2 of the frame pair at `index` (callers pass the final rarity).
    SpritePtr GetBoderClassCardMiniGame(int32_t index, bool isSpr1 = true);
    SpritePtr GetIconTypeAttack(int32_t typeAttack);
    SpritePtr GetBgRarityPackCard(int32_t rarity);
    // Shelf item icon of a rarity in a collection index (0 or 1).
    SpritePtr GetIconItemPack(int32_t rarity, int32_t collection, bool special);
    SpritePtr GetBgItemPack(int32_t rarity, bool special);
    // Fills every picture table the scene left empty from the sprite library.
    void LoadSpriteTables();

    // The rarity and star factors of the stat rule (1 outside 1..5 and 2..5).
    static float GetRarityMultiplier(int32_t rarity);
    static float GetStarMultiplier(int32_t star);

    // =====================================================================================
    // Collection, upgrades and deck
    // =====================================================================================
    // Start-up load: the one-time withdrawn-card clean-up, then the collection, the upgrades, the
    // current collection's bought shelf items and currTheme.
    void Init();
    // The stored collection (a new list; empty when missing or unreadable).
    std::vector<CardPtr> GetListCardUnlock() const;
    // Stores `cards` as the collection, saves at once, and makes it the in-memory collection.
    void SaveToPlayerPrefs(std::vector<CardPtr> cards);
    // The stored upgrades (empty when missing or unreadable).
    std::vector<RarityStarCardUnpack> GetRarityStarCardUnpack() const;
    // Replaces the rarity and star of the entry with the same id, or appends `entry`; stores the
    // whole list and saves at once.
    void SaveRarityStarCardUnpack(const RarityStarCardUnpack& entry);
    // The stored deck, or none when no deck is stored (an unreadable one reads as empty).
    std::optional<std::vector<CardPtr>> GetListCardUseOnBattleMode() const;
    // Stores `cards` as the deck and saves at once.
    void SaveListCardUseOnBattleMode(const std::vector<CardPtr>& cards);
    // Adds a card: a record of the same id and final rarity with a lower final star is raised to
    // the card's final star; no such record appends the card itself. Both store the collection,
    // count quest task "1_" for "daily_" and "noel_" and give true; anything else is a duplicate
    // (false, nothing changes). A null card is a programming fault (std::invalid_argument).
    bool AddCardUnlock(const CardPtr& cardSO);
    // The collection holds a record with that ID.
    bool CheckCardUnlock(std::string_view IdCard) const;
    // The one-time clean-up of withdrawn cards from the current shelf list, the collection and
    // the deck (the deck is emptied when any of its cards is withdrawn).
    void CheckAndSaveRemovedCard();

    // =====================================================================================
    // Pack contents and odds
    // =====================================================================================
    // One column of the odds grid (std::out_of_range outside 0..5).
    static std::array<int32_t, 6> GetColumn(int32_t columnIndex);
    // Four card rarities drawn from a column with the service's generator.
    std::vector<int32_t> GetElementsByPercentageFromColumn(int32_t columnIndex);
    // Four slots of a random pack of that pack rarity, from the current collection and the ones
    // before it; a slot stays empty (with an error line) when no card was found.
    PackSlots GetRateUnpackCardWithRarity(int32_t rarity);
    PackSlots GetRandomRateCardUnlockData(int32_t rarity) { return GetRateUnpackCardWithRarity(rarity); }
    // The slots of a pack opened one at a time: the scripted row of `indexCardPack` while the store
    // count is 1..10 or 20 (four empty slots when no row matches), else a random pack.
    PackSlots GetRateCardUnlockData(int32_t rarity, int32_t indexCardPack);
    // The id is one of the VIP pack's four cards or the special-box card.
    bool IsCardDuplicateVipPack(int32_t idCard) const;
    // Slot `indexCard` of a pack opened one at a time, or none. A missing or reserved card is
    // replaced by a non-reserved catalogue card of the slot's rarity (PackCardPick::ForStorePack).
    // A card not yet owned takes the slot's rarity and star, saved as its upgrade; an owned card
    // comes with its own final values and its upgrade is left as it is.
    std::optional<CardResult> GetCardUnlockSOByIndex(int32_t indexCard, int32_t rarityPack, int32_t indexCardPack);
    // Slot `indexCard` of a random pack rolled for a reward, or none; a missing or reserved card is
    // replaced (PackCardPick::ForRewardPack); the result is recorded for this run only.
    std::optional<CardResult> GetRandomCardUnlockSOByIndex(int32_t indexCard, int32_t rarityPack);
    // Gems for a duplicate card: by the first shelf row of the current collection not complete.
    int32_t GetDuplicateGems() const;

    // =====================================================================================
    // Card store shelves
    // =====================================================================================
    // Editor command: one shelf layout of the six rows GetItemPackShopList(0..5).
    void LoadDataItemPackShop();
    static std::vector<ItemPackShopData> GetItemPackShopList(int32_t rarity);
    static int32_t GetPrice(int32_t rarity);
    // The stored bought list of the current collection (read afresh; empty when unreadable).
    std::vector<ItemPackShopData> GetListCardBoughtItemShop() const;
    // Stores `list` as the bought list of the current collection (saved at once).
    void SaveListCardBoughtItemShop(const std::vector<ItemPackShopData>& list) const;
    std::optional<ItemPackShopData> GetCardBoughtItemShop(int32_t rarity, int32_t id) const;
    // More than nine stored bought items of that row.
    bool CheckBuyAllCardECardRarity(int32_t rarity) const;
    // Sixty or more stored bought items.
    bool CheckBuyAllPackCard() const;
    // "SaveCurrentPackCardUnlock": completed rows of the current collection, 0..5.
    int32_t SaveCurrentPackCardUnlock() const;
    void SetSaveCurrentPackCardUnlock(int32_t value);
    // Books a purchase (CardStoreShelf::Book): a place bought before is ignored; a completed
    // collection moves to the next (the last starts over), tells the store and runs Init.
    void AddCardBoughtItemShop(const ItemPackShopData& item);
    // Analytics id of a shelf item in the current collection ("epic_003_coll01"); empty for none.
    std::string GetItemAnalyticsId(const ItemPackShopData* item) const;

private:
    static DataManager& Store();
    const std::vector<CardPtr>& Catalogue() const;
    std::string BoughtListKey() const;
    // Catalogue cards that ordinary packs may give (not reserved), of final rarity `rarity` when
    // given; those of the collections reached so far, else all of them.
    std::vector<CardPtr> OrdinaryCards(std::optional<int32_t> rarity) const;
    // Slot -> catalogue card through the cache.
    CardPtr CachedCard(int32_t idCard);
    // Records a result for this run; true when it was new.
    bool RecordResult(const std::string& id, int32_t rarity, int32_t star);
    SpritePtr Picture(std::vector<SpritePtr>& table, int32_t index);
    // Loads one icon through the asset loader and ends `load` either way.
    platform::Routine LoadIcon(std::shared_ptr<IconLoad> load, std::string address);
    void FailPendingIcons(const std::string& reason);

    int32_t currTheme_ = 0;
    std::map<int32_t, std::vector<CardPtr>> _cardsByRarityCache;
    std::vector<CardPtr> _tempFilterList;
    std::map<std::string, CardPtr, std::less<>> _cardCache;
    bool _isCacheInitialized = false;
    std::vector<std::shared_ptr<IconLoad>> _pendingIcons;
};
