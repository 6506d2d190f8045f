#pragma once
// HouseAdView: how the game shows the ads of its mediation stand-in in the window, since no ad
// is fetched: a full-screen ad is the game's own house ad (a card advertising one of its
// features, with a countdown and then a close button), a banner a strip at the bottom and a
// medium rectangle a box where a device draws its view (300 x 250 dp at the view's anchor or
// point). It only reads what the service says is on screen and tells
// the service what the player did (a tap on the card's button is a click, the close button a
// close).
//
// Layout: BuildHouseAdView (kit_ad_layouts.cpp). Main thread; the service is the adapter's.

#include <string>

#include "platform/component.h"
#include "platform/services/ad_mediation_service.h"

namespace platform::ui {
class Button;
class RectTransform;
class Text;
}  // namespace platform::ui

class HouseAdView : public platform::Component {
public:
    // Seconds before an interstitial's or open ad's close button shows (a rewarded ad's comes
    // when its reward does).
    static constexpr double kCloseAfterSeconds = 3;

    // Wired by the layout.
    platform::ui::RectTransform* _card = nullptr;
    platform::ui::Text* _cardTitle = nullptr;
    platform::ui::Text* _cardBody = nullptr;
    platform::ui::Text* _countdown = nullptr;
    platform::ui::Button* _cardButton = nullptr;
    platform::ui::Button* _closeButton = nullptr;
    platform::ui::RectTransform* _bannerStrip = nullptr;
    platform::ui::Text* _bannerText = nullptr;
    platform::ui::RectTransform* _mrecBox = nullptr;

    // One of the game's features to advertise, picked by the ad's unit id.
    struct Feature {
        const char* title;
        const char* body;
    };
    static const Feature& FeatureFor(const std::string& adUnitId);

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh(platform::AdMediationService& service);
    void PlaceMRec(const platform::AdMediationService::View& view);
};

// The house ad's layout on its own overlay canvas (above the game's screens).
HouseAdView* BuildHouseAdView();
