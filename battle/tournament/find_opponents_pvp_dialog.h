// FindOpponentsPVPDialog: the short "match found" screen between the deck builder and the battle.
// Showing it generates the opponent on the device and stores it for the result screens (a name
// of the built-in table, an avatar 1..31 and a power of the score +5..9 when the first battle row
// leans toward the player, else -5..9, never below 0), shuffles names, avatars and powers for
// show, slides the two panels in, and starts the battle by itself about 3 s after it opened.
//
// Timing (game time unless said): the name shuffle waits 0.5 s, shows CountLoop random opponents
// 0.1 s apart, waits 0.4 s and shows the stored one (about 1.9 s). The panels jump off screen at
// once (the "ui_match_appear" sound), and after 0.25 s slide in over 0.25 s (out-circ); then the
// face-off flash, and 2.5 s of real time later OnClickFight: the battle HUD with every other
// dialog hidden and the battle manager's CreateBattle. Leaving the screen (Modify, Close, or any
// hide) cancels the pending start, and the battle manager refuses a battle while one exists, so
// a search left early never starts a second battle.
//
// Stored (this screen owns the keys): "current_oponent_name" (text), "current_oponent_power"
// (decimal text), "current_oponent_avatar" (int). The layout is TournamentScreenTemplates::
// BuildFindOpponentsPVPDialog.
#pragma once

#include <cstdint>
#include <string>

#include "battle/leaderboard/custom_data_rank.h"
#include "framework/dialog/dialog.h"
#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class FindOpponentsPVPDialog : public Tolm::Dialog {
public:
    static constexpr const char* kNameKey = "current_oponent_name";
    static constexpr const char* kPowerKey = "current_oponent_power";
    static constexpr const char* kAvatarKey = "current_oponent_avatar";
    static constexpr const char* kBannerPlacement = "pvp_find_opponents";
    static constexpr float kSlideDelay = 0.25f, kSlideSeconds = 0.25f, kStartAfterSeconds = 2.5f;

    // ---- layout ----
    platform::Ref<platform::ui::RectTransform> _user, _opponent;  // the sliding panels
    platform::Ref<platform::ui::Text> _nameUser, _powerUser, _nameOpponent, _powerOpponent;
    platform::Ref<platform::ui::Image> _avatarUser, _avatarOpponent;
    platform::Ref<platform::GameObject> _vfxFight;  // the face-off flash
    platform::Ref<platform::ui::Button> _btnModify, _btnClose;
    float slideFrom = 760;  // how far off screen the panels start, in canvas units
    int CountLoop = 10;

    FindOpponentsPVPDialog() = default;
    FindOpponentsPVPDialog(const FindOpponentsPVPDialog& other);

    // ---- the stored opponent ----
    static std::string CurrentOponentName();
    static void SetCurrentOponentName(const std::string& value);
    static std::string CurrentOponentPower();
    static void SetCurrentOponentPower(const std::string& value);
    static int32_t CurrentOponentAvatar();
    static void SetCurrentOponentAvatar(int32_t value);
    // The displayed power for `score`: score + d when the first row leans toward the player, else
    // score - d, never below 0 (d of 5..9 drawn from `random`).
    static int32_t OpponentPower(int32_t score, bool firstRowLeansToPlayer, platform::Random& random);

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;
    void Show(Action onShow = {}) override;
    // Hides the screen and cancels the shuffle, the slide and the pending battle start.
    void Hide(Action onHide = {}) override;

    void ShowInfo();
    void OnClickFight();
    void OnClickModify();
    void OnClickClose();
    // True from the show until the automatic start ran or was cancelled.
    bool StartPending() const { return startPending_; }

private:
    platform::Routine RandomOpponent();
    platform::Routine AnimationFight(bool jingle);
    // The shuffle and the slide; a new opponent drawn and the jingle played when `draw`.
    void StartSearch(bool draw);
    bool FirstRowLeansToPlayer() const;
    void CancelRoutines();

    CustomDataRank table_;
    platform::Random cosmetic_{0};
    platform::RoutineHandle shuffle_, animation_;
    bool startPending_ = false;
    bool wired_ = false;
    // Show<T>(true) of a search not yet made shows it, hides it and shows it again in one frame:
    // the second show keeps the opponent drawn by the first and plays no second jingle.
    std::uint64_t drawnFrame_ = ~std::uint64_t{0};
};
