#pragma once
// BannerCollapsiable: an imitation of a collapsible banner. Every so often it opens a half-screen
// panel with a medium-rectangle ad on the banner's side of the screen (the ordinary banners are
// dismissed meanwhile), closes it after the open time or when the player taps close, and opens it
// again after the closed time, until StopAd. The ad break restarts it after each break.
//
// Times (game time): open = remote "ad_banner_coll_time_hide", or BANNER_COLL_TIME_HIDE when below
// 1; closed = remote "ad_banner_coll_time_show", or BANNER_COLL_TIME_SHOW when below 1. It is
// active only with BANNER_COLL_ENABLE, remote "ad_banner_collapsible_active" (default true) and
// banners not removed. Main thread.

#include <string>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform::ui {
class Button;
class Image;
class RectTransform;
}  // namespace platform::ui

class BannerCollapsiable : public platform::Component {
public:
    // Wired by the kit's scene.
    platform::ui::Image* _bannerBg = nullptr;
    platform::ui::Button* _closeButton = nullptr;
    platform::ui::Image* _closeImage = nullptr;
    platform::ui::Image* _adIconImage = nullptr;

    static bool IsActive();
    bool IsShowing() const;
    void StartAd(float timeDelayShow);
    void StopAd();
    // The close button's action: the panel closes, the cycle goes on.
    void HideAd();

    const std::string& AdMrecName() const { return _adMrecName; }
    float OpenTime() const { return _waitHide; }
    float ClosedTime() const { return _waitShow; }

protected:
    void Start() override;

private:
    platform::Routine CoAdControl(float timeDelayShow);
    void ShowAd();

    std::string _adMrecName;
    bool _isActived = false;
    platform::RoutineHandle _coAdControl;
    float _waitShow = 30;
    float _waitHide = 5;
};
