/*
 * Checks that redrawing is limited to the parts of the picture that changed. The first tests feed
 * lists of traces, each a box and a number for its look, to the damage tracker and compare the
 * boxes it returns. The last one draws a changing scene on a real device behind a counting
 * wrapper, and compares a partial redraw with a whole one of the same frame.
 */
#include "engine/render/Damage.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "platform/graphics/GlesDevice.h"
#include "support/ChangingPicture.h"

#include <numeric>

namespace {

using namespace Engine;
using Testing::GreatestDifference;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// Boxes are given by two corners, not by corner and size. A and B overlap between 15 and 20, C
// lies apart from both, and A_AND_B is the smallest box around the first two.
constexpr PixelBox WHOLE{0, 0, 100, 100};
constexpr PixelBox A{10, 10, 20, 20};
constexpr PixelBox B{15, 15, 40, 40};
constexpr PixelBox C{60, 60, 70, 70};
constexpr PixelBox A_AND_B{10, 10, 40, 40};

// The first update only sets the state to compare with, so its result is dropped. The second
// result is copied out, because the span must not outlive the local tracker.
std::vector<PixelBox> DamageBetween(std::vector<Trace> before, std::vector<Trace> after) {
    Damage damage;
    damage.Update(before, WHOLE);
    const std::span<const PixelBox> boxes = damage.Update(after, WHOLE);
    return {boxes.begin(), boxes.end()};
}

TEST(Damage, IsWhereThePiecesOrTheirOrderDiffer) {
    struct Case {
        const char* what;
        std::vector<Trace> before;
        std::vector<Trace> after;
        std::vector<PixelBox> damage;
    };
    const Case cases[] = {
        {"nothing changed", {{A, 1}, {C, 2}}, {{A, 1}, {C, 2}}, {}},
        {"a new look", {{A, 1}, {C, 2}}, {{A, 1}, {C, 3}}, {C}},
        {"a move", {{A, 1}}, {{C, 1}}, {A, C}},
        {"a piece gone", {{A, 1}, {C, 2}}, {{A, 1}}, {C}},
        {"a piece come", {{A, 1}}, {{C, 2}, {A, 1}}, {C}},
        // Redrawing either one, with whatever of the other reaches into it, sets the pixels of both right.
        {"overlapping pieces swapped", {{A, 1}, {B, 2}, {C, 3}}, {{B, 2}, {A, 1}, {C, 3}}, {A}},
        {"overlapping changes joined", {{A, 1}, {B, 2}}, {{A, 3}, {B, 4}}, {A_AND_B}},
        {"outside the picture", {{{90, 90, 150, 150}, 1}}, {}, {{90, 90, 100, 100}}},
    };
    for (const Case& test : cases) {
        EXPECT_THAT(DamageBetween(test.before, test.after), UnorderedElementsAreArray(test.damage)) << test.what;
    }
}

// The tracker remembers the last traces, so an equal list gives no damage. Forgetting them, or a
// picture of another size, makes everything damaged again.
TEST(Damage, IsWholeAtFirstAndWhenForgottenOrResized) {
    Damage damage;
    std::vector<Trace> traces{{A, 1}};
    EXPECT_THAT(damage.Update(traces, WHOLE), UnorderedElementsAreArray({WHOLE}));
    traces = {{A, 1}};
    EXPECT_THAT(damage.Update(traces, WHOLE), IsEmpty());
    damage.Forget();
    traces = {{A, 1}};
    EXPECT_THAT(damage.Update(traces, WHOLE), UnorderedElementsAreArray({WHOLE}));
    const PixelBox larger{0, 0, 100, 120};
    traces = {{A, 1}};
    EXPECT_THAT(damage.Update(traces, larger), UnorderedElementsAreArray({larger}));
}

TEST(Damage, ScatteredChangesComeAsFewBoxesThatDoNotOverlapAndHoldThemAll) {
    std::vector<Trace> before;
    std::vector<Trace> after;
    for (int i = 0; i < 9; ++i) {
        // Nine boxes stand on a 3 by 3 grid, 30 pixels apart, and grow wider with i: the last runs
        // from (60, 60) to (76, 68). At most 16 wide, they do not touch each other.
        const PixelBox box{(i % 3) * 30, (i / 3) * 30, (i % 3) * 30 + 8 + i, (i / 3) * 30 + 8};
        before.push_back({box, 1});
        after.push_back({box, 2});
    }
    const std::vector<PixelBox> damage = DamageBetween(before, after);
    ASSERT_LE(damage.size(), Damage::MAX_BOXES);
    for (std::size_t i = 0; i < damage.size(); ++i) {
        for (std::size_t j = i + 1; j < damage.size(); ++j) {
            EXPECT_FALSE(damage[i].Overlaps(damage[j]));
        }
    }
    for (const Trace& changed : after) {
        // The damage boxes do not overlap, so the shared areas can be added without counting a
        // pixel twice. The sum equals the area of the changed box exactly when all of it is
        // covered; for the last box that is 16 * 8 = 128.
        const int held = std::accumulate(damage.begin(), damage.end(), 0, [&](int sum, const PixelBox& box) {
            return sum + changed.box.Within(box).Area();
        });
        EXPECT_EQ(held, changed.box.Area());
    }
}

/// A real device on the context that is current, which can be told that the screen has forgotten its pixels, and which
/// counts what it is given to draw on the screen.
class ForgetfulDevice final : public GraphicsDevice {
public:
    // The answer given to the renderer, whatever the real device would say.
    bool keeps = true;
    std::size_t screenVertices = 0;

private:
    std::unique_ptr<DeviceTexture> CreateTexture(glm::ivec2 size) override { return m_real->CreateTexture(size); }
    void Write(const DeviceTexture& texture, glm::ivec2 corner, const Bitmap& block) override {
        m_real->Write(texture, corner, block);
    }
    Bitmap Read(const DeviceTexture* texture, glm::ivec2 corner, glm::ivec2 size) override {
        return m_real->Read(texture, corner, size);
    }
    void Draw(const RenderPass& pass) override {
        // A pass without a target draws on the screen; passes that draw into a texture are not
        // counted.
        screenVertices += pass.target ? 0 : pass.vertices.size();
        m_real->Draw(pass);
    }
    void Dispatch(const std::string& program, const KernelInputs& inputs, glm::ivec3 groups) override {
        m_real->Dispatch(program, inputs, groups);
    }
    bool KeepsScreen() const override { return keeps; }

