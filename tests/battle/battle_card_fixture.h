// Test fixture for the battle card: one engine on simulated time with the player progress store
// up (final card values), fakes of the controller, effect tables, catalogue, camera and ability
// components, and a maker of battle cards with their texts, body (face and frame quads) and count-up
// component.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/board/card_battle.h"
#include "battle/seams/i_camera_shake.h"
#include "battle/abilities/i_card_ability_action.h"
#include "battle/seams/i_card_battle_catalogue.h"
#include "battle/seams/i_card_battle_controller.h"
#include "battle/seams/i_card_battle_effects.h"
#include "battle/abilities/so_card_ability.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/render/world_renderer.h"
#include "platform/time.h"

namespace battle_test {

// Everything the fakes hear, with the real time it happened at.
struct Trace {
    // `what` is a whole phrase such as "remove Fire", with the card's name in it, so tests match
    // on text.
    struct Entry {
        std::string what;
        double at;
    };
    std::vector<Entry> entries;
    void Add(std::string what) {
        // Takes the clock of the current engine, so an engine has to exist when a fake records.
        // Unscaled time keeps the times comparable when a test or the game changes the time scale.
        entries.push_back({std::move(what), platform::Engine::Current().Time().UnscaledTimeAsDouble()});
    }
    // Compares the whole text, so "shake" is not counted inside a longer entry. Each comparison
    // adds 0 or 1.
    int Count(const std::string& what) const {
        int n = 0;
        for (const Entry& e : entries) n += e.what == what;
        return n;
    }
    // Time of the first entry named `what`, or -1.
    double At(const std::string& what) const {
        // Entries are appended as they happen, so the first match is also the earliest.
        for (const Entry& e : entries) {
            if (e.what == what) return e.at;
        }
        return -1;
    }
    std::vector<std::string> Named(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const Entry& e : entries) {
            // Searching backwards from position 0 can match only at the start of the text. The
            // prefix "effect " therefore finds "effect Fire 0 1" but not "buff effect Fire".
            if (e.what.rfind(prefix, 0) == 0) out.push_back(e.what);
        }
        return out;
    }
};

// A controller without rules: tests set its public fields, the getters return them, and the
// removal and end of turn calls are only recorded.
class FakeController final : public ICardBattleController {
public:
    explicit FakeController(Trace& trace) : trace_(trace) {}
    bool started = true;
    bool turnPlayer = true;
    CardBattle* currentUser = nullptr;
    CardBattle* currentEnemy = nullptr;
    // Plain pointers that own nothing. MakeCard appends to them, and RemoveCardOnBoard leaves them
    // alone, so a removed card stays listed until the test takes it out.
    std::vector<CardBattle*> playerBoard, enemyBoard;

    bool IsBattleStart() const override { return started; }
    bool IsTurnPlayer() const override { return turnPlayer; }
    CardBattle* GetCurrentCardUser() const override { return currentUser; }
    void SetCurrentCardUser(CardBattle* card) override { currentUser = card; }
    void SetCurrentCardEnemy(CardBattle* card) override { currentEnemy = card; }
    // Returns a copy, so a caller can loop over it while the board itself changes.
    std::vector<CardBattle*> GetCurrentListCardSelected() const override { return turnPlayer ? playerBoard : enemyBoard; }
    std::vector<CardBattle*> GetPlayerBoardCards() const override { return playerBoard; }
    std::vector<CardBattle*> GetBoardCards(bool playerSide) const override { return playerSide ? playerBoard : enemyBoard; }
    // Picks the board by side, whatever the turn. An empty board gives null. The comparison is
    // strict, so the earliest card wins a tie: with damages 20, 50 and 50 the strongest is the
    // second card and the weakest the first.
    CardBattle* GetCardMinMaxCard(bool isGetEnemy, bool isStrongest) const override {
        CardBattle* found = nullptr;
        for (CardBattle* card : isGetEnemy ? enemyBoard : playerBoard) {
            // Reads the current damage, not the base value, and dereferences at once, so the
            // boards must hold no null entries.
            const int32_t d = card->CurrentBattleData.Damage;
            if (!found || (isStrongest ? d > found->CurrentBattleData.Damage : d < found->CurrentBattleData.Damage)) found = card;
        }
        return found;
    }
    platform::Random& RulesRandom() override { return rules; }
    platform::Random& CosmeticRandom() override { return cosmetics; }
    // Fixed seeds make runs repeatable. With two generators, an extra cosmetic draw does not shift
    // the numbers the rules get.
    platform::Random rules{11}, cosmetics{12};
    void RemoveCardOnBoard(CardBattle* card) override { trace_.Add("remove " + card->CardName); }
    void EndTurnD(CardBattle* card, bool) override { trace_.Add("end turn " + card->CardName); }

private:
    Trace& trace_;
};

