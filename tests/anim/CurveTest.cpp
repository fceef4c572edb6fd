// Animation curves: Hermite segments with the keys' tangents, flat outside the keys.
#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Tween.h"

using namespace engine;

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndClampsOutside) {
    // As an out-tangent, infinity marks a segment that holds its first value until the next key.
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        AnimationCurve curve;
        float t, expected;
    };
    // A key's fields are time, value, in-tangent and out-tangent. Ease in-out has zero tangents,
    // which leaves 3t^2 - 2t^3 between 0 and 1: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    const Case cases[] = {
        {"linear midpoint", AnimationCurve::Linear(0, 0, 2, 10), 1.0f, 5.0f},
        {"linear before the first key", AnimationCurve::Linear(1, 3, 2, 10), -5.f, 3.f},
        {"linear after the last key", AnimationCurve::Linear(0, 0, 2, 10), 9.f, 10.f},
        {"ease in-out is flat at the ends", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease in-out passes the middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"constant", AnimationCurve::Constant(0, 1, 1), 0.3f, 1.f},
        // In-tangent 2 at the end key pulls the middle down: 0.5 - 0.125 * 2.
        {"tangents shape the segment", AnimationCurve{{0, 0, 0, 0}, {1, 1, 2, 0}}, 0.5f, 0.25f},
        // Tangents scale with the segment's length: out-tangent 1 over 2 s adds 0.125 * 2 * 1.
        {"tangents are per second", AnimationCurve{{0, 0, 0, 1}, {2, 0, 0, 0}}, 1.0f, 0.25f},
        {"an infinite tangent holds the value", AnimationCurve{{0, 2, 0, inf}, {1, 5, 0, 0}}, 0.99f, 2.f},
        {"the step lands on the next key", AnimationCurve{{0, 2, 0, inf}, {1, 5, 0, 0}}, 1.f, 5.f},
        {"one key is a constant", AnimationCurve{{3, 7, 0, 0}}, 0.f, 7.f},
        {"no key is zero", AnimationCurve{}, 0.5f, 0.f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.what;

    AnimationCurve three{{0, 0, 0, 0}, {1, 10, 0, 0}, {2, 0, 0, 0}};
    // The middle key needs two different slopes, 10 arriving and -10 leaving, for both halves to
    // be straight lines with 5 at their midpoints.
    three.SetLinearTangents();
    EXPECT_NEAR(three.Evaluate(1.5f), 5.f, 1e-5f);
    EXPECT_NEAR(three.Evaluate(0.5f), 5.f, 1e-5f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndReplacesAtTheSameTime) {
    AnimationCurve c;
    c.AddKey(1, 10);
    c.AddKey(0, 0);
    // AddKey returns the key's index in time order: time 1 comes second, though it was added
    // first. Replacing keeps the length at 2.
    EXPECT_EQ(c.AddKey(1, 20), 1);
    ASSERT_EQ(c.length(), 2);
    EXPECT_EQ(c.keys()[0].time, 0);
    // 5 is beyond the last key, so this reads that key's value, which must be the new 20 and not
    // 10.
    EXPECT_EQ(c.Evaluate(5), 20);
}

TEST(Ease, EveryEaseRunsFromZeroToOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::OutBack, Ease::Smooth}) {
        EXPECT_NEAR(ApplyEase(e, 0), 0, 1e-5f) << int(e);
        EXPECT_NEAR(ApplyEase(e, 1), 1, 1e-5f) << int(e);
        // Progress of 7 is treated as 1, so a time that overruns the end still gives the end
        // value.
        EXPECT_NEAR(ApplyEase(e, 7), 1, 1e-5f) << "clamped " << int(e);
    }
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1.f);  // the overshoot is the point of it
}
