// Folder battle/screens: the screens during and after a battle: the HUD (IngamePVPDialog) with its
// pause panel and countdown, and the victory and defeat dialogs. Road: the battle manager shows
// the HUD before a battle and a result dialog after it.
//
// IngamePVPDialog: the battle HUD, a dialog shown with all other dialogs hidden just before a
// battle is created and hidden when a result dialog is shown the same way. It shows the "choose
// your cards" prompt and the turn and battle-start banners for the battle's turn logic
// (IBattleHud), a text notice, the class-advantage chart, the game-speed button (x1 / x2) and the
// pause button with its panel (BackMenuPanel).
//
//   hud->ShowNotification2(0, 1, 0.25f, next);   // the player's banner for 0.25 s, then next
//
// Banners and the notice's hide run on real time: the speed setting does not shorten them and the
// pause does not stop them. Game speed is the global time scale: the speed button toggles 1 and 2
// (a press while paused gives 1), the pause button sets 0; the label shows the choice ("X2"), not
// the time scale, so after a pause it may read "X2" while the game runs at 1.
//
// Its layout (the banners, prompt, chart, buttons and panel) comes from its template builder
// (battle_screen_templates.h); this component receives the references.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/screens/back_menu_panel.h"
#include "battle/seams/i_battle_hud.h"
#include "cards/album/sprite2.h"
#include "framework/dialog/dialog.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class IngamePVPDialog : public Tolm::Dialog, public IBattleHud {
public:
    static constexpr const char* kBannerPlacement = "pvp_ingame_dialog";
    static constexpr float kBannerHideSeconds = 0.25f;

    struct Image2 {
        platform::Ref<platform::ui::Image> Image_1, Image_2;
    };

    platform::Ref<platform::ui::Text> _textNotification;
    platform::Ref<platform::ui::CanvasGroup> _textNotificationGroup;  // the notice's fade group
    platform::Ref<BackMenuPanel> backMenuPanel;
    platform::Ref<platform::GameObject> ChooseCardUI;
    std::vector<platform::Ref<platform::GameObject>> ObjNotify;  // 0 battle start, 1 player's turn, 2 opponent's
    platform::Ref<platform::ui::Button> _btnBackMenu, _btnCounter, _btnx2Timer;
    platform::Ref<platform::ui::Text> _textX2Timer;
    platform::Ref<platform::GameObject> _objCounter;
    platform::Ref<platform::ui::Button> _closeCounter, _closeGotit;
    std::vector<Image2> imgElementals;
    std::vector<Sprite2> sprElementals;
    int32_t timeScale = 1;

    // The chart set-up and the button wiring, once before the first frame.
    void Start() override;
    void Show(Action onShow = {}) override;

    // ---- IBattleHud ----
    void ShowTextChooseCard(bool isShow) override;
    void ShowNotification2(float delayShow, int turn, float timeHide, std::function<void()> onCompleted) override;

    // The text notice: fades in after `delayShow` (game time), hides after delayShow + timeHide of
    // real time when timeHide > 0.
    void ShowNotification(float delayShow, const std::string& text, float timeHide, std::function<void()> onCompleted);
    void HideNotification(float timeHide, std::function<void()> onCompleted);
    void ActivePanelCounter(bool value);
    void OnClickButtonCounter() { ActivePanelCounter(true); }
    void OnClickButtonClose() { ActivePanelCounter(false); }
    // x1 <-> x2.
    void OnClickButtonTime();
    // Shows the pause panel and stops game time.
    void OnClickButtonBackMenu();
    void InitCounterPanel();

    void RemapReferences(const platform::CloneMap& map) override;

private:
    bool started_ = false;
};
