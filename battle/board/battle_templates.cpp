/*
 * Builds the battle's scene objects in code and registers the builders under addresses, so that
 * spawning by address gives a wired object. Register binds addresses to builders; BuildBattle
 * assembles the boards, timer, effect tables, veil and tutorial hint, while BuildCard assembles
 * one card with its layers. The effect tables hold address strings, not objects, so a name used in
 * EffectTables must also be registered, and both sides form it through EffectAddress. Class
 * numbers run from 0 to kCardClassCount - 1, with two variants each for show-up and ability
 * effects.
 */
#include "battle/board/battle_templates.h"

#include <array>
#include <set>
#include <string>

#include "battle/effects/animation_event.h"
#include "battle/effects/battle_sounds.h"
#include "battle/effects/battle_vfx.h"
#include "battle/board/boad_card_battle.h"
#include "battle/board/card_battle.h"
#include "battle/board/choose_card_battle.h"
#include "battle/board/game_battle.h"
#include "battle/board/game_battle_manager.h"
#include "battle/effects/model_showup.h"
#include "battle/effects/show_card_action.h"
#include "battle/abilities/so_card_ability.h"
#include "battle/board/time_down_pvp.h"
#include "battle/board/tutorial_card_battle.h"
#include "battle/effects/vfx_manager.h"
#include "cards/catalogue/e_card_class.h"
#include "cards/world/world_label_layer.h"
#include "framework/ui/card_view.h"
#include "framework/tween/fill_text.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/timeline.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sorting_group.h"
#include "platform/render/world_renderer.h"
#include "platform/templates.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace {

using platform::GameObject;
using platform::Vector3;
using platform::render::WorldRenderer;

constexpr float kSlotSpacing = 6.0f;
// Canvas units of a card's label panel: about the card's pixels at 540x960 in the battle pose, so
// the theme's text sizes read as drawn.
constexpr platform::Vector2 kLabelDesignSize{92, 128};
// Quads stand upright in their own x-y plane; this turn about x lays them on the table, after
// which a child's local y runs along world z.
const Vector3 kFlat{90, 0, 0};

GameObject* Child(const std::string& name, GameObject* parent, Vector3 local = {}) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetParent(&parent->transform(), false);
    object->transform().SetLocalPosition(local);
    return object;
}

// A quad showing `sprite` (a picture, or a placeholder panel in a colour of that name).
WorldRenderer* Quad(GameObject* on, const std::string& sprite, float w, float h, int order) {
    auto* quad = on->AddComponent<WorldRenderer>();
    quad->sprite = platform::ui::SpriteLibrary::Get(sprite);
    quad->size = {w, h};
    quad->sortingOrder = order;
    return quad;
}

GameObject* Effect(const std::string& name, float seconds) {
    GameObject* root = GameObject::Create(name);
    auto* fx = root->AddComponent<platform::ParticleSystem>();
    fx->duration = seconds;
    fx->loop = false;
    fx->burstCount = 8;
    return root;
}

BoadCardBattle* Board(const std::string& name, GameObject* parent, float z) {
    GameObject* root = Child(name, parent);
    auto* board = root->AddComponent<BoadCardBattle>();
    for (int i = 0; i < 3; ++i) {
        // For i = 0, 1, 2 this gives x = 110, 116, 122.
        const Vector3 at(110.0f + kSlotSpacing * static_cast<float>(i), 0, z);
        GameObject* slot = Child(name + "Slot" + std::to_string(i), root, at);
        slot->transform().SetLocalEulerAngles(kFlat);
        // The push order is the slot index that GetPointCardSpawn later takes.
        board->_pointCardSpawns.emplace_back(&slot->transform());
        // The slot's mark is its sibling: a slot is free while it has no child.
        GameObject* mark = Child(name + "Mark" + std::to_string(i), root, at - Vector3(0, 0.05f, 0));
        mark->transform().SetLocalEulerAngles(kFlat);
        Quad(mark, "Battle/Slot", 5.0f, 6.8f, -5);
    }
    return board;
}

