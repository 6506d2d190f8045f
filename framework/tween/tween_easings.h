// TweenEasings: the framework's table of easing curves, used by its own tween engine
// (Tolm::Tweener), the counting text and the pop-in widgets. Not the platform tween library's
// eases (platform/tween/ease.h): the two sets differ (this bounce dips to 0.7 in its second arc,
// the back curves are sine-shaped) and both are kept.
//
//     auto ease = TweenEasings::GetEasing(TweenEasings::Easings::BounceEaseOut);
//     float f = ease(0.25f);                                  // 0.47265625
//     tweener->ScaleTo(label, target, 0.5f, 0.0f, TweenEasings::QuadraticEaseInOut);
//
// An easing maps the normalised progress p of a tween (0 at its start, 1 at its end) to the
// fraction of the way from the start value to the end value. Every formula computes in single
// precision with pi = 3.1415927f; the in-out curves split at p = 0.5 (the first half strictly
// below). The functions hold no state.
//
// Past p = 1 (a tween's last frame evaluates slightly beyond it) every curve stays finite:
// CircularEaseIn, whose square root has no real value there, answers its value at 1.
#pragma once

#include <cstdint>
#include <functional>

class TweenEasings {
public:
    // The 32 easing ids; Custom has no function of its own and looks up as Linear.
    enum class Easings : std::int32_t {
        Linear = 0,
        QuadraticEaseIn = 1,
        QuadraticEaseOut = 2,
        QuadraticEaseInOut = 3,
        CubicEaseIn = 4,
        CubicEaseOut = 5,
        CubicEaseInOut = 6,
        QuarticEaseIn = 7,
        QuarticEaseOut = 8,
        QuarticEaseInOut = 9,
        QuinticEaseIn = 10,
        QuinticEaseOut = 11,
        QuinticEaseInOut = 12,
        SineEaseIn = 13,
        SineEaseOut = 14,
        SineEaseInOut = 15,
        CircularEaseIn = 16,
        CircularEaseOut = 17,
        CircularEaseInOut = 18,
        ExponentialEaseIn = 19,
        ExponentialEaseOut = 20,
        ExponentialEaseInOut = 21,
        ElasticEaseIn = 22,
        ElasticEaseOut = 23,
        ElasticEaseInOut = 24,
        BackEaseIn = 25,
        BackEaseOut = 26,
        BackEaseInOut = 27,
        BounceEaseIn = 28,
        BounceEaseOut = 29,
        BounceEaseInOut = 30,
        Custom = 31,
    };

    using EasingFunction = std::function<float(float)>;

    TweenEasings() = default;

    // The function of `easing`; Custom and any value outside 0..31 give LinearInterpolation.
    // Each call hands back a fresh function object.
    static EasingFunction GetEasing(Easings easing);

    static float LinearInterpolation(float p);
    static float QuadraticEaseIn(float p);
    static float QuadraticEaseOut(float p);
    static float QuadraticEaseInOut(float p);
    static float CubicEaseIn(float p);
    static float CubicEaseOut(float p);
    static float CubicEaseInOut(float p);
    static float QuarticEaseIn(float p);
    static float QuarticEaseOut(float p);
    static float QuarticEaseInOut(float p);
    static float QuinticEaseIn(float p);
    static float QuinticEaseOut(float p);
    static float QuinticEaseInOut(float p);
    static float SineEaseIn(float p);
    static float SineEaseOut(float p);
    static float SineEaseInOut(float p);
    static float CircularEaseIn(float p);
    static float CircularEaseOut(float p);
    static float CircularEaseInOut(float p);
    static float ExponentialEaseIn(float p);
    static float ExponentialEaseOut(float p);
    static float ExponentialEaseInOut(float p);
    static float ElasticEaseIn(float p);
    static float ElasticEaseOut(float p);
    static float ElasticEaseInOut(float p);
    static float BackEaseIn(float p);
    static float BackEaseOut(float p);
    static float BackEaseInOut(float p);
    static float BounceEaseIn(float p);
    // Four parabolic arcs meeting 1 at 4/11, 8/11 and 9/10; the arcs dip to 0.7, 0.91 and 0.973.
    static float BounceEaseOut(float p);
    static float BounceEaseInOut(float p);
};
