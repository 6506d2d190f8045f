// Folder cards/opening: the 3D opening of card packs and the card box screen over it. Road: a purchase,
// a reward or the reward popup hands packs to CardManager (SpawnPacksCard, SpawnPackCard).
//
// CardManager: runs the 3D opening of card packs, one main-scene manager. A request arrives as a
// queue of pack rarities still to be rolled (SpawnPacksCard), a queue of packs rolled in advance
// (SpawnPacksCard, the reward popup through IPackPresenter), one pack at once (SpawnPackCard: a
// card-store shelf item, a reward box, a reward-track milestone) or a granted card revealed on its
// own before its packs (SpawnCardVip). For each pack it creates the pack model (CardPack) at the
// camera rig's pack anchor, shows the card box screen, hands the model its cards and keeps the
// pack's revealed cards (PromoCard) and the two counters that move the reveal on; when the fourth
// card of a pack is filed it goes on with the next pack of the request or ends it.
//
// One pack, from the request (times in seconds):
//   0      waiting overlay (short) and blur; next frame the camera's main pose; the pack model is
//          created at the anchor and waited for; its cards are created inside it (0.07 s apart);
//          the card box screen replaces the other dialogs
//   tear   the player drags (CardPack); 0.85 s later (2.0 s special) the cards rise out of the pack
//          and settle by 1.35 s; 0.75 s after the deal the front card plays its appear effect
//   swipe  each card in turn (PromoCard); a Legendary or Ultimate card spins first (4.0 s + 1 s)
//   fan    after the fourth swipe the cards fan out and the fill-all button shows
//   file   fill-all: new cards fly to the room, duplicates pay gems; 0.5 s (real time) after the
//          fourth is filed: the next pack of the request, or the card box's shelf box and the
//          request's done action
//
// Requests never lose a caller's done action: a request that arrives while another is in
// progress runs first; the earlier one's pack on screen is given up (its cards are already in the
// collection; duplicates not yet paid are paid then), and the rest of the earlier request (its
// packs still queued and its done action) resumes once the new one has ended. Every done action
// runs exactly once. A request that cannot go on (the pack model or a card object cannot be made)
// ends cleanly: the waiting overlay, the blur and the overlay canvas hide, what was made is
// released and its done action runs.
//
// Waits marked real time go on at time scale 0; tweens and routine waits follow the time scale.
// Scene data (backdrops, overlay canvas, addresses) is wired by CardTemplates::BuildCardManager.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/opening/card_pack.h"
#include "cards/packs/card_pack_saved.h"
#include "cards/catalogue/e_card_rarity.h"
#include "cards/opening/i_pack_presenter.h"
#include "cards/opening/promo_card.h"
#include "framework/singleton_mono.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/transform.h"
#include "platform/ui/text.h"

class CardPack;

class CardManager : public Tolm::SingletonMono<CardManager>, public IPackPresenter {
public:
    using Action = std::function<void()>;

    static constexpr const char* kUnpackedCardAddress = "Assets/_Games/_Content/Prefabs/Unpacked Card";
    static constexpr float kEndOfPackDelay = 0.5f;
    static constexpr float kVipPacksDelay = 2.5f;
    static constexpr float kFanSpacing = 1.25f;

    // ---- scene data ----
    std::string cardPackPrefAddress;
    std::string cardPackSpecialPrefAddress;
    platform::Ref<platform::GameObject> blurBg;
    platform::Ref<platform::GameObject> blackBgMesh;
    platform::Ref<platform::GameObject> canvas;    // the opening's overlay, shown while a pack is up
    platform::Ref<platform::ui::Text> tearHint;    // its hint; the pack's `tut`

    // ---- state ----
    std::vector<platform::Ref<PromoCard>> listCardPromoOpenByPack;
    int32_t CountCardPackOpen = 0;  // cards of the pack swiped so far (0..4)
    int32_t CountCardFill = 0;      // cards of the pack filed so far (0..4)
    bool isSelectCard = false;
    platform::Ref<platform::Transform> parrentCardPack;
    bool IsOpeningCardPremium = false;

    CardManager() = default;
    CardManager(const CardManager& other);