// The timer keeps a pointer to the battle, so the GameBattle component must exist first. The
// player's arrow and marks sit at negative local y, the opponent's at positive y.
TimeDownPvp* Timer(GameObject* parent, GameBattle* battle) {
    GameObject* root = Child("TimeDownPvp", parent, Vector3(103.5f, 0.1f, -48.5f));
    root->transform().SetLocalEulerAngles(kFlat);
    auto* timer = root->AddComponent<TimeDownPvp>();
    timer->gameBattle = battle;
    timer->_sprFillPlayer = platform::ui::SpriteLibrary::Get("icon_timer");
    timer->_sprFillEnemy = platform::ui::SpriteLibrary::Get("icon_clock");
    timer->_sprFill = Quad(Child("Ring", root), "icon_timer", 3.5f, 3.5f, 0);
    timer->_txtTimeFillCooldown = Child("Seconds", root)->AddComponent<platform::ui::Text>();
    GameObject* arrowPlayer = Child("ArrowPlayer", root, Vector3(0, -3.2f, 0));
    Quad(arrowPlayer, "icon_hand", 2.0f, 2.0f, 1);
    GameObject* arrowEnemy = Child("ArrowEnemy", root, Vector3(0, 3.2f, 0));
    Quad(arrowEnemy, "icon_fire", 2.0f, 2.0f, 1);
    timer->_sprArrowPlayer = arrowPlayer;
    timer->_sprArrowEnemy = arrowEnemy;
    for (int i = 0; i < 2; ++i) {
        const float dx = i == 0 ? -0.9f : 0.9f;
        timer->_sprPlayerTurn.emplace_back(Quad(Child("MarkPlayer", root, Vector3(dx, -5.0f, 0)), "Battle/TurnMarkPlayer", 1, 1, 1));
        timer->_sprEnemyTurn.emplace_back(Quad(Child("MarkEnemy", root, Vector3(dx, 5.0f, 0)), "Battle/TurnMarkEnemy", 1, 1, 1));
    }
    return timer;
}

// Writes addresses; no effect is created here. For class 2, variant 1, the entries are
// Battle/Vfx/ShowupModel/2_1, Battle/Vfx/Ability/2_1_1 and Battle/Vfx/Ability/2_1_2.
void EffectTables(GameObject* root, GameBattle* battle) {
    auto* vfx = root->AddComponent<BattleVFX>();
    vfx->VFXBuff.Vfx = BattleTemplates::EffectAddress("Buff");
    vfx->VFXDebuff.Vfx = BattleTemplates::EffectAddress("Debuff");
    vfx->VFXHeal.Vfx = BattleTemplates::EffectAddress("Heal");
    vfx->VFXShowup.Vfx = BattleTemplates::EffectAddress("Showup");
    for (int32_t cls = 0; cls < kCardClassCount; ++cls) {
        const std::string name = std::to_string(cls);
        // Variants are pushed in pairs, so class c holds entries 2c and 2c + 1, whereas the sound
        // list has one entry per class at index c.
        for (int index = 0; index < 2; ++index) {
            VFXClass entry;
            entry.CardClass = static_cast<ECardClass>(cls);
            entry.VFXShowup = BattleTemplates::EffectAddress("ShowupModel/" + name + "_" + std::to_string(index));
            entry.VFXAbility.Effect_1 = BattleTemplates::EffectAddress("Ability/" + name + "_" + std::to_string(index) + "_1");
            entry.VFXAbility.Effect_2 = BattleTemplates::EffectAddress("Ability/" + name + "_" + std::to_string(index) + "_2");
            vfx->vFXClasses.push_back(entry);
        }
        vfx->sFXClasses.push_back(BattleSounds::ClassSounds(static_cast<ECardClass>(cls)));
    }
    battle->_battleVFX = vfx;
    battle->cardLinks.effects = vfx;

    auto* manager = root->AddComponent<VFXManager>();
    // One push per class in each list makes the list index equal the class number; skipping a
    // class would shift the ones after it.
    for (int32_t cls = 0; cls < kCardClassCount; ++cls) {
        const std::string name = std::to_string(cls);
        manager->vfxProjectiles.push_back(BattleTemplates::EffectAddress("Projectile/" + name));
        manager->vfxImpactProjectiles.push_back(BattleTemplates::EffectAddress("ImpactProjectile/" + name));
        manager->vfxHitMelee.push_back(BattleTemplates::EffectAddress("HitMelee/" + name));
    }
    manager->vfxExplosion = BattleTemplates::EffectAddress("Explosion");
}