    std::shared_ptr<GraphicsDevice> m_real =
        Platform::CreateGlesDevice({.useContext = [] {}, .keepsPicture = [] { return true; }});
};

TEST(Redrawing, AKeptScreenDrawsOnlyWhatChangedAndShowsWhatAWholeRedrawWould) {
    Testing::Harness harness({.screenSize = {400, 400}});
    Testing::ChangingPicture picture(harness);
    harness.Screenshot();
    ASSERT_TRUE(Services::Get<GraphicsDevice>().KeepsScreen()) << "offscreen, the screen keeps its pixels";
    const auto device = std::make_shared<ForgetfulDevice>();
    Services::Provide<GraphicsDevice>(device);

    // Draws the same frame twice, first on top of the kept pixels and then in full, and returns
    // the greatest difference. The flag is set back at the end, so the next partial redraw builds
    // on a complete picture.
    const auto keptAndWhole = [&] {
        device->keeps = true;
        const Bitmap kept = harness.Screenshot();
        device->keeps = false;
        const Bitmap whole = harness.Screenshot();
        device->keeps = true;
        // A gradient that is drawn in part can differ from one drawn whole by a step in the last bit.
        return GreatestDifference(kept, whole);
    };
    harness.Step();
    // The result is ignored: this fills the screen through the new device before the frames that
    // count.
    keptAndWhole();
    for (int frame = 0; frame < 30; ++frame) {
        picture.Change(frame);
        harness.Step();
        EXPECT_LE(keptAndWhole(), 1) << "frame " << frame;
    }

    // The count still holds the vertices of the loop above and has to start from zero. A step
    // without a change must then draw nothing.
    device->screenVertices = 0;
    harness.Step();
    harness.Screenshot();
    EXPECT_EQ(device->screenVertices, 0U) << "nothing changed";
    harness.Get<Image>("Still").SetColour(Colour(1, 0, 0));
    harness.Step();
    harness.Screenshot();
    // Two rectangles of two triangles each make 2 * 6 = 12 vertices.
    EXPECT_LE(device->screenVertices, 12U) << "only the square that changed and the gradient under it";
}

} // namespace