    // The current request still has packs to show.
    bool IsHasDataSetup() const;
    // The current request's done action.
    const Action& OnSpawnPacksDone() const { return _onSpawnPacksDone; }
    // A request is in progress.
    bool IsBusy() const { return busy_; }
    // Counts which pack is on screen; revealed cards of an earlier pack carry an older one.
    uint64_t PackGeneration() const { return generation_; }
    // The pack model on screen until its deal releases it, else null.
    CardPack* PackOnScreen() const;

    // ---- requests ----
    void SpawnPacksCard(std::vector<ECardRarity> packOpenList, Action onSpawnPacksDone);
    void SpawnPacksCard(std::vector<CardPackSaved> packSavedList, std::function<void()> onSpawnPacksDone) override;
    // Goes on with the current request: its next pack, or its end.
    void SpawnPacksCardInData();
    // Draws the pack's four cards now (CardPack::RollCards: added to the collection, duplicates'
    // gems stored), so the caller's purchase and its cards share one commit; the opening follows.
    void SpawnPackCard(ECardRarity rarityPack, platform::Transform* pointSpawnCardPack, bool isSpecial,
                       int32_t indexCardPack, Action onSpawnPacksDone = {});
    void SpawnCardVip(std::string idCard, std::vector<CardPackSaved> packSavedList,
                      std::function<void()> onSpawnPacksDone) override;
    // A box rolled in advance, opened in the special pack model.
    void OpenBox(CardPackSaved box, std::function<void()> onDone) override;
    // The current request's done action runs now (its caller is not left waiting) and is forgotten.
    void ResetOnSpawnPacksDone();
    // Ends the current request cleanly (see above); `reason` goes to the log.
    void AbortRequest(const std::string& reason);

    // ---- the pack on screen ----
    void AddCardToParrent(platform::Transform& card);
    void DestroydCardForParrent();
    void TriggerNextCardAppearByDistance();
    void SortPositionCardPromo();
    void OpenSpecialCard(bool isOpening, int32_t id);
    void AnimatePremiumCard(platform::Transform& cardTransform, Action onCompletedRot);
    void AnimateRegularCard(platform::Transform& cardTransform, Action onCompleted);
    void PuchOtherCardWhenOpenPremiumCard(int32_t id, platform::Transform& cardTransform, Action onComplete);
    void ActiveBgBlur(bool value);
    void ActiveCanvas(bool value);
    platform::Routine LoadIcon(platform::Ref<PromoCard> promoCard, std::shared_ptr<CardDataSO> cardData);
    // A revealed card of pack `generation` has been filed; the fourth ends the pack.
    void OnCardFiled(uint64_t generation);

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    // One request (see above).
    struct Request {
        std::vector<ECardRarity> rarities;  // packs still to be rolled
        std::vector<CardPackSaved> saved;   // packs rolled in advance still to be shown
        struct Single {
            ECardRarity rarity = ECardRarity::Common;
            bool isSpecial = false;
            int32_t indexCardPack = 0;
            // Drawn (and stored) when the pack was asked for, so a pack given up or a game stopped
            // before its cards exist has them all.
            std::optional<CardPack::RolledCards> rolled;
        };
        std::optional<Single> single;       // one pack opened at once
        std::optional<std::string> vipCard; // a granted card revealed first
        bool savedAreBoxes = false;         // the rolled packs open in the special model
        Action done;
        bool HasPacks() const { return !rarities.empty() || !saved.empty() || single; }
    };

    void Begin(Request request);
    // The pack on screen is given up: its unfiled duplicates are paid, its objects released.
    void AbandonPack();
    void FinishRequest(bool showCardBox);
    platform::Routine SpawnRoutine(uint64_t generation);
    platform::Routine VipRoutine(uint64_t generation, std::string idCard);
    void EndOfPack(uint64_t generation);
    platform::Transform& PackAnchor();
    Request TakeCurrent();

    // The current request (its packs still to roll, its packs rolled in advance and its done action).
    std::vector<ECardRarity> _packOpenList;
    std::vector<CardPackSaved> _packSavedList;
    Action _onSpawnPacksDone;
    std::optional<Request::Single> single_;
    std::optional<std::string> vipCard_;
    bool savedAreBoxes_ = false;
    // Earlier requests, resumed last-in first-out.
    std::vector<Request> suspended_;
    bool busy_ = false;
    uint64_t generation_ = 0;
    platform::Ref<platform::GameObject> packModel_;
    platform::Ref<platform::Transform> pointSpawnCardPack_;  // given by SpawnPackCard
    platform::Ref<platform::Transform> fallbackAnchor_;
};
