// The hub's popups on their templates, pressed through the event system: the sound and music
// switches and their stored values, the developer-only hidden button, and the rating popup's
// store page from four stars on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/progress/res_data.h"
#include "framework/audio/audio_manager.h"
#include "home/layouts/home_popups_layout.h"
#include "home/home_fixture.h"
#include "platform/net/url_opener.h"
#include "platform/prefs.h"

namespace {

// Stands in for the platform's opener, so a test can read which pages were asked for without
// opening a browser.
class RecordingOpener final : public platform::net::UrlOpener {
public:
    platform::Status Open(std::string_view url) override {
        // Copies the text into a string, because the view is only sure to be valid during the
        // call.
        opened.emplace_back(url);
        return {};
    }
    std::vector<std::string> opened;
};

class HomePopupsTest : public HomeFixture {
protected:
    HomePopupsTest() {
        engine.Templates().Register("Dialog/SettingPanel", [] { return &HomeLayouts::BuildSettingPanel(nullptr)->gameObject(); });
        engine.Templates().Register("Dialog/RatingPopup", [] { return &HomeLayouts::BuildRatingPopup(nullptr)->gameObject(); });
        // The current opener is shared state outside the fixture, so the destructor resets it and
        // the recorder does not stay installed for later tests.
        platform::net::UrlOpener::SetCurrent(opener);
    }
    ~HomePopupsTest() override { platform::net::UrlOpener::SetCurrent(nullptr); }

    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
};

TEST_F(HomePopupsTest, TheSoundSwitchPressedTwiceIsOnAgainWithTheKnobBackOnTheRight) {
    SettingPanel* panel = Tolm::DialogManager::Show<SettingPanel>();
    Step();
    ui.Tap(panel->_btnSound->buttonClick->gameObject());
    // The default passed is the opposite of the expected value. A missing key would read as 1
    // here, and as 0 in the check after the second press, so both checks prove that a value was
    // stored.
    EXPECT_EQ(platform::Prefs::GetInt(AudioManager::kSfxKey, 1), 0);
    EXPECT_FALSE(panel->_btnSound->IsOn());
    // Gives the switch half a second to settle before the next press. The same wait comes before
    // the knob's position is read.
    Run(0.5);
    ui.Tap(panel->_btnSound->buttonClick->gameObject());
    Run(0.5);
    EXPECT_EQ(platform::Prefs::GetInt(AudioManager::kSfxKey, 0), 1);
    auto& knob = static_cast<platform::ui::RectTransform&>(panel->_btnSound->_iconClick->transform());
    EXPECT_NEAR(knob.AnchoredPosition().x, SettingButtonStatus::kOnX, 1e-3f);

    ui.Tap(panel->_btnMusic->buttonClick->gameObject());
    EXPECT_EQ(platform::Prefs::GetInt(AudioManager::kMusicKey, 1), 0);
    ui.Tap(panel->_closeBtn->gameObject());
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
}

#if CARDGAME_DEVELOPER
TEST_F(HomePopupsTest, TheHiddenButtonActsFromItsFifthPress) {
    SettingPanel* panel = Tolm::DialogManager::Show<SettingPanel>();
    Step();
    for (int i = 0; i < 4; ++i) ui.Tap(panel->_btnCheatRes->gameObject());
    EXPECT_NE(ResData::Gold(), 1000000);
    ui.Tap(panel->_btnCheatRes->gameObject());
    EXPECT_EQ(ResData::Gold(), 1000000);
    EXPECT_EQ(ResData::Gem(), 1000000);
    // The fifth press adds 5 to the play count and the sixth adds 5 more, giving 10, while gold
    // and gems are set to a fixed amount.
    EXPECT_EQ(data->CountPlayMiniGame(), 5);
    ui.Tap(panel->_btnCheatRes->gameObject());
    EXPECT_EQ(data->CountPlayMiniGame(), 10);
}
#endif

TEST_F(HomePopupsTest, OnlyFourOrFiveStarsOpenTheStorePageAndTheRateButtonAlwaysHides) {
    struct Case {
        int star;  // -1: no star chosen
        bool opens;
    };
    // Star indices start at 0, so 2 is the third star and 3 the fourth, the first that opens the
    // page.
    for (const Case c : {Case{-1, false}, Case{2, false}, Case{3, true}, Case{4, true}}) {
        SCOPED_TRACE(c.star);
        opener->opened.clear();
        RatingPopup* popup = Tolm::DialogManager::Show<RatingPopup>();
        Step();
        if (c.star >= 0) ui.Tap(popup->_starButtons[static_cast<std::size_t>(c.star)]->gameObject());
        // Stars light up to and including the chosen one: index 2 lights images 0, 1 and 2. The
        // index is cast to int because an unsigned comparison would turn -1 into a huge number and
        // expect all of them lit.
        for (std::size_t i = 0; i < popup->_starImages.size(); ++i)
            EXPECT_EQ(popup->_starImages[i]->ActiveSelf(), static_cast<int>(i) <= c.star);
        ui.Tap(popup->_rateButton->gameObject());
        EXPECT_EQ(opener->opened.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            // Searching backwards from position 0 can only match at the very start, so this is a
            // prefix test.
            EXPECT_EQ(opener->opened[0].rfind("https://", 0), 0u);
        }
        EXPECT_FALSE(popup->gameObject().ActiveSelf());
        // Removes the hidden popup and lets a frame pass, so the next case starts from a new one
        // without the previous star.
        platform::Destroy(&popup->gameObject());
        Step();
    }
}

}  // namespace
