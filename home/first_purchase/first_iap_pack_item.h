// FirstIAPPackItem: one reward cell of the first-purchase track: locked, claimable (its active
// objects shown) or collected (its mark shown). A tap on a claimable cell claims everything
// claimable; on any other cell it tells what the reward is.
#pragma once

#include <memory>
#include <vector>

#include "home/first_purchase/first_iap_rewards.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class FirstIAPPackItem : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> _activeObjects;
    platform::Ref<platform::GameObject> _lockObject;
    platform::Ref<platform::GameObject> _colelect;
    platform::Ref<platform::ui::Text> _num;
    platform::Ref<platform::ui::Text> _dayNum;
    platform::Ref<platform::ui::Button> _clickBtn;
    bool canCollect = false;

    FirstIAPPackItem() = default;
    FirstIAPPackItem(const FirstIAPPackItem& other);

    void OnEnable() override;
    void RemapReferences(const platform::CloneMap& map) override;

    void Init(std::unique_ptr<IFristReward> reward) { _fristReward = std::move(reward); }
    IFristReward* Reward() const { return _fristReward.get(); }
    RewardType GetRewardType() const;
    int Quantities() const;

    void SetLock(bool locked);
    void SetCollect(bool collected);
    void SetPackActive(bool active);
    void Collect(IFristReward::Callback onDone);
    void OnClick();

private:
    std::unique_ptr<IFristReward> _fristReward;
    bool listening_ = false;
};
