/*
 * Drives canvases, buttons, input fields, layouts and colliders through a simulated game and
 * checks how they answer a pointer and keys. The Ui fixture builds objects from a text template
 * under a root called Canvas, whose CallLog gathers what the handlers call; tests then tap, drag
 * or type through the harness and compare the log. Reading the log empties it, so each expectation
 * covers only what happened since the last reading.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "support/Harness.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the calls that a template makes.
class CallLog final : public Component {
public:
    static void Describe(Fields<CallLog>& fields) {
        fields.Operation("Note", &CallLog::Note).Operation("Remove", &CallLog::Remove);
    }

    std::vector<std::string> Take() { return std::exchange(m_notes, {}); }

private:
    void Note(const std::string& note) { m_notes.push_back(note); }
    void Remove(const Ref<SceneObject>& object) { object->DestroyNow(); }

    std::vector<std::string> m_notes;
};

const Registration<CallLog> CALL_LOG("Testing.CallLog");

class Ui : public testing::Test {
protected:
    void Show(const std::string& children) {
        // The log sits on the root beside the Canvas, where handlers of the children such as
        // Note(button) reach it and Calls looks it up.
        m_game.Build("{name: Canvas, rect: {}, Canvas: {}, CallLog: {}, children: [" + children + "]}");
        m_game.Step();
    }

    std::vector<std::string> Calls() { return m_game.Get<CallLog>("Canvas").Take(); }

    std::vector<std::string> CallsOfTapOn(std::string_view name) {
        m_game.TapAt(m_game.PointOn(name));
        return Calls();
    }

    Testing::Harness m_game;
};

TEST(Canvas, FitsItsReferenceResolutionFromTheStartAndLetsGoInsideAnother) {
    Testing::Harness game({.screenSize = {600, 800}});
    const auto outer = game.Build("{rect: {}, Canvas: {}}");
    // 800 pixels shown as 1920 units make a scale of 0.41667, and 600 / 0.41667 gives 1440. The
    // local origin is the centre, so half the size, (720, 960), lands on the screen corner (600,
    // 800).
    EXPECT_NEAR(outer->GetRect()->Size().x, 1440, 0.01f);
    EXPECT_NEAR(outer->GetRect()->Size().y, 1920, 0.01f);
    EXPECT_LT(glm::distance(LocalToScreenPoint(*outer->GetRect(), {720, 960}), Vector2(600, 800)), 0.01f);

    const auto inner = game.Build("{rect: {size: 200}, Canvas: {}}");
    inner->SetParent(outer);
    game.Step();
    EXPECT_EQ(inner->GetRect()->Size(), Vector2(200));
    EXPECT_EQ(inner->GetTransform().LocalScale(), Vector3(1));
    EXPECT_EQ(inner->GetTransform().LocalPosition(), Vector3(0));
}

TEST_F(Ui, ThePointerStopsAtWhatIsDrawnLast) {
    struct Case {
        std::string before;
        std::string after;
        std::vector<std::string> calls;
    };
    const std::string other = "Button: {onClick: Note(other)}";
    // A plain Image lets the tap through. A button that is inactive, scaled to 0, clipped away or
    // in a group that does not block is passed over, while one in a group that is not interactable
    // stops the tap without a call. A blocking child passes its tap up to its button. A canvas's
    // sorting goes before sibling order.
    const std::vector<Case> cases = {
        {"", "Image: {}", {"button"}},
        {"", "Image: {blocksPointer: true}", {}},
        {"Image: {blocksPointer: true}", "", {"button"}},
        {"", other, {"other"}},
        {"", other + ", active: false", {"button"}},
        {"", other + ", scale: 0", {"button"}},
        {"", other + ", CanvasGroup: {blocksPointer: false}", {"button"}},
        {"", "CanvasGroup: {interactable: false}, children: [{" + other + "}]", {}},
        {"", "rect: {size: 50, at: 300}, Clip: {}, children: [{rect: {size: 2000}, " + other + "}]", {"button"}},
        {"", other + ", children: [{Image: {blocksPointer: true}}]", {"other"}},
        {other + ", Canvas: {sortingOrder: 1}", "", {"other"}},
        {"", other + ", Canvas: {sortingLayer: background, sortingOrder: 9}", {"button"}},
    };
    for (const Case& each : cases) {
        Show("{" + each.before + "}, {name: Go, rect: {size: 200}, Button: {onClick: Note(button)}}, {" + each.after +
             "}");
        EXPECT_EQ(CallsOfTapOn("Go"), each.calls) << each.before << " | " << each.after;
        // Frees the name Canvas, so that the next round's lookup finds the new root and its log.
        m_game.Object("Canvas").DestroyNow();
    }
}

TEST_F(Ui, AnOverlayCoversACanvasInTheWorld) {
    m_game.Build("{tag: MainCamera, position: [3, 2, -10], Camera: {size: 5}}");
    Show("{name: Top, rect: {anchor: top, size: 300}, Button: {}}");
    m_game.Build("{rect: {}, Canvas: {inWorld: true, sortingOrder: 9}, children: [{name: Corner, Button: {}, "
                 "rect: {anchorMin: 0.5, anchorMax: 1}}]}");
    // (280, 950) lies over both Top and Corner, so order 9 in the world does not beat the overlay.
    // The next two points are just inside opposite corners of Corner, and (268, 482) is just left
    // of it.
    EXPECT_EQ(Pointer::HitTest({280, 950})->Name(), "Top");
    EXPECT_EQ(Pointer::HitTest({272, 482})->Name(), "Corner");
    EXPECT_EQ(Pointer::HitTest({538, 958})->Name(), "Corner");
    EXPECT_FALSE(Pointer::HitTest({268, 482}));
}

TEST_F(Ui, TheUpGoesWhereTheDownWentAndOnlyAnUpOverItClicks) {
    Show(R"({name: Pad, rect: {size: 200}, PointerTrigger: {onEnter: Note(enter), onExit: Note(exit),
             onDown: Note(down), onUp: Note(up), onClick: Note(click)}})");
    m_game.Drag({m_game.PointOn("Pad"), {10, 10}});
    EXPECT_THAT(Calls(), ElementsAre("enter", "down", "exit", "up"));
    // The press begins on nothing, so Pad sees only the pointer arrive. It stays there, which is
    // why the tap that follows notes no second enter.
    m_game.Drag({{10, 10}, m_game.PointOn("Pad")});
    EXPECT_THAT(Calls(), ElementsAre("enter"));
    EXPECT_THAT(CallsOfTapOn("Pad"), ElementsAre("down", "up", "click"));
}

TEST_F(Ui, AButtonSqueezesWhileHeldAndMayDestroyItself) {
    Show("{name: Go, rect: {size: 200}, scale: 2, Button: {face: ., onClick: [Remove(Go), Note(gone)]}}");
    const Transform& face = m_game.Object("Go").GetTransform();
    m_game.Press(m_game.PointOn("Go"));
    m_game.Run(0.5f);
    EXPECT_LT(face.LocalScale().x, 1.9f);
    EXPECT_EQ(Pointer::Selected()->Name(), "Go");
    m_game.MoveTo({10, 10});
    m_game.Release();
    m_game.Run(1);
    EXPECT_EQ(face.LocalScale(), Vector3(2));

    // Remove runs first, yet the second handler is still called. The reference face belongs to Go
    // and must not be read after this tap.
    EXPECT_THAT(CallsOfTapOn("Go"), ElementsAre("gone"));
    EXPECT_FALSE(m_game.IsShown("Go"));
}

TEST_F(Ui, APopUpCoversTheScreenAndTakesNoMoreTapsAsItLeaves) {
    Show(R"({name: Below, rect: {anchor: top, size: 200}, Button: {onClick: Note(below)}},
            {include: Prefabs/Widgets/PopUp, children: [{name: Card, children: [
               {name: Okay, include: Prefabs/Widgets/Button, with: {onClick: Note(okay)}}]}]})");
    EXPECT_THAT(CallsOfTapOn("Below"), IsEmpty());
    EXPECT_THAT(CallsOfTapOn("Okay"), ElementsAre("okay"));
    m_game.Get<Animator>("PopUp").Play("Outro");
    // No time is run between Play and the tap, so taps have to stop as Outro begins, not when it
    // ends.
    EXPECT_THAT(CallsOfTapOn("Okay"), IsEmpty());
}

TEST_F(Ui, AnInputFieldEditsWholeCharactersUpToItsLimit) {
    Show(R"({name: Field, rect: {size: [600, 100]}, children: [{name: Value, Text: {}}, {name: Hint}],
             InputField: {text: Value, placeholder: Hint, characterLimit: 4, onEndEdit: Note}})");
    m_game.Type("ignored");
    EXPECT_TRUE(m_game.IsShown("Hint"));

    m_game.Tap("Field");
    m_game.Type("Zö\n猫犬xyz");
    m_game.PressKey(Key::BACKSPACE);
    // The line break is dropped and the limit of 4 keeps Z, ö, 猫 and 犬; backspace then takes off 犬
    // as a whole, though it is three bytes.
    EXPECT_EQ(m_game.TextOf("Value"), "Zö猫");
    EXPECT_FALSE(m_game.IsShown("Hint"));
    EXPECT_THAT(Calls(), IsEmpty());
    m_game.PressKey(Key::ENTER);
    EXPECT_THAT(Calls(), ElementsAre("Zö猫"));

    m_game.Tap("Field");
    m_game.Type("!");
    m_game.TapAt({10, 10});
    m_game.Type("ignored");
    EXPECT_THAT(Calls(), ElementsAre("Zö猫!"));
    EXPECT_FALSE(m_game.Get<InputField>("Field").IsEditing());
}

TEST_F(Ui, ALayoutLinesUpItsActiveChildren) {
    Show(R"({rect: {size: 1000}, Layout: {direction: row, spacing: 20}, children: [
               {name: A, rect: {size: 100, at: [0, 7]}}, {name: B, rect: {size: 200, anchor: left, pivot: 0}}]},
            {rect: {size: 1000}, Layout: {spacing: 20, align: start}, children: [
               {name: C, rect: {size: 100}}, {name: D, rect: {size: 200}}]})");
    const auto placeOf = [&](std::string_view name) {
        return Vector2(m_game.Object(name).GetTransform().LocalPosition());
    };
    // 100 + 20 + 200 makes 320, so the row starts at -160. A's centre is at -110 and keeps its own
    // y of 7; B has its pivot at its left edge, at -160 + 120 = -40.
    EXPECT_EQ(placeOf("A"), Vector2(-110, 7));
    EXPECT_EQ(placeOf("B"), Vector2(-40, 0));
    EXPECT_EQ(placeOf("D"), Vector2(0, 280));

    m_game.Object("B").SetActive(false);
    m_game.Object("D").SetAsFirstSibling();
    m_game.Step();
    EXPECT_EQ(placeOf("A"), Vector2(0, 7));
    EXPECT_EQ(placeOf("D"), Vector2(0, 400));
    EXPECT_EQ(placeOf("C"), Vector2(0, 230));
}

TEST_F(Ui, APointQueryFindsTheLastColliderThatIsNotIgnored) {
    m_game.Build(R"({children: [{name: Wide, scale: 2, BoxCollider2D: {size: 4}},
                                {name: Small, BoxCollider2D: {size: 2, offset: [1, 0]}},
                                {layer: ignoreRaycast, BoxCollider2D: {size: 100}}]})");
    // Wide covers -4 to 4 once scaled, Small covers x from 0 to 2. At (1.5, 0) both match and the
    // later one wins; (5, 0) lies only in the collider on the ignored layer.
    EXPECT_EQ(BoxCollider2D::At({1.5f, 0})->Object().Name(), "Small");
    EXPECT_EQ(BoxCollider2D::At({-0.5f, 3})->Object().Name(), "Wide");
    EXPECT_FALSE(BoxCollider2D::At({5, 0}));
}

} // namespace
