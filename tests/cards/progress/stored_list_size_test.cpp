// A stored card list far longer than any player's (a damaged or forged store) is read in bounded
// work: the items past the cap are dropped once, with one line, and the text as it was is kept.
#include <gtest/gtest.h>

#include "cards/card_service_fixture.h"
#include "cards/internal/stored_record.h"
#include "platform/capturing_log_sink.h"

namespace {

using platform::Prefs;

TEST_F(CardServiceFixture, AStoredListPastTheCapIsCutOnceWithOneLine) {
    constexpr std::size_t kStored = 200'000;
    std::string text = R"({"items":[)";
    for (std::size_t i = 0; i < kStored; ++i) {
        if (i > 0) text += ',';
        text += R"({"ID":")" + std::to_string(i) + R"(","Star":1})";
    }
    text += "]}";
    ASSERT_LT(text.size(), Tolm::Save::kMaxStoredTextBytes);  // read as a list, not refused as too big
    Prefs::SetString(CardDataManager::C_ListCardsUnlock, text);

    platform::CapturingLogSink log;
    CardDataManager& cards = Start();
    ASSERT_EQ(cards.ListCardsUnlock.size(), cards_internal::kMaxStoredListItems);
    EXPECT_EQ(cards.ListCardsUnlock.front()->ID, "0");  // the first items are the ones kept
    const auto errors = log.Messages(platform::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'C_ListCardsUnlock'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("200000 items, more than the 10000"), std::string::npos) << errors[0];
    EXPECT_EQ(Prefs::GetString("C_ListCardsUnlock_unreadable"), text);

    log.Clear();
    EXPECT_EQ(Start().ListCardsUnlock.size(), cards_internal::kMaxStoredListItems);
    EXPECT_TRUE(log.Messages(platform::LogLevel::Error).empty());
}

}  // namespace
