/*
 * Checks when tweens report their values, when they finish and where they leave their target, by
 * stepping the game clock in quarter seconds. The tests build a routine with the fixture's
 * callbacks and hand it to StepsToFinish, or start one of the Auto functions, which run at once on
 * behalf of an owner. The callbacks write into values and finished, which StepsToFinish clears, so
 * the expectations belong to the latest run.
 */
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "kit/MotionTest.h"
#include "kit/tween/AutoExtensions.h"

namespace {

using namespace Engine;
using namespace LmGameplay::AutoExtensions;
using namespace LmGameplay::CoroutineUtils;
using Type = LmGameplay::LmEase::Type;
using testing::ElementsAre;
using testing::FloatNear;
using Testing::IsNear;
using testing::Pointwise;

class Tweens : public Testing::MotionTest {
protected:
    // A tween advances as soon as it is run, by the time of the current frame, so a quarter-second
    // frame has to come first. A move of 4 in one second then notes 1 before any further step.
    void SetUp() override { game.Step(1, QUARTER); }

    /// The number of steps up to and including the one that calls `finish`; 0 when none does.
    int StepsToFinish(Routine routine) {
        values.clear();
        finished = 0;
        CoroutineHelper::Run(std::move(routine));
        // Run itself counts as step 1, so a routine that finishes inside it skips the loop and
        // gives 1. At most 19 game steps follow, which bounds a routine that does not end.
        int steps = 1;
        for (; finished == 0 && steps < 20; ++steps) {
            game.Step(1, QUARTER);
        }
        // Two calls of finish give 0 as well, so an expected count also checks that there was a
        // single call.
        return finished == 1 ? steps : 0;
    }

