/*
 * Checks easing, curves and the animator: its states, events, layers, fades, offsets and
 * transitions. The fixture builds one small scene from text, with an animated Actor, its child Hat
 * and a parent that records events, and each test supplies the animator's own fields. Time moves
 * either through the harness, which steps the whole game, or through a direct call to Advance
 * where a test needs exact times. The results are then read from the Actor's place, the animator's
 * state and time, or the list of events heard.
 */
#include "engine/animation/Animator.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "support/Harness.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Hears the events of the animator below it.
class Cues final : public Component {
public:
    // Events in the scene text call these operations by name, so the strings must match those used
    // in the states, such as Cue(end) and Scrap.
    static void Describe(Fields<Cues>& fields) { fields.Operation("Cue", &Cues::Cue).Operation("Scrap", &Cues::Scrap); }

    std::vector<std::string> heard;

private:
    void Cue(const std::string& name) { heard.push_back(name); }
    // Destroys the Actor at once, together with the animator that is still in the middle of
    // raising this event.
    void Scrap() { Object().Find("Actor")->DestroyNow(); }
};

const Registration<Cues> CUES("Testing.Cues");

class Animation : public testing::Test {
protected:
    // The text is pasted between the braces of the Animator, so it must be a list of fields
    // without braces of its own. Cues sits on the parent, where events of the Actor reach it. The
    // returned reference is valid as long as the Actor exists.
    Animator& Stage(const std::string& fields) {
        m_game.Build("{name: Stage, rect: {}, Canvas: {}, Cues: {}, children: [{name: Actor, rect: {size: 100, at: "
                     "[10, 20]}, children: [{name: Hat}], Animator: {" +
                     fields + "}}]}");
        return m_game.Get<Animator>("Actor");
    }

    Vector2 Place() const { return m_game.Object("Actor").GetRect()->AnchoredPosition(); }
    // Takes the list and leaves an empty one, so each call returns what was heard since the call
    // before.
    std::vector<std::string> Heard() { return std::exchange(m_game.Get<Cues>("Stage").heard, {}); }

    Testing::Harness m_game;
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // The side is a std::string so that adding the family joins the two; two plain character
    // pointers could not be added.
    for (const std::string side : {"in", "out", "inOut"}) {
        for (const char* family : {"Sine", "Quad", "Cubic", "Quart", "Expo", "Back", "Elastic", "Bounce"}) {
            const Ease ease = Ease::Named(side + family).value();
            for (float step = 0; step < 1000; ++step) {
                // Neighbouring values a thousandth apart may differ by 0.03, which leaves room for
                // the steep eases but not for a jump.
                ASSERT_NEAR(ease(step / 1000), ease((step + 1) / 1000), 0.03f) << side << family << step;
            }
        }
    }
    // Half way, outQuad has 1 - 0.5 * 0.5 = 0.75 behind it, while outBack goes past 1 before it
    // settles.
    EXPECT_FLOAT_EQ((*Ease::Named("outQuad"))(0.5f), 0.75f);
    EXPECT_GT((*Ease::Named("outBack"))(0.6f), 1.05f);
    EXPECT_FALSE(Ease::Named("sideQuad"));
}

