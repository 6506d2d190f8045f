#pragma once
// BannerBackground: a strip of the cover colour behind a banner, across the whole screen width,
// so the area beside a banner narrower than the screen is covered. The ad core calls Show each
// time a banner (not a medium rectangle) is shown, through AdsManager::ShowBannerBg, and Hide
// when one is hidden.
//
// Show may come from any thread: its visible work is queued on the main thread, and a Hide made
// before that work runs wins (the strip never outlives its banner). The strip is laid out again
// only when the banner's size or position changed. Remote "ad_banner_cover_enable" (default true)
// and the remove-banner rule switch it off.

#include "platform/component.h"
#include "platform/object.h"
#include "services/data/ad_enums.h"

namespace platform::ui {
class Canvas;
class Image;
class RectTransform;
}  // namespace platform::ui

class BannerBackground : public platform::Component {
public:
    // Wired by the kit's scene.
    platform::ui::Canvas* _canvasUI = nullptr;
    platform::ui::Image* _bannerBackground = nullptr;
    platform::ui::RectTransform* _rectBackground = nullptr;

    void Show(Vexlo::Data::AdUnitSize adBannerSize, Vexlo::Data::AdUnitPosition adPosition);
    // Shows the strip as it was last laid out.
    void Show();
    void Hide();

    bool IsShowing() const { return _isShowing; }
    // The banner's height (safe-area inset included) in the units of `canvas` (its screen pixels
    // over the canvas's scale factor; a missing or zero scale counts as 1).
    static float HeightInCanvas(const platform::ui::Canvas* canvas, Vexlo::Data::AdUnitSize adBannerSize,
                                Vexlo::Data::AdUnitPosition adPosition);
    int LayoutCount() const { return layoutCount_; }

protected:
    void Awake() override;

private:
    static bool IsSwitchedOff();
    void SetVisible(bool visible);

    Vexlo::Data::AdUnitSize _curAdBannerSize = Vexlo::Data::AdUnitSize::None;
    Vexlo::Data::AdUnitPosition _curAdPosition = Vexlo::Data::AdUnitPosition::Bottom;
    bool _isShowing = false;
    bool wanted_ = false;  // a Show is queued or in force; a Hide clears it at once
    int layoutCount_ = 0;
};