// Every effect address the tables above name.
std::set<std::string> EffectAddresses() {
    // The show-up models are left out because Register gives them a builder of their own. The set
    // drops repeated addresses, so each is registered once.
    std::set<std::string> out;
    for (const char* fixed : {"Buff", "Debuff", "Heal", "Showup", "Explosion", "Win"}) out.insert(BattleTemplates::EffectAddress(fixed));
    for (int32_t cls = 0; cls < kCardClassCount; ++cls) {
        const std::string name = std::to_string(cls);
        for (const char* kind : {"Projectile/", "ImpactProjectile/", "HitMelee/"}) out.insert(BattleTemplates::EffectAddress(kind + name));
        for (int index = 0; index < 2; ++index) {
            out.insert(BattleTemplates::EffectAddress("Ability/" + name + "_" + std::to_string(index) + "_1"));
            out.insert(BattleTemplates::EffectAddress("Ability/" + name + "_" + std::to_string(index) + "_2"));
        }
    }
    return out;
}

GameObject* ShowupModel(int32_t cls) {
    GameObject* root = GameObject::Create("ShowupModel");
    root->AddComponent<ModelShowup>();
    (void)cls;
    GameObject* body = Child("Body", root, Vector3(1.6f, 2.4f, -1.0f));
    Quad(body, "icon_sparkles", 2.2f, 2.2f, 4);
    return root;
}

// The markers are shares of the duration: a 2 second ultimate gets its animation marker at 0.2 s
// and its attack marker at 1.2 s.
GameObject* ShowCardTimeline(const VFXUltimate& fx) {
    GameObject* root = GameObject::Create("ShowCardAction");
    auto* action = root->AddComponent<ShowCardAction>();
    auto* timeline = root->AddComponent<platform::Timeline>();
    // Without a positive duration both markers would fall at or before time zero, so one second
    // stands in.
    const float duration = fx.duration > 0 ? fx.duration : 1.0f;
    timeline->duration = duration;
    timeline->AddMarker(0.1f * duration, ShowCardAction::kAnimMarker);
    timeline->AddMarker(0.6f * duration, ShowCardAction::kAttackMarker);
    auto* event = root->AddComponent<AnimationEvent>();
    event->StartPoint = &Child("StartPoint", root, Vector3(0, 2.0f, -1.0f))->transform();
    event->VFX = Child("Flash", root)->AddComponent<platform::ParticleSystem>();
    event->VFX->playOnAwake = false;
    event->VFX->loop = false;
    event->VFX->duration = 0.3f;
    action->_animationEvent = event;
    action->_playableDirector = timeline;
    return root;
}

}  // namespace

// The one place that forms effect addresses: Buff becomes Battle/Vfx/Buff. Tables and registration
// both call it, so a change of prefix reaches both.
std::string BattleTemplates::EffectAddress(const std::string& what) { return "Battle/Vfx/" + what; }

// With a null `abilities` the battle, card and table effects are still registered, and just the
// ultimate effects and show-card timelines are left out.
void BattleTemplates::Register(platform::Templates& templates, const SO_CardAbility* abilities) {
    templates.Register(GameBattleManager::kBattleAddress, &BuildBattle);
    templates.Register(kCardAddress, &BuildCard);
    for (const std::string& address : EffectAddresses()) {
        // The builder runs after this loop has moved on, so it captures a copy of the address; a
        // reference would dangle.
        templates.Register(address, [address] { return Effect(address, 0.8f); });
    }
    // These bounds must match the loops in EffectTables, or a table would name a show-up model
    // that no builder makes.
    for (int32_t cls = 0; cls < kCardClassCount; ++cls) {
        for (int index = 0; index < 2; ++index) {
            templates.Register(EffectAddress("ShowupModel/" + std::to_string(cls) + "_" + std::to_string(index)),
                               [cls] { return ShowupModel(cls); });
        }
    }
    if (!abilities) return;
    for (const VFXUltimate& fx : abilities->vFXUltimates) {
        for (const std::string& address : {fx.VfxAttack, fx.VfxImpact}) {
            // Ultimates may leave an address empty or share one. The first registration stays, so
            // an address already bound above keeps its 0.8 second effect rather than this 0.6
            // second one.
            if (!address.empty() && !templates.Has(address)) templates.Register(address, [address] { return Effect(address, 0.6f); });
        }
    }
    // The position in showCardActions is the class number, which also picks the ultimate whose
    // duration sets the timeline.
    for (size_t cls = 0; cls < abilities->showCardActions.size(); ++cls) {
        const VFXUltimate fx = abilities->GetVFXUltimate(static_cast<int32_t>(cls));
        for (const std::string& address : abilities->showCardActions[cls].showCardActions) {
            templates.Register(address, [fx] { return ShowCardTimeline(fx); });
        }
    }
}