    /// Owns the callbacks of the tweens that start themselves.
    Tracked owner;
    Ref<Transform> box = Make("name: Box");
    std::vector<float> values;
    int finished = 0;
    Action finish = [this] { ++finished; };
    FloatCallback note = [this](float value) { values.push_back(value); };
    VectorCallback noteZ = [this](Vector3 value) { values.push_back(value.z); };
};

// The clamped move notes 4 again in the step past the end and calls finish one step later: five
// values, six steps. The unclamped scale notes 5 in that extra step, yet the box ends at 4, so the
// target is put in place without a note.
TEST_F(Tweens, StepOncePastTheEndAndSettleOnTheTarget) {
    EXPECT_EQ(StepsToFinish(MoveTo(box, {0, 0, 0}, {0, 0, 4}, 1, {}, noteZ, finish)), 6);
    EXPECT_THAT(values, ElementsAre(1, 2, 3, 4, 4));

    EXPECT_EQ(StepsToFinish(ScaleTo(box, {0, 0, 0}, {0, 0, 4}, 1, {}, noteZ, finish, false)), 6);
    EXPECT_THAT(values, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(box->LocalScale().z, 4);
}

TEST_F(Tweens, OvershootOnlyWhenUnclamped) {
    StepsToFinish(LerpFloat(0.7f, 0.1f, 1, note, finish, Type::OUT_BACK));
    EXPECT_EQ(std::ranges::min(values), 0.1f);
    StepsToFinish(LerpFloat(0.7f, 0.1f, 1, note, finish, Type::OUT_BACK, false));
    // OUT_BACK passes its end before it returns, here below 0.1 since the values fall from 0.7.
    // The third value lies at three quarters of the time.
    EXPECT_LT(values[2], 0.1f);
}

TEST_F(Tweens, NeverGiveNotANumber) {
    EXPECT_EQ(StepsToFinish(LerpFloat(1, 5, -1, note, finish)), 1);
    EXPECT_THAT(values, ElementsAre());
    // One quarter fills the whole duration, so the second value is taken at twice the end. IN_CIRC
    // needs the root of 1 - t * t, which is negative there, and even unclamped the result has to
    // be 5.
    StepsToFinish(LerpFloat(1, 5, 0.25f, note, finish, Type::IN_CIRC, false));
    EXPECT_THAT(values, ElementsAre(5, 5));

    // With no time passing and a duration of 0, the progress would be 0 / 0. The step makes the
    // frame in which the tween starts one that stood still.
    Time::SetScale(0);
    game.Step();
    EXPECT_EQ(StepsToFinish(LerpFloat(1, 5, 0, note, finish, {}, false)), 2);
    EXPECT_THAT(values, ElementsAre(5));
}

TEST_F(Tweens, TurnByDurationOrBySpeed) {
    EXPECT_EQ(StepsToFinish(RotateTo(box, {0, 0, 90}, 1, {}, noteZ, finish)), 5);
    // 21.6 rather than 22.5, as a normalised linear blend of quaternions gives: at a quarter the
    // half angle is atan(0.1768 / 0.9268) = 10.8 degrees.
    EXPECT_THAT(values, Pointwise(FloatNear(0.1f), {21.6f, 45.0f, 68.4f, 90.0f}));

    // The 2 acts as a rate: a quarter second covers half of the way from 90 to 10, which is 50.
    // The first note comes before any turning, and the arrival is not noted.
    EXPECT_EQ(StepsToFinish(Rotate(box, {0, 0, 10}, 2, {}, noteZ, finish)), 3);
    EXPECT_THAT(values, Pointwise(FloatNear(0.1f), {90.0f, 50.0f}));

    // Without a duration the box is turned inside Run and no value is noted.
    EXPECT_EQ(StepsToFinish(RotateToLocal(box, {0, 0, 30}, 0, {}, noteZ, finish)), 1);
    EXPECT_THAT(values, ElementsAre());
    EXPECT_TRUE(IsNear(box->EulerAngles(), {0, 0, 30}));
}

TEST_F(Tweens, WaitAndFollowTheTimeScaleAsAsked) {
    EXPECT_EQ(StepsToFinish(WaitFrames(0, finish)), 1);
    EXPECT_EQ(StepsToFinish(WaitFrames(3, finish)), 4);
    EXPECT_EQ(StepsToFinish(WaitForEndOfFrame(finish)), 2);
    EXPECT_EQ(StepsToFinish(Delay(1, finish)), 5);

    Time::SetScale(0);
    game.Step(1, QUARTER);
    EXPECT_EQ(StepsToFinish(DelayRealtime(1, finish)), 5);
    EXPECT_EQ(StepsToFinish(LerpVector({}, {}, 1, noteZ, {}, finish, true, true)), 6);
    // Scaled waits stand still at scale 0, so all the steps pass without a finish. The unfinished
    // delay cannot disturb the next run for the same reason.
    EXPECT_EQ(StepsToFinish(Delay(1, finish)), 0);
    EXPECT_EQ(StepsToFinish(LerpFloat(0, 1, 1, note, finish)), 0);
}

TEST_F(Tweens, EndQuietlyWithTheirTarget) {
    // The move notes 1 as it starts. That must remain its only value, since the box goes before
    // the next step.
    const RoutineHandle move = AutoMoveTo(&owner, box, Vector3(0), Vector3(4), 1, Type::LINEAR, noteZ, finish);
    const RoutineHandle turn = AutoRotateTo(&owner, box, Vector3(0, 0, 90), 1, Type::LINEAR, nullptr, finish);
    box->Object().DestroyNow();
    game.Step(1, QUARTER);

    EXPECT_FALSE(move.IsRunning() || turn.IsRunning());
    EXPECT_THAT(values, ElementsAre(1));
    EXPECT_EQ(finished, 0);
}

TEST_F(Tweens, ThatStartThemselvesCallNothingOnceTheOwnerOfTheirCallbacksIsGone) {
    auto gone = std::make_unique<Tracked>();
    AutoMoveTo(gone.get(), box, Vector3(0), Vector3(4), 1, Type::LINEAR, noteZ, finish);
    AutoScaleTo(gone.get(), box, Vector3(0), Vector3(4), 1, Type::LINEAR, [this](Vector3 value) { noteZ(value); });
    AutoLerpTo(gone.get(), 0, 1, 1, note, finish);
    AutoMoveToLocal(gone.get(), box, Vector3(0), Vector3(8), 1, Type::LINEAR, [this](auto value) { noteZ(value); });
    EXPECT_THAT(values, ElementsAre(1, 1, 0.25f, 2));
    gone.reset();
    // Six quarters are more than a one-second tween needs to end, and the box still exists, so the
    // silence comes from the missing owner.
    game.Step(6, QUARTER);

    EXPECT_THAT(values, ElementsAre(1, 1, 0.25f, 2));
    EXPECT_EQ(finished, 0);
}

TEST_F(Tweens, FadeTheColourThatTheTargetHadWhenTheyWereBuilt) {
    const auto image = Make<Image>("{rect: , Image: {colour: [1, 0, 0, 1]}, CanvasGroup: }");
    // The fade keeps the red it found here. White is set before it runs, and the image still ends
    // red at half alpha.
    Routine fade = LerpAlpha(image, 1, 0.5f, 0.5f, {}, note, finish);
    image->SetColour(Colour::White());
    AutoLerpAlphaTo(&owner, image->GetComponent<CanvasGroup>(), 1, 0.25f, 0.5f);
    StepsToFinish(std::move(fade));

    EXPECT_THAT(values, ElementsAre(0.75f, 0.5f, 0.5f));
    EXPECT_EQ(image->GetColour(), (Colour{1, 0, 0, 0.5f}));
    EXPECT_EQ(image->GetComponent<CanvasGroup>()->Alpha(), 0.25f);
}

TEST_F(Tweens, RecolourASharedMaterialOrOneRenderersOwn) {
    const auto material = std::make_shared<Material>();
    const Ref<WorldRenderer> first = Make<SpriteRenderer>("SpriteRenderer:");
    const Ref<WorldRenderer> second = Make<SpriteRenderer>("SpriteRenderer:");
    first->SetMaterial(material);
    second->SetMaterial(material);

    // A duration of 0 applies the end colour at once, with no step. The material's green reaches
    // both renderers, while the alpha of 0.5 stays with the first.
    AutoLerpColourTo(&owner, material, Colour::White(), Colour{0, 1, 0, 1}, 0);
    AutoLerpAlphaTo(&owner, first, 1, 0.5f, 0);

    EXPECT_EQ(first->DrawnColour(), (Colour{0, 1, 0, 0.5f}));
    EXPECT_EQ(second->DrawnColour(), (Colour{0, 1, 0, 1}));
}

} // namespace