class FakeEffects final : public ICardBattleEffects {
public:
    explicit FakeEffects(Trace& trace) : trace_(trace) {}
    // Asking for the impact sound is what the trace counts as a hit; the other two sound getters
    // leave no entry.
    std::string GetSfxImpact(int32_t) const override {
        trace_.Add("hit");
        return "impact";
    }
    std::string GetSfxShowUp(int32_t) const override { return "showup"; }
    std::string GetSfxRangeAttack(int32_t) const override { return "range"; }
    void SpawnAbilityEffect(CardBattle& card, int32_t, int32_t index, bool first) override {
        // The last number tells the two calls apart: 1 when `first` is set, otherwise 2, as in
        // "effect Fire 0 1".
        trace_.Add("effect " + card.CardName + " " + std::to_string(index) + (first ? " 1" : " 2"));
    }
    bool SpawnShowUpModel(CardBattle& card, int32_t, int32_t index) override {
        trace_.Add("show-up model " + card.CardName + " " + std::to_string(index));
        // Reports that a model was spawned, though none is created.
        return true;
    }
    platform::ParticleSystem* SpawnStandingEffect(CardBattle& card, EStandingEffect kind) override {
        // Indexed by the number of the enum value, so the names must keep the order of
        // EStandingEffect, and a new kind needs a name here before it is used.
        static const char* names[] = {"buff", "debuff", "heal", "showup"};
        trace_.Add(std::string(names[static_cast<int>(kind)]) + " effect " + card.CardName);
        return nullptr;
    }

private:
    Trace& trace_;
};

// Art arrives only when a test delivers it.
class FakeCatalogue final : public ICardBattleCatalogue {
public:
    SO_CardAbility asset;
    std::vector<std::shared_ptr<CardDataSO>> ultimates;
    // Keyed by card id. A test delivers art by calling the stored function, and a second request
    // for the same id replaces the first callback.
    std::map<std::string, std::function<void(SpritePtr)>> pendingArt;
    bool artAtOnce = true;

    void GetIconCard(const std::string& id, int32_t, int32_t, std::function<void(SpritePtr)> done) override {
        // By default the callback runs before GetIconCard returns. Clear artAtOnce before the card
        // asks for its art to test late delivery.
        if (artAtOnce) {
            done(platform::ui::Sprite::Placeholder("art" + id));
        } else {
            pendingArt[id] = std::move(done);
        }
    }
    SpritePtr GetIconClass(int32_t) const override { return platform::ui::Sprite::Placeholder("class"); }
    SpritePtr GetIconRarity(int32_t) const override { return platform::ui::Sprite::Placeholder("rarity"); }
    SpritePtr GetIconTypeAttack(int32_t) const override { return platform::ui::Sprite::Placeholder("type"); }
    SpritePtr GetBoderClassCardMiniGame(int32_t, bool) const override {
        return platform::ui::Sprite::Placeholder("frame");
    }
    // Ignores the rarity asked for, so a test must put only suitable cards in `ultimates`.
    std::vector<std::shared_ptr<CardDataSO>> GetAllCardWithRarityCache(int32_t) const override { return ultimates; }
    const SO_CardAbility& GetCardAbilityAsset() const override { return asset; }
};

class FakeCamera final : public ICameraShake {
public:
    explicit FakeCamera(Trace& trace) : trace_(trace) {}
    void ShakeCamera(float, float) override { trace_.Add("shake"); }

private:
    Trace& trace_;
};

// An ability component that records its triggers and may run a test's reaction.
class FakeAbility final : public platform::Component, public ICardAbilityAction {
public:
    // A pointer and not a reference, because AddComponent builds the object without arguments.
    // Links() sets it right after creation, before a trigger can arrive.
    Trace* trace = nullptr;
    std::string owner;
    DataAbility ability;
    std::function<void(EAction, CardBattle*)> react;

    void OnActionShowUp(CardBattle* other) override { Heard(EAction::ShowUp, "show", other); }
    void OnActionAttack(CardBattle* other) override { Heard(EAction::Attack, "attack", other); }
    void OnActionDefend(CardBattle* other) override { Heard(EAction::Defend, "defend", other); }
    void OnActionKill(CardBattle* other) override { Heard(EAction::Kill, "kill", other); }
    void OnActionDeath(CardBattle* other) override { Heard(EAction::Death, "death", other); }
    // This and OnCardDeath record directly and do not go through Heard(), so they never run
    // `react`.
    void OnEndRound() override { trace->Add(owner + " ability end round"); }
    void OnCardDeath() override { trace->Add(owner + " ability card death"); }

private:
    void Heard(EAction action, const std::string& name, CardBattle* other) {
        // Gives "Fire ability defend by Water", or no "by" part when there is no other card. The
        // entry is written before the reaction runs, so whatever the reaction records comes after
        // its trigger.
        trace->Add(owner + " ability " + name + (other ? " by " + other->CardName : ""));
        if (react) react(action, other);
    }
};

class BattleCardTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.01;

    BattleCardTest() {
        platform::Engine::ConstructionScope scope(engine_);
        platform::GameObject* store = platform::GameObject::Create("DataManager");
        cards_ = store->AddComponent<CardDataManager>();
        // The progress store is given its card data by hand, before the first engine step.
        store->AddComponent<DataManager>()->cardData = cards_;
    }

    CardBattleLinks Links() {
        CardBattleLinks links{&controller_, &effects_, &catalogue_, &camera_, {}};
        // Links are built inside MakeCard, so realAbilities_ must be set before the card is made;
        // later changes do not affect existing cards.
        if (realAbilities_) return links;  // the card adds CardAbilityAction components itself
        links.createAbilityAction = [this](CardBattle& owner, const DataAbility& ability) -> ICardAbilityAction* {
            auto* action = owner.gameObject().AddComponent<FakeAbility>();
            action->trace = &trace_;
            action->owner = owner.CardName;
            action->ability = ability;
            // Collected in order of creation across all cards, so a test can pick one by index or
            // by its `owner`.
            abilities_.push_back(action);
            return action;
        };
        return links;
    }

    static std::shared_ptr<CardDataSO> Record(std::string id, std::string name, ECardClass cls, int32_t atk, int32_t hp,
                                              ECardRarity rarity = ECardRarity::Common, int32_t star = 1) {
        auto card = std::make_shared<CardDataSO>();
        card->ID = std::move(id);
        card->NameCard = std::move(name);
        card->Class = static_cast<int32_t>(cls);
        card->ATK = atk;
        card->HP = hp;
        card->Rarity = static_cast<int32_t>(rarity);
        card->Star = star;
        return card;
    }

    // A battle card with texts under a value panel, a body and a count-up, initialised on `record`.
    CardBattle* MakeCard(std::shared_ptr<CardDataSO> record, bool isUser) {
        // Uses the record's name now, because the record is moved into Init at the end.
        platform::GameObject* root = platform::GameObject::Create(record->NameCard);
        auto* card = root->AddComponent<CardBattle>();
        card->_fillText = root->AddComponent<Tolm::FillText>();
        card->_fillText->isScaleToFill = false;
        platform::GameObject* panel = platform::GameObject::Create("Values");
        panel->transform().SetParent(&root->transform());
        // Loops over the addresses of the card's two text fields, so the new components are stored
        // in the card itself.
        for (auto* text : {&card->attackText, &card->healthText}) {
            platform::GameObject* label = platform::GameObject::Create("Label");
            label->transform().SetParent(&panel->transform());
            *text = label->AddComponent<platform::ui::Text>();
        }
        platform::GameObject* body = platform::GameObject::Create("Body");
        body->transform().SetParent(&root->transform());
        card->cardGraphic = body;
        // Each pair joins a renderer field with a name that serves both as the object's name and
        // as the text its material is made from. Each quad gets its own material, so changing one
        // does not affect the other.
        for (auto [quad, slot] : {std::pair{&card->cardMeshRenderer, "_MainTex"}, std::pair{&card->cardBorderMeshRenderer, "_Fontcard"}}) {
            platform::GameObject* face = platform::GameObject::Create(slot);
            face->transform().SetParent(&body->transform());
            *quad = face->AddComponent<platform::render::WorldRenderer>();
            (*quad)->sharedMaterial = std::make_shared<platform::render::Material>(slot);
        }
        card->isCardUser = isUser;
        card->isCardOnGround = true;
        // Side, ground state and links are all in place before Init, so it can already reach the
        // fakes.
        card->links = Links();
        card->Init(std::move(record));
        (isUser ? controller_.playerBoard : controller_.enemyBoard).push_back(card);
        return card;
    }

    void StepFor(double seconds) {
        // Adding 0.5 rounds to the nearest frame. 0.29 / 0.01 comes out just under 29 in floating
        // point and would otherwise be cut to 28 frames. Less than half a frame steps nothing.
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) engine_.Step(kFrame);
    }
    // The same clock that Trace uses, so the result can be compared with Trace::At().
    double Now() const { return engine_.Time().UnscaledTimeAsDouble(); }

    // Order matters here. The engine is built first and destroyed last, and trace_ precedes the
    // fakes that keep a reference to it.
    platform::Engine engine_;
    CardDataManager* cards_ = nullptr;
    Trace trace_;
    FakeController controller_{trace_};
    FakeEffects effects_{trace_};
    FakeCatalogue catalogue_;
    FakeCamera camera_{trace_};
    // Not owned: the components belong to the game objects of their cards.
    std::vector<FakeAbility*> abilities_;
    bool realAbilities_ = false;
};

}  // namespace battle_test