// The GameBattle component is added first because the timer and the effect tables are wired to it
// as they are built. The veil and the tutorial hint are left switched off inside the returned
// object.
GameObject* BattleTemplates::BuildBattle() {
    GameObject* root = GameObject::Create("GameBattle");
    auto* battle = root->AddComponent<GameBattle>();
    battle->_cardBattlePrefab = kCardAddress;
    battle->_pointCardUserSpawn = &Child("UserSpawn", root, Vector3(122.77f, 0, -73.0f))->transform();
    battle->_pointCardEnemySpawn = &Child("EnemySpawn", root, Vector3(122.77f, 0, -28.0f))->transform();
    battle->_pointCardUserBoard = Board("UserBoard", root, -57.0f);
    battle->_pointCardEnemyBoard = Board("EnemyBoard", root, -40.0f);
    battle->_timeDownPvp = Timer(root, battle);
    EffectTables(root, battle);
    battle->battleMusic = BattleSounds::Music();
    battle->battleMusicWin = BattleSounds::Win();
    battle->battleMusicLose = BattleSounds::Lose();

    GameObject* win = Child("VfxWin", root, Vector3(116.0f, 4.0f, -52.0f));
    auto* winFx = win->AddComponent<platform::ParticleSystem>();
    winFx->playOnAwake = false;
    winFx->loop = false;
    winFx->duration = 2.0f;
    battle->vfxWin = winFx;

    // The veil of the initial choice: over the boards, under the spread cards (which stand higher).
    GameObject* veil = Child("Veil", root, Vector3(116.0f, 5.0f, -50.0f));
    veil->transform().SetLocalEulerAngles(kFlat);
    WorldRenderer* veilQuad = Quad(veil, "", 80.0f, 90.0f, 0);
    veilQuad->sprite = nullptr;
    veilQuad->SetColor(platform::Color(platform::ui::Theme::Current().GetColor("overlay")));
    veil->SetActive(false);
    battle->_shieldBlackGO = veil;

    GameObject* hand = Child("TutorialCardBattle", root, Vector3(116.0f, 12.0f, -52.0f));
    auto* tutorial = hand->AddComponent<TutorialCardBattle>();
    GameObject* message = Child("Message", hand);
    message->transform().SetLocalEulerAngles(kFlat);
    tutorial->sprTut = Quad(message, "Battle/Tutorial/0", 3.5f, 3.5f, 6);
    tutorial->tmpMessage = &Child("Anchor", hand, Vector3(0, 0, 6.0f))->transform();
    tutorial->sprStep = {platform::ui::SpriteLibrary::Get("Battle/Tutorial/0"), platform::ui::SpriteLibrary::Get("Battle/Tutorial/1")};
    hand->SetActive(false);
    battle->TutSelectCard = tutorial;
    return root;
}

