// Ease values at fixed points: end points, known midpoints, the overshoot of the back eases and the
// shape of the flash eases.

#include <gtest/gtest.h>

#include <vector>

#include "platform/tween/ease.h"

namespace platform {
namespace {

const std::vector<Ease> kAll = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,     Ease::InOutSine,    Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,    Ease::InOutCubic,   Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,    Ease::InOutQuint,   Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,    Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,     Ease::InOutBack,    Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce, Ease::Flash,    Ease::InFlash,     Ease::OutFlash,     Ease::InOutFlash,
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
  for (Ease e : kAll) {
    SCOPED_TRACE(std::string(EaseName(e)));
    EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
  }
}

TEST(EaseTest, ValuesAtFixedPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const std::vector<Case> cases = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},    {Ease::InQuint, 0.5f, 0.03125f},    {Ease::OutSine, 0.5f, 0.70710677f},
      {Ease::InSine, 0.5f, 0.29289323f}, {Ease::InOutSine, 0.5f, 0.5f},      {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f}, {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::InOutBack, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(EaseTest, BackEasesOvershootAndAStrongerOvershootGoesFurther) {
  float peak = 0.0f;
  for (int i = 1; i < 100; ++i) peak = std::max(peak, EaseValue(Ease::OutBack, i / 100.0f));
  EXPECT_GT(peak, 1.09f);  // the classic overshoot is about 10 %
  EXPECT_LT(peak, 1.11f);
  EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0.0f);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f, 4.0f), EaseValue(Ease::OutBack, 0.7f));
  // An overshoot of 0 is a plain cubic: no overshoot at all.
  for (int i = 1; i < 100; ++i) EXPECT_LE(EaseValue(Ease::OutBack, i / 100.0f, 0.0f), 1.0f);
}

TEST(EaseTest, ElasticSwingsAroundItsEnd) {
  EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.0f);
  EXPECT_LT(EaseValue(Ease::InElastic, 0.9f), 0.0f);
}

TEST(EaseTest, FlashReachesTheEndOncePerFlashAndDipsBetween) {
  // Two flashes (the default): up to 1 at a third, back down toward the base curve, up again.
  EXPECT_NEAR(EaseValue(Ease::Flash, 1.0f / 3.0f), 1.0f, 1e-5f);
  EXPECT_NEAR(EaseValue(Ease::Flash, 2.0f / 3.0f), 2.0f / 3.0f, 1e-5f);
  EXPECT_LT(EaseValue(Ease::Flash, 0.6f), EaseValue(Ease::Flash, 0.4f));
  // Three flashes peak at 1/5, 3/5 and 1.
  EXPECT_NEAR(EaseValue(Ease::Flash, 0.6f, 3.0f), 1.0f, 1e-5f);
  // One flash is the base curve.
  for (float t : {0.2f, 0.5f, 0.8f}) {
    EXPECT_FLOAT_EQ(EaseValue(Ease::Flash, t, 1.0f), t);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InFlash, t, 1.0f), EaseValue(Ease::InQuad, t));
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutFlash, t, 1.0f), EaseValue(Ease::OutQuad, t));
  }
}

}  // namespace
}  // namespace platform
