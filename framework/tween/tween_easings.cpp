/*
 * Computes easing fractions with stateless float formulas, which GetEasing wraps for callers that
 * pick a curve by id. Each family follows one pattern: the ease-in leaves 0 slowly, the ease-out
 * is the same shape turned about the middle, and the ease-in-out joins a half-size copy of each at
 * p = 0.5, where both halves meet at 0.5. Results are not limited to [0, 1]: back and elastic
 * curves leave that range on the way, and the code that mixes the values decides what to do with
 * that.
 */
#include "framework/tween/tween_easings.h"

#include <cmath>

namespace {

// Single precision throughout: the values are pinned to the float results of each formula.
constexpr float kPi = 3.14159274f;
constexpr float kHalfPi = kPi / 2.0f;

float Pow2(float exponent) { return std::pow(2.0f, exponent); }

}  // namespace

TweenEasings::EasingFunction TweenEasings::GetEasing(Easings easing) {
    switch (easing) {
        case Easings::QuadraticEaseIn: return &QuadraticEaseIn;
        case Easings::QuadraticEaseOut: return &QuadraticEaseOut;
        case Easings::QuadraticEaseInOut: return &QuadraticEaseInOut;
        case Easings::CubicEaseIn: return &CubicEaseIn;
        case Easings::CubicEaseOut: return &CubicEaseOut;
        case Easings::CubicEaseInOut: return &CubicEaseInOut;
        case Easings::QuarticEaseIn: return &QuarticEaseIn;
        case Easings::QuarticEaseOut: return &QuarticEaseOut;
        case Easings::QuarticEaseInOut: return &QuarticEaseInOut;
        case Easings::QuinticEaseIn: return &QuinticEaseIn;
        case Easings::QuinticEaseOut: return &QuinticEaseOut;
        case Easings::QuinticEaseInOut: return &QuinticEaseInOut;
        case Easings::SineEaseIn: return &SineEaseIn;
        case Easings::SineEaseOut: return &SineEaseOut;
        case Easings::SineEaseInOut: return &SineEaseInOut;
        case Easings::CircularEaseIn: return &CircularEaseIn;
        case Easings::CircularEaseOut: return &CircularEaseOut;
        case Easings::CircularEaseInOut: return &CircularEaseInOut;
        case Easings::ExponentialEaseIn: return &ExponentialEaseIn;
        case Easings::ExponentialEaseOut: return &ExponentialEaseOut;
        case Easings::ExponentialEaseInOut: return &ExponentialEaseInOut;
        case Easings::ElasticEaseIn: return &ElasticEaseIn;
        case Easings::ElasticEaseOut: return &ElasticEaseOut;
        case Easings::ElasticEaseInOut: return &ElasticEaseInOut;
        case Easings::BackEaseIn: return &BackEaseIn;
        case Easings::BackEaseOut: return &BackEaseOut;
        case Easings::BackEaseInOut: return &BackEaseInOut;
        case Easings::BounceEaseIn: return &BounceEaseIn;
        case Easings::BounceEaseOut: return &BounceEaseOut;
        case Easings::BounceEaseInOut: return &BounceEaseInOut;
        case Easings::Linear:
        case Easings::Custom:
        default: return &LinearInterpolation;
    }
}

float TweenEasings::LinearInterpolation(float p) { return p; }

float TweenEasings::QuadraticEaseIn(float p) { return p * p; }

// The parabola peaks at exactly p = 1 and falls after it: p = 1.05 gives 0.9975, so a last frame
// past 1 lands slightly short.
float TweenEasings::QuadraticEaseOut(float p) { return -(p * (p - 2.0f)); }

float TweenEasings::QuadraticEaseInOut(float p) {
    if (p < 0.5f) return 2.0f * p * p;
    return (-2.0f * p * p) + (4.0f * p) - 1.0f;
}

float TweenEasings::CubicEaseIn(float p) { return p * p * p; }

float TweenEasings::CubicEaseOut(float p) {
    // f runs from -1 to 0 and an odd power keeps its sign, so adding 1 gives a rise from 0 to 1: p
    // = 0.5 gives -0.125 + 1 = 0.875.
    const float f = p - 1.0f;
    return f * f * f + 1.0f;
}

float TweenEasings::CubicEaseInOut(float p) {
    if (p < 0.5f) return 4.0f * p * p * p;
    const float f = (2.0f * p) - 2.0f;
    return 0.5f * f * f * f + 1.0f;
}

float TweenEasings::QuarticEaseIn(float p) { return p * p * p * p; }

float TweenEasings::QuarticEaseOut(float p) {
    const float f = p - 1.0f;
    // An even power would lose the sign of f, so the fourth factor is 1 - p, which is -f. The
    // result is 1 - f^4: p = 0.5 gives 0.9375.
    return f * f * f * (1.0f - p) + 1.0f;
}

float TweenEasings::QuarticEaseInOut(float p) {
    if (p < 0.5f) return 8.0f * p * p * p * p;
    const float f = p - 1.0f;
    return -8.0f * f * f * f * f + 1.0f;
}

float TweenEasings::QuinticEaseIn(float p) { return p * p * p * p * p; }

float TweenEasings::QuinticEaseOut(float p) {
    const float f = p - 1.0f;
    return f * f * f * f * f + 1.0f;
}

