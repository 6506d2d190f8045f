// ItemQuest: one row of a quest board: the quest's name, reward and progress, and one button that
// either claims the finished quest or sends the player to where the quest's action is done.
//
// The board clones its row template once per quest and fills each row (InitItem). States:
//   in progress (QuestGoing): first icon and background, the "go" look, button on;
//   claimable   (QuestClaim): second icon and background, the "claim" look, button on;
//   claimed     (QuestClaimed / OnActionClaim): first background, the claimed mark, button off.
// A claim is stored at once (the board's total and claimed list, the win-streak flag, the
// currency through the HUD counters) and the row and the board's bar update in place.
#pragma once

#include <array>
#include <string>

#include "home/quests/quest_data.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "home/quests/quest_fill_bar.h"
#include "platform/ui/style_box_graphic.h"
#include "platform/ui/text.h"

class EventQuestDialog;

class ItemQuest : public platform::Component {
public:
    // ---- scene data (wired by the row template) ----
    platform::Ref<platform::ui::Image> _iconQuest;
    platform::Ref<platform::ui::StyleBoxGraphic> _bgQuest;
    platform::Ref<platform::ui::Image> _iconReward;
    platform::Ref<platform::ui::Text> _textQuest, _textReward, _textCurrentProgress;
    platform::Ref<QuestFillBar> _imgProgress;
    platform::Ref<platform::GameObject> _vfxClaim;
    platform::Ref<platform::ui::Button> _btnCollect;
    std::array<platform::Ref<platform::GameObject>, 2> _objGoClaim;  // go look, claim look
    std::array<platform::Ref<platform::GameObject>, 2> _objClaimed;  // until claimed, claimed mark
    std::array<std::string, 2> _iconQuests{"icon_quests", "icon_gift"};  // sprite names: in progress, claimable
    std::array<std::string, 2> _bgQuests{"dark", "light"};               // panel variations: the same

    // ---- state ----
    QuestData _questData;
    int _index = 0;
    bool _currentDone = false;  // the quest was done when the row was filled
    bool _claimed = false;      // claimed through this row since it was filled
    platform::Ref<EventQuestDialog> _eventQuestDialog;

    ItemQuest() = default;
    ItemQuest(const ItemQuest& other);

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // Fills the row: quest, 0-based index, reward picture (sprite name), owning board.
    void InitItem(const QuestData& questData, int index, const std::string& iconReward, EventQuestDialog* eventQuestDialog);
    void QuestGoing();
    void QuestClaim();
    void QuestClaimed();
    void OnActionClaim(bool refresh);
    void UpdateButtonStatus(bool value);
    // Fill = min(progress / target, 1); a target of 0 fills the bar.
    void UpdateProgress();

    // The button: claims a quest that was done when filled, else goes to the quest's screen.
    void ClickClaimReward();
    void ClaimReward(bool refresh);
    void GotoQuest();
    // Pays the quest's reward into the HUD counters, stored at once.
    void GetReward();
    // The same for any quest: gems, gold or spin tickets; other kinds pay nothing.
    static void Pay(const QuestData& quest);

    int Index() const { return _index; }
    const QuestData& Quest() const { return _questData; }

private:
    void SetLook(int icon, int background);
    static void ShowPair(const std::array<platform::Ref<platform::GameObject>, 2>& pair, int shown);

    bool bound_ = false;
};
