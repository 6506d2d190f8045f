// BottomControls: the bar at the bottom of the store, collection, shelf, card-box, mini-game hub,
// shop and ranking screens: a back button, at most one of three special buttons (card store,
// modify deck, fill), and a height that keeps it clear of the bottom banner.
//
//   bar->AddOnBackClick([] { Tolm::DialogManager::Show<HomeUI>(true); });
//   bar->ActiveButtonBack(false);
//
// Every activation lays the bar out (UpdateView), makes it interactable, and listens for taken
// offers until it is deactivated: 0.5 s after each it lays out again, so a bought removal of ads
// frees the banner's room. Height: with banners off (DataSdkManager::IsRemoveBanner) the safe
// area's bottom inset, else the banner's height with that inset (IGameAds::GetBannerHeightInPx),
// both in screen pixels divided by the UI canvas's scale factor.
#pragma once

#include <functional>
#include <vector>

#include "home/app/i_game_ads.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "cards/progress/e_pack_id.h"
#include "services/core/sdk_event.h"

class BottomControls : public platform::Component {
public:
    enum class SpecialButton { None = 0, CardStore = 1, Modify = 2, Fill = 3 };
    using Action = std::function<void()>;
    static constexpr float kRelayoutAfterOfferSeconds = 0.5f;

    // ---- scene data ----
    platform::Ref<platform::ui::Button> _btnBack;
    SpecialButton _typeSpecialButton = SpecialButton::None;
    // Index 0 card store, 1 modify deck, 2 fill.
    std::vector<platform::Ref<platform::ui::Button>> _btnSpecialButtons;
    platform::Ref<platform::ui::CanvasGroup> _canvasGroup;
    // The UI canvas whose scale factor turns pixels into layout units; none: factor 1.
    platform::Ref<platform::ui::Canvas> canvasUI;
    // The ads facade; none: no banner room.
    IGameAds* ads = nullptr;

    BottomControls() = default;
    BottomControls(const BottomControls& other);

    // A missing action is ignored (the earlier handler stays).
    void AddOnBackClick(Action action);
    void AddOnSpecialButtonClick(Action action);
    void ActiveButtonBack(bool active);
    // Interactable with alpha 1, or not with alpha 0.5.
    void SetActiveButtons(bool active);
    void SetActiveSpecials(bool active);
    // The bar's height, its width kept.
    void SetHeight(float height);
    void UpdateView();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::ui::RectTransform* Rect() const;

    Action _onBackClick;
    Action _onSpecialButtonClick;
    SdkEvent<EPackId>::Token offerToken_ = 0;
};
