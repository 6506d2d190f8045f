// FirstIAPPromoBtn: the home screen's button of the first-purchase track: it opens the track and
// stays while the offer is not taken or rewards are left, with its badge while one is claimable
// now. It refreshes when it becomes active, after an offer is taken and once a second (a new day
// makes a reward claimable). The promotion chain's own refresh of its buttons runs first when it
// installs one in baseRefresh.
#pragma once

#include <functional>

#include "cards/progress/e_pack_id.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "services/core/sdk_event.h"

class FirstIAPPromoBtn : public platform::Component {
public:
    static constexpr float kRefreshSeconds = 1.0f;

    platform::Ref<platform::ui::Button> _button;
    platform::Ref<platform::GameObject> _visual;     // what shows and hides (the holder keeps running)
    platform::Ref<platform::GameObject> _objNotify;  // the claim badge
    // The promotion chain's refresh of a promotion button, run before this one's; none: nothing.
    static inline std::function<void(FirstIAPPromoBtn&)> baseRefresh;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

    void RefreshButtonPromo();
    void OnClick();

private:
    SdkEvent<EPackId>::Token offerToken_ = 0;
    float sinceRefresh_ = 0;
    bool bound_ = false;
};