// Sorting orders stack the card's layers: shadow -1, selection glow 0, frame 1, art 2, stars 3,
// veil 5. The sorting group on the root keeps these numbers within one card, so overlapping cards
// do not mix their layers.
GameObject* BattleTemplates::BuildCard() {
    GameObject* root = GameObject::Create("CardBattle");
    auto* card = root->AddComponent<CardBattle>();
    root->AddComponent<ChooseCardBattle>()->cardBattle = card;
    root->AddComponent<platform::render::SortingGroup>();
    // CardBattle::Update asks about taps on the root object, so the collider sits there and
    // matches the frame's 4.6 x 6.4.
    root->AddComponent<platform::BoxCollider>(Vector3(kCardWidth, kCardHeight, 0.4f));
    // Attack and health each get a counter of their own, so both numbers can count at the same
    // time.
    card->_fillText = root->AddComponent<Tolm::FillText>();
    card->_fillText->isScaleToFill = false;
    card->_fillTextHealth = root->AddComponent<Tolm::FillText>();
    card->_fillTextHealth->isScaleToFill = false;

    // OnRevive hides the card by switching off this one object; glow, veil, shadow and effects
    // hang on the root and stay out of it.
    GameObject* body = Child("Graphic", root);
    card->cardGraphic = body;
    card->cardBorderMeshRenderer = Quad(Child("Frame", body), "", kCardWidth, kCardHeight, 1);
    card->cardBorderMeshRenderer->sharedMaterial = std::make_shared<platform::render::Material>("_Fontcard");
    card->cardBorderMeshRenderer->sprite = nullptr;
    // The art is 4.0 x 4.4 and raised by 0.5, so it spans y -1.7 to 2.7 and leaves the bottom
    // strip for the stars at y -2.6.
    card->cardMeshRenderer = Quad(Child("Face", body, Vector3(0, 0.5f, 0)), "", kCardWidth - 0.6f, kCardHeight - 2.0f, 2);
    card->cardMeshRenderer->sprite = nullptr;
    for (int i = 0; i < 5; ++i) {
        // The centres fall at x = -1.6, -0.8, 0, 0.8 and 1.6, so stars 0.7 wide stand 0.1 apart.
        GameObject* star = Child("Star" + std::to_string(i), body, Vector3(-1.6f + 0.8f * static_cast<float>(i), -2.6f, 0));
        Quad(star, "icon_star", 0.7f, 0.7f, 3);
        card->starsIcon.emplace_back(star);
    }
    // The attack and health pills over the lower corners of the art, clear of the stars. They
    // are UI over the body (hidden with it during a revive), upright however the card lies: the
    // opponent's holder cards are seen from their back and the holder row tilts.
    card->labelPanel = WorldLabelLayer::Get().AddPanel(body->transform(), {kCardWidth, kCardHeight}, kLabelDesignSize,
                                                       {}, WorldLabelLayer::PanelPose::Upright);
    // The corner pairs are shares of the panel: the two pills mirror each other around the middle
    // with 0.02 between them. Their lower edge, 0.16 of 6.4, is about 1.02 above the card's
    // bottom.
    card->attackText = Tolm::Ui::StatPill(card->labelPanel.Get(), "atk", {0.04f, 0.16f}, {0.49f, 0.35f}, "Attack");
    card->healthText = Tolm::Ui::StatPill(card->labelPanel.Get(), "hp", {0.51f, 0.16f}, {0.96f, 0.35f}, "Health");

    GameObject* select = Child("Select", root, Vector3(0, 0, 0.02f));
    // The glow is 0.4 larger than the card on each side and sorts below the frame, so just its rim
    // shows.
    Quad(select, "Battle/SelectGlow", kCardWidth + 0.8f, kCardHeight + 0.8f, 0);
    select->SetActive(false);
    card->vfxSelectCard = select;
    GameObject* deselect = Child("Deselect", root, Vector3(0, 0, -0.02f));
    WorldRenderer* dim = Quad(deselect, "", kCardWidth, kCardHeight, 5);
    dim->sprite = nullptr;
    dim->SetColor(platform::Color(platform::ui::Theme::Current().GetColor("shadow_soft")));
    deselect->SetActive(false);
    card->vfxDeselect = deselect;
    GameObject* shadow = Child("Shadow", root, Vector3(0.3f, -0.3f, 0.05f));
    Quad(shadow, "Battle/Shadow", kCardWidth, kCardHeight, -1);
    // CardMoveToPoint turns the shadow on once the card has landed on its slot.
    shadow->SetActive(false);
    card->shadow = shadow;
    card->_vfxContain = &Child("Effects", root, Vector3(0, 0, -0.5f))->transform();
    return root;
}
