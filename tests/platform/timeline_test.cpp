// Timeline stand-in: markers once per pass, the stopped event, wrap modes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/timeline.h"
#include "platform/engine.h"

namespace platform {
namespace {

// An eighth of a second is exact in binary, so four steps land on the marker at 0.5 and eight on
// the end at 1.
constexpr double kFrame = 0.125;

class TimelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tl = GameObject::Create("show card")->AddComponent<Timeline>();
    tl->duration = 1.0f;
    tl->AddMarker(0.0f, "Begin");
    tl->AddMarker(0.5f, "Attack");
    // Only "Attack" has a handler of its own. It runs before the general listener, so the log
    // shows "hit" and then "Attack", while "Begin" gives its name alone.
    tl->SetMarkerHandler("Attack", [this] { log.push_back("hit"); });
    tl->OnMarker([this](const std::string& name) { log.push_back(name); });
    tl->OnStopped([this] { log.push_back("stopped"); });
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }

  Engine engine;
  Timeline* tl = nullptr;
  std::vector<std::string> log;
};

TEST_F(TimelineTest, PlaysItsMarkersAndStopsAtTheEnd) {
  tl->Play();
  Steps(4);
  EXPECT_EQ(log, (std::vector<std::string>{"Begin", "hit", "Attack"}));
  Steps(4);
  EXPECT_EQ(log.back(), "stopped");
  EXPECT_FALSE(tl->IsPlaying());
  EXPECT_FLOAT_EQ(tl->Time(), 0);  // ready to play again
  log.clear();
  tl->Play();
  Steps(8);
  EXPECT_EQ(log, (std::vector<std::string>{"Begin", "hit", "Attack", "stopped"}));
}

TEST_F(TimelineTest, StopCutsItShortAndRaisesStoppedOnce) {
  tl->Play();
  // Two steps reach 0.25, short of the marker at 0.5, so "Attack" must stay out of the log.
  Steps(2);
  tl->Stop();
  tl->Stop();
  EXPECT_EQ(log, (std::vector<std::string>{"Begin", "stopped"}));
  Steps(8);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TimelineTest, LoopReplaysMarkersAndHoldStays) {
  tl->wrapMode = Timeline::WrapMode::Loop;
  tl->Play();
  Steps(12);  // one and a half passes
  // Wrapping round replays the marker at 0 and does not raise the stopped event.
  EXPECT_EQ(log, (std::vector<std::string>{"Begin", "hit", "Attack", "Begin", "hit", "Attack"}));
  tl->Stop();
  // Removes the "stopped" entry that the Stop above has just logged.
  log.clear();
  tl->wrapMode = Timeline::WrapMode::Hold;
  tl->Play();
  // Runs half a second past the end: Hold keeps the time at 1, goes on playing and raises no
  // stopped event.
  Steps(12);
  EXPECT_TRUE(tl->IsPlaying());
  EXPECT_FLOAT_EQ(tl->Time(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"Begin", "hit", "Attack"}));
}

}  // namespace
}  // namespace platform