TEST(AnimationCurve, EasesTowardsEachKeyAndHoldsItsEnds) {
    AnimationCurve curve;
    // An ease named on a key shapes the way towards that key. Time 2 is half way from 10 to 20,
    // where inQuad gives 0.25 and so 12.5. The step key holds 20 until time 4 and then gives 0.
    // Before the first key and after the last, the end values hold.
    ReadValue(Node::Parse("[[1, 10], [3, 20, inQuad], [4, 0, step]]", "curve"), Scope(), curve);
    for (const auto& [time, value] : {std::pair{0.0f, 10.0f}, {2, 12.5f}, {3.9f, 20}, {4, 0}, {9, 0}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
    // Keys must come in order of time; 1 followed by 0 is refused.
    EXPECT_THROW(ReadValue(Node::Parse("[[1, 0], [0, 1]]", "curve"), Scope(), curve), DataError);
}

TEST_F(Animation, TheDefaultStateShowsAtOnceAndAgainWhenSwitchedBackOn) {
    Animator& animator = Stage("default: In, states: {In: {tracks: {alpha: [[0, 0], [1, 1]]}}}");
    SceneObject& actor = animator.Object();
    // Alpha rises from 0 to 1 in a second, so it stands near 0.5 when the animator is disabled and
    // must still do so a second later. The second pass expects a value near 0 again, so switching
    // back on has to restart the state and not resume it.
    for (int showing = 0; showing < 2; ++showing) {
        m_game.Step();
        // Stage gives the Actor no CanvasGroup; the alpha track has to bring one.
        EXPECT_LT(actor.GetComponent<CanvasGroup>()->Alpha(), 0.02f);
        m_game.Run(0.5f);
        animator.SetEnabled(false);
        m_game.Run(1);
        EXPECT_NEAR(actor.GetComponent<CanvasGroup>()->Alpha(), 0.5f, 0.05f);
        animator.SetEnabled(true);
        actor.SetActive(false);
        actor.SetActive(true);
    }
}

TEST_F(Animation, AWatcherSeesEachStateEndBeforeTheNext) {
    Animator& animator = Stage("default: A, states: {A: {length: 0.1, next: B}, B: {next: C}, C: {length: 9}}");
    std::vector<std::string> ended;
    for (int frame = 0; frame < 5; ++frame) {
        // A frame of 0.3 seconds is longer than all of A, and B has no length. Even so, each must
        // be seen finished for one frame before the next state takes over, or code that polls once
        // a frame would miss its end.
        m_game.Step(1, 0.3f);
        if (animator.NormalisedTime() >= 1) {
            ended.push_back(animator.CurrentState());
        }
    }
    EXPECT_THAT(ended, ElementsAre("A", "B"));
    EXPECT_EQ(animator.CurrentState(), "C");
}

TEST_F(Animation, OnlyAnUnscaledAnimatorRunsWhileTimeStandsStill) {
    const std::string states = "default: A, states: {A: {length: 1}}";
    const Animator& scaled = Stage(states);
    const auto other = m_game.Build("Animator: {unscaledTime: true, speed: 2, " + states + "}");
    Time::SetScale(0);
    m_game.Step(1, 0.25f);
    EXPECT_EQ(scaled.NormalisedTime(), 0);
    // A quarter of a second at speed 2 is half of the state's one second.
    EXPECT_EQ(other->GetComponent<Animator>()->NormalisedTime(), 0.5f);
}

TEST_F(Animation, EventsComeOnceEachLapAndSeekingSkipsThoseBefore) {
    // The events are listed out of order on purpose; they must come in order of time.
    Animator& animator = Stage("states: {A: {loop: true, events: [[1, Cue(end)], [0, Cue(start)], [0.5, Cue(half)]]}}");
    animator.Play("A");
    animator.Advance(0.25f);
    EXPECT_THAT(Heard(), ElementsAre("start"));
    animator.Advance(1.5f);
    // The step runs from 0.25 to 1.75 and so passes 0.5, 1 and 1.5. At the turn of the lap, the
    // end of the old one comes before the start of the new one. The normalised time keeps counting
    // over laps.
    EXPECT_THAT(Heard(), ElementsAre("half", "end", "start", "half"));
    EXPECT_EQ(animator.NormalisedTime(), 1.75f);

    // Starting at 3.5 lands exactly on the event at half a lap, which is skipped with the earlier
    // ones. The second advance reaches 4 exactly, and that does raise the end and the start.
    animator.Play("A", 0, 3.5f);
    animator.Advance(0.25f);
    EXPECT_THAT(Heard(), IsEmpty());
    animator.Advance(0.25f);
    EXPECT_THAT(Heard(), ElementsAre("end", "start"));
}

TEST_F(Animation, AnEventMayReplayOrDestroyItsAnimator) {
    Animator& animator = Stage(R"(states: {Again: {events: [[0, [Cue(again), Play(Again)]], [0, Cue(never)]]},
                                           Last: {events: [[0, Scrap], [0, Cue(never)]]}})");
    animator.Play("Again");
    m_game.Step(2);
    // Two steps give two cues: a state replayed from its own event raises its events in the next
    // frame, not in an endless loop within this one. The events left over from the interrupted
    // play are dropped.
    EXPECT_THAT(Heard(), ElementsAre("again", "again"));
    animator.Play("Last");
    m_game.Step(2);
    EXPECT_FALSE(m_game.IsShown("Actor"));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Animation, LayersPlayTogetherAndAFadeStartsFromThePresentPose) {
    Animator& animator = Stage(R"(states: {Far: {length: 2, tracks: {x: 110}},
                                           Hop: {tracks: {y: [[0, 0], [1, 8]], Hat.active: [[0, false], [1, true]]}}})");
    // The fade is a share of the new state's length: 0.5 of 2 seconds is one second. After 0.75
    // seconds x has gone three quarters of the way from 10 to 110, which is 85, while y on the
    // other layer is at 0.75 * 8 = 6.
    animator.CrossFade("Far", 0.5f);
    animator.Play("Hop", 1);
    // The pose of Hop is applied by Play itself, before any time has passed, so y is already 0 and
    // not the 20 it was built with.
    EXPECT_EQ(Place(), Vector2(10, 0));
    animator.Advance(0.75f);
    EXPECT_EQ(Place(), Vector2(85, 6));
    // A truth value does not blend; it changes when its key at time 1 is reached.
    EXPECT_FALSE(m_game.IsShown("Hat"));
    animator.Advance(5);
    EXPECT_EQ(Place(), Vector2(110, 8));
    EXPECT_TRUE(m_game.IsShown("Hat"));
}

