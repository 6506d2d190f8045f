// The HUD's currency counters in the real main scene: gold, tickets (made by a ticket gain, as a
// victory or a quest makes it) and gems shown together stand apart, pills and icons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/dialog/dialog_manager.h"
#include "home/hud/gem_ui.h"
#include "home/hud/gold_ui.h"
#include "home/hud/ticket_ui.h"
#include "home/main_scene_fixture.h"
#include "platform/ui/rect_transform.h"

namespace {

// Shows the three currency counters together in the main scene and checks that no piece of one
// touches a piece of another. Gold and gems are shown directly, while the ticket counter has to
// become visible through its own gain. After the counters settle, the screen rectangles of their
// pills and icons are collected in one list and compared pair by pair.
class CountersApartTest : public MainSceneFixture {};

platform::Rect ScreenRect(const platform::Transform& t) {
    const auto c = dynamic_cast<const platform::ui::RectTransform&>(t).GetWorldCorners();
    return platform::Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
}

TEST_F(CountersApartTest, GoldTicketsAndGemsShownTogetherDoNotOverlap) {
    LoadMain();
    Tolm::DialogManager::Show<GoldUI>();
    Tolm::DialogManager::Show<GemUI>();
    Tolm::DialogManager::Get<TicketUI>()->AddTicket(1, 0.0f, {}, true);
    Step(60);
    struct Part {
        std::string name;
        const platform::Component* counter;
        platform::Rect rect;
    };
    std::vector<Part> parts;
    for (const platform::Component* counter : std::vector<const platform::Component*>{
             Registered<GoldUI>(), Registered<TicketUI>(), Registered<GemUI>()}) {
        // This also proves that the ticket gain alone made its counter active, as nothing here
        // calls Show for it.
        ASSERT_TRUE(counter && counter->gameObject().ActiveInHierarchy());
        for (const char* piece : {"Pill", "Pill/Icon"}) {
            const platform::Transform* t = counter->transform().Find(piece);
            ASSERT_TRUE(t) << piece;
            parts.push_back({counter->gameObject().Name() + " " + piece, counter, ScreenRect(*t)});
        }
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            // A counter's icon is a child of its pill and may lie on it, so pairs within one
            // counter are skipped. Six parts make 15 pairs, and 12 remain to be compared.
            if (parts[i].counter == parts[j].counter) continue;
            EXPECT_FALSE(parts[i].rect.Overlaps(parts[j].rect)) << parts[i].name << " and " << parts[j].name;
        }
}

}  // namespace