float TweenEasings::QuinticEaseInOut(float p) {
    if (p < 0.5f) return 16.0f * p * p * p * p * p;
    // f covers -1 to 0 over the second half, so at p = 0.5 this branch gives -0.5 + 1 = 0.5, the
    // value the first half reaches.
    const float f = (2.0f * p) - 2.0f;
    return 0.5f * f * f * f * f * f + 1.0f;
}

float TweenEasings::SineEaseIn(float p) { return std::sin((p - 1.0f) * kHalfPi) + 1.0f; }

float TweenEasings::SineEaseOut(float p) { return std::sin(p * kHalfPi); }

float TweenEasings::SineEaseInOut(float p) { return 0.5f * (1.0f - std::cos(p * kPi)); }

float TweenEasings::CircularEaseIn(float p) {
    // Past 1 the root has no real value; answer the value at 1 so a tween's last frame stays finite.
    const float radicand = 1.0f - (p * p);
    return 1.0f - std::sqrt(radicand > 0.0f ? radicand : 0.0f);
}

// The product equals 1 - (1 - p)^2, which is not negative for p from 0 to 2. For p = 0.4 it is
// 0.64, giving 0.8.
float TweenEasings::CircularEaseOut(float p) { return std::sqrt((2.0f - p) * p); }

float TweenEasings::CircularEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * (p * p)));
    return 0.5f * (std::sqrt(-((2.0f * p) - 3.0f) * ((2.0f * p) - 1.0f)) + 1.0f);
}

// The power never reaches 0; without the test, p = 0 would give 2^-10, about 0.001, and the tween
// would start with a small jump.
float TweenEasings::ExponentialEaseIn(float p) { return p == 0.0f ? p : Pow2(10.0f * (p - 1.0f)); }

// Only an exact 1 is replaced. Just past 1 the formula still stays below the end: p = 1.05 gives
// about 0.9993.
float TweenEasings::ExponentialEaseOut(float p) { return p == 1.0f ? p : 1.0f - Pow2(-10.0f * p); }

float TweenEasings::ExponentialEaseInOut(float p) {
    if (p == 0.0f || p == 1.0f) return p;
    if (p < 0.5f) return 0.5f * Pow2((20.0f * p) - 10.0f);
    return -0.5f * Pow2((-20.0f * p) + 10.0f) + 1.0f;
}

float TweenEasings::ElasticEaseIn(float p) {
    return std::sin(13.0f * kHalfPi * p) * Pow2(10.0f * (p - 1.0f));
}

float TweenEasings::ElasticEaseOut(float p) {
    return std::sin(-13.0f * kHalfPi * (p + 1.0f)) * Pow2(-10.0f * p) + 1.0f;
}

float TweenEasings::ElasticEaseInOut(float p) {
    const float twoP = 2.0f * p;
    if (p < 0.5f) return 0.5f * std::sin(13.0f * kHalfPi * twoP) * Pow2(10.0f * (twoP - 1.0f));
    // This is ElasticEaseOut at twoP - 1, halved and raised by 0.5; its p + 1 inside the sine
    // becomes plain twoP.
    return 0.5f * (std::sin(-13.0f * kHalfPi * twoP) * Pow2(-10.0f * (twoP - 1.0f)) + 2.0f);
}

// The sine term pulls the curve below 0 first: p = 0.5 gives 0.125 - 0.5 = -0.375. At p = 1 the
// sine is practically 0 and p cubed remains.
float TweenEasings::BackEaseIn(float p) { return p * p * p - p * std::sin(p * kPi); }

float TweenEasings::BackEaseOut(float p) {
    const float f = 1.0f - p;
    return 1.0f - (f * f * f - f * std::sin(f * kPi));
}

float TweenEasings::BackEaseInOut(float p) {
    if (p < 0.5f) {
        const float f = 2.0f * p;
        return 0.5f * (f * f * f - f * std::sin(f * kPi));
    }
    const float f = 2.0f - 2.0f * p;
    return 0.5f * (1.0f - (f * f * f - f * std::sin(f * kPi))) + 0.5f;
}

// Plays BounceEaseOut backwards and upside down, so a change to the arcs there changes this curve
// and BounceEaseInOut too.
float TweenEasings::BounceEaseIn(float p) { return 1.0f - BounceEaseOut(1.0f - p); }

float TweenEasings::BounceEaseOut(float p) {
    // The tests must stay in ascending order, since each arc relies on the earlier ones having
    // been ruled out. For p = 0.6 the second arc applies: 3.267 - 5.94 + 3.4 = 0.727.
    if (p < 4.0f / 11.0f) return (121.0f * p * p) / 16.0f;
    if (p < 8.0f / 11.0f) return (363.0f / 40.0f * p * p) - (99.0f / 10.0f * p) + 17.0f / 5.0f;
    if (p < 9.0f / 10.0f) {
        return (4356.0f / 361.0f * p * p) - (35442.0f / 1805.0f * p) + 16061.0f / 1805.0f;
    }
    return (54.0f / 5.0f * p * p) - (513.0f / 25.0f * p) + 268.0f / 25.0f;
}

float TweenEasings::BounceEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * (1.0f - BounceEaseOut(1.0f - 2.0f * p));
    return 0.5f * BounceEaseOut(p * 2.0f - 1.0f) + 0.5f;
}