TEST_F(Animation, AnOffsetIsMeasuredFromWhereTheObjectWasPut) {
    Animator& animator = Stage("states: {Out: {tracks: {offset: [5, 100]}}, Home: {tracks: {offset: 0}}}");
    animator.Play("Out");
    m_game.Step(3);
    EXPECT_EQ(Place(), Vector2(15, 120));
    // Only x is really moved here, since y already holds the 120 that the track wrote. The origin
    // therefore becomes 300 for x and stays 20 for y, which is where an offset of 0 puts the
    // Actor.
    animator.Object().GetRect()->SetAnchoredPosition({300, 120});
    animator.Play("Home");
    EXPECT_EQ(Place(), Vector2(300, 20));
}

TEST_F(Animation, TransitionsWaitForTheirParameterAndUseUpATrigger) {
    Animator& animator = Stage(R"(default: Shut, parameters: {Count: 0}, states: {
        Shut: {transitions: [{to: Open, when: Knock}]},
        Open: {length: 1, transitions: [{to: Shut, when: Count, above: 2, atEnd: true}]}})");
    const auto stateAfter = [&](float seconds) {
        m_game.Run(seconds);
        return animator.CurrentState();
    };
    EXPECT_EQ(stateAfter(0.5f), "Shut");
    animator.SetTrigger("Knock");
    // Open is over after one second but stays, because Count is still 0 and has to be above 2.
    EXPECT_EQ(stateAfter(2), "Open");
    animator.SetInt("Count", 3);
    // Open has already ended, so the new count lets it go at once. Shut then holds, which shows
    // that the first knock was used up.
    EXPECT_EQ(stateAfter(0.5f), "Shut");
    animator.SetTrigger("Knock");
    // Count is still 3, but the transition also waits for the end of Open, which comes within the
    // next 0.6 seconds.
    EXPECT_EQ(stateAfter(0.5f), "Open");
    EXPECT_EQ(stateAfter(0.6f), "Shut");
}

TEST_F(Animation, MistakesAreReportedAndCostOnlyThemselves) {
    Testing::ExpectError("no property \"fill\"");
    Testing::ExpectError("no state \"Nowhere\"");
    // Hat has no fill to animate and the next state does not exist, yet the x track beside them
    // must still work.
    Stage("states: {A: {tracks: {Hat.fill: 1, x: 5}, next: Nowhere}}").Play("A");
    m_game.Step(3);
    EXPECT_EQ(Place().x, 5);
}

TEST_F(Animation, ConfettiComesAndGoesWithoutTouchingTheGamesNumbers) {
    Random::Seed(7);
    // The first number after seeding is noted and the seed set again. If the confetti drew from
    // the shared generator, the number read at the end would be a later one.
    const std::uint64_t expected = Random::Bits();
    Random::Seed(7);
    const auto canvas = m_game.Build("{rect: {}, Canvas: {}}");
    const auto empty = m_game.Screenshot().pixels;
    m_game.Spawn("Prefabs/Widgets/Confetti", canvas);
    m_game.Run(0.5f);
    EXPECT_TRUE(m_game.Screenshot().pixels != empty);
    m_game.Run(4);
    EXPECT_TRUE(m_game.Screenshot().pixels == empty);
    EXPECT_EQ(Random::Bits(), expected);
}

} // namespace
