/*
 * Draws small scenes and checks single pixels, draw calls, vertex counts or decoded pictures
 * against known values. The fixture builds objects from YAML text, steps a frame, and probes a
 * screenshot or a camera's target, often one pixel to either side of an edge. Rows count from the
 * bottom. Other tests drive the painter, a blit, a compute kernel or the image codec directly, and
 * one swaps the graphics device for a counter.
 */
#include "engine/render/Camera.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"
#include "support/Harness.h"

#include <set>

namespace {

using namespace Engine;
using Testing::GreatestDifference;

constexpr Colour RED{1, 0, 0};
constexpr Colour GREEN{0, 1, 0};
constexpr Colour BLUE{0, 0, 1};

// The largest gap of one channel, not a sum. Alpha counts too, so a right colour with a wrong
// opacity is still far away.
float Distance(Colour a, Colour b) {
    const Vector4 gap = glm::abs(a.ToVector() - b.ToVector());
    return std::max({gap.x, gap.y, gap.z, gap.w});
}

struct Probe {
    const char* what;
    int x;
    int y;
    Colour colour;
};

void ExpectPixels(const Bitmap& picture, std::initializer_list<Probe> probes) {
    for (const Probe& probe : probes) {
        const Colour seen = picture.At(probe.x, probe.y);
        // A channel may be off by five steps of 255 (5 / 255 = 0.0196) but not by six (0.0235),
        // which leaves room for rounding but not for a wrong blend.
        EXPECT_LT(Distance(seen, probe.colour), 0.02f)
            << probe.what << " is " << seen.r << ", " << seen.g << ", " << seen.b << ", " << seen.a;
    }
}

/// A black screen of 400 x 400 pixels, on which a canvas unit and a world unit are both one pixel.
class Rendering : public testing::Test {
protected:
    // The camera's size is half the height of its view, so 200 units to each side of the centre
    // (200, 200) cover the 400 pixels of the screen.
    Rendering() { m_harness.Build("{name: Eye, tag: MainCamera, position: [200, 200, -10], Camera: {size: 200}}"); }

    // `children` follows the colon directly, so a block list must begin with a line break and a
    // list in brackets with a space. `fields` lands inside the braces of the Canvas.
    void BuildCanvas(const std::string& children, const std::string& fields = "") {
        m_harness.Build("rect: {}\nCanvas: {referenceResolution: [400, 400], " + fields + "}\nchildren:" + children);
    }

    /// A board that shows the lines of the drawing layer, and a camera that sees them too.
    void BuildBoard() {
        // A board of 300 units in the middle of the canvas covers 50 to 350 on both axes.
        BuildCanvas("\n  - {name: Board, rect: {size: 300}, InkLayer: {collects: [drawing]}}", "inWorld: true");
        // The view is 300 units high on 256 pixels and begins at 50, so target pixel p shows the
        // world at 50 + (p + 0.5) * 300 / 256.
        m_harness.Build(R"({name: Judge, position: [200, 200, -10],
                            Camera: {size: 150, mask: [drawing], target: [256, 256], background: "#FFFFFF"}})");
    }

    // Each stroke takes the next sorting order, so a later one lies over an earlier one until a
    // test changes that.
    Ref<LineRenderer> AddStroke(Colour colour) {
        const auto line = m_harness.Build("{layer: drawing, LineRenderer: {width: 14}}")->GetComponent<LineRenderer>();
        line->SetColour(colour);
        line->SetSortingOrder(m_strokes++);
        return line;
    }

    // The two rates differ, so the path crosses itself. It stays between 80 and 320 on both axes,
    // which keeps even wide ink on the board.
    static Vector3 Scribble(int step) {
        const float turn = static_cast<float>(step);
        return {200 + 120 * std::sin(turn * 0.11f), 200 + 120 * std::cos(turn * 0.07f), 0};
    }

    /// The screen and the camera's target, after a frame.
    std::pair<Bitmap, Bitmap> Pictures() {
        // Both pictures come from the same frame. The second needs the camera that BuildBoard
        // makes.
        m_harness.Step();
        return {m_harness.Screenshot(), m_harness.Get<Camera>("Judge").Target()->Read()};
    }

    Testing::Harness m_harness{{.screenSize = {400, 400}}};
    int m_strokes = 0;
};

TEST_F(Rendering, ShapesFadesAndClipsGiveTheirPixels) {
    BuildCanvas(R"(
  - {rect: {anchor: bottomLeft, at: [100, 100], size: 160}, Image: {colour: "#FF0000", radius: 40}}
  - {rect: {anchor: bottomLeft, at: [100, 100], size: 20}, CanvasGroup: {alpha: 0.5}, Image: {colour: "#0000FF"}}
  - rect: {anchor: bottomLeft, at: [300, 100], size: 160}
    Image: {colour: "#0000FF", border: {colour: "#00FF00", width: 10}}
  - rect: {anchor: bottomLeft, at: [100, 300], size: 100}
    Image: {colour: "#00FF00", radius: 50, fill: radial, fillAmount: 0.25}
  - rect: {anchor: bottomLeft, at: [300, 300], size: 100}
    Clip: {}
    CanvasGroup: {alpha: 0.5}
    children:
      - {rect: {size: [300, 20]}, rotation: 45, Canvas: {sortingOrder: 1}, Image: {colour: "#FF0000"}}
      - {active: false, Image: {}})");
    m_harness.Step();

    // The card spans 20 to 180, so its corner's circle has its centre at (60, 60). Pixel 28 lies
    // 31.5 * 1.414 = 44.5 from it, beyond the radius of 40, and pixel 35 lies 34.6 from it. The
    // turned bar goes on past the clip's edge at 350, so only the clip can blacken (351, 351). The
    // bar has a canvas of its own, which must not free it from its parent's clip and fade.
    ExpectPixels(m_harness.Screenshot(), {{"the card's first column", 20, 100, RED},
                                          {"beside the card", 19, 100, Colour::Black()},
                                          {"beyond the round corner", 28, 28, Colour::Black()},
                                          {"within the round corner", 35, 35, RED},
                                          {"the faded square", 100, 100, {0.5f, 0, 0.5f}},
                                          {"the border", 229, 100, GREEN},
                                          {"inside the border", 230, 100, BLUE},
                                          {"the filled quarter", 120, 320, GREEN},
                                          {"the next quarter", 120, 280, Colour::Black()},
                                          {"the turned bar", 345, 345, {0.5f, 0, 0}},
                                          {"beside the turned bar", 330, 300, Colour::Black()},
                                          {"beyond the clip", 351, 351, Colour::Black()}});
}

// The line, the world canvas and the sprite have orders 2, 1 and 0 but are built in another
// sequence, so only sorting by order gives these pixels. The overlay canvas stays on top although
// its own sorting layer is the background.
TEST_F(Rendering, LinesSpritesAndCanvasesAreSortedTogetherUnderOverlays) {
    BuildCanvas("\n  - {rect: {size: 20}, Image: {}}", "sortingLayer: background");
    m_harness.Build(R"(LineRenderer: {points: [[0, 200], [400, 200]], width: 60, colour: "#00FF00", sortingOrder: 2})");
    BuildCanvas(R"( [{rect: {size: 200}, Image: {colour: "#0000FF"}}])", "inWorld: true, sortingOrder: 1");
    m_harness.Build(R"({position: [200, 200], SpriteRenderer: {size: 300, colour: "#FF0000"}})");
    m_harness.Build("{layer: backdrop, position: [200, 200], SpriteRenderer: {size: 400, sortingLayer: system}}");
    // Takes one layer out of the mask. The backdrop sprite covers the whole screen in another
    // sorting layer and would show at (25, 25) if the camera still drew it.
    Camera::Main()->SetMask({~(1U << static_cast<int>(Layer::BACKDROP))});
    m_harness.Step();

    ExpectPixels(m_harness.Screenshot(), {{"the overlay", 200, 200, Colour::White()},
                                          {"the line", 150, 200, GREEN},
                                          {"the canvas", 150, 150, BLUE},
                                          {"the sprite", 75, 75, RED},
                                          {"the background", 25, 25, Colour::Black()}});
}

TEST_F(Rendering, AViewportKeepsTheWorldInsideItAndLeavesTheOverlayWhole) {
    BuildCanvas("\n  - {rect: {anchor: bottomLeft, at: [10, 200], size: 20}, Image: {}}");
    m_harness.Build(R"({position: [200, 200], SpriteRenderer: {size: 400, colour: "#FF0000"}})");
    Camera& eye = m_harness.Get<Camera>("Eye");
    eye.SetBackgroundColour(BLUE);
    // A quarter of 400 pixels on the left and half of them in width make the viewport columns 100
    // to 299.
    eye.SetViewport({0.25f, 0, 0.5f, 1});
    m_harness.Step();

    ExpectPixels(m_harness.Screenshot(), {{"the left bar", 60, 200, BLUE},
                                          {"the right bar", 340, 200, BLUE},
                                          {"just left of the viewport", 99, 300, BLUE},
                                          {"the viewport's left edge", 100, 300, RED},
                                          {"the viewport's right edge", 299, 100, RED},
                                          {"just right of the viewport", 300, 100, BLUE},
                                          {"the centre", 200, 200, RED},
                                          {"the overlay in the bar", 10, 200, Colour::White()}});

    // The view is half as wide as before, and screen points still name the same pixels.
    EXPECT_FLOAT_EQ(eye.Aspect(), 0.5f);
    EXPECT_EQ(eye.PixelSize(), Vector2(200, 400));
    // The camera stands at z = -10, so a depth of 10 lands on the plane z = 0.
    const Vector3 centre = eye.ScreenToWorldPoint({200, 200, 10});
    EXPECT_NEAR(centre.x, 200, 1e-3f);
    EXPECT_NEAR(centre.y, 200, 1e-3f);
    const Vector3 corner = eye.ScreenToWorldPoint({100, 0, 10});
    EXPECT_NEAR(corner.x, 100, 1e-3f);
    EXPECT_NEAR(corner.y, 0, 1e-3f);
    const Vector3 edge = eye.WorldToScreenPoint({300, 400, 0});
    EXPECT_NEAR(edge.x, 300, 1e-3f);
    EXPECT_NEAR(edge.y, 400, 1e-3f);
    EXPECT_NEAR(eye.WorldToViewportPoint({300, 400, 0}).x, 1, 1e-5f);
}

// The 32 shapes and stamps may take four draw calls at most, so cards and stamps must share a
// batch although they alternate.
TEST_F(Rendering, ManyShapesAndStampsShareFewDrawCallsEvenWhenTheAtlasFillsUp) {
    Texture target(400, 400);
    Painter painter;
    painter.Begin(target.Size(), Colour::Black());
    // The count runs on across tests, so only the difference from here means anything.
    const std::int64_t before = Renderer::DrawCallCount();
    for (int i = 0; i < 16; ++i) {
        const Vector2 corner = Vector2(i % 4, i / 4) * 100.0f;
        painter.DrawShape(Rect::Between(corner, corner + 98.0f), {.colour = BLUE, .radius = 8});
        painter.DrawStamp(Rect::Between(corner + 30.0f, corner + 70.0f), Colour::White(), i,
                          [i] { return Bitmap::Filled(300, 300, i % 2 == 0 ? RED : GREEN); });
    }
    painter.End(&target);

    EXPECT_LE(Renderer::DrawCallCount() - before, 4);
    ExpectPixels(target.Read(),
                 {{"the first stamp", 50, 50, RED}, {"the last stamp", 350, 350, GREEN}, {"a card", 310, 350, BLUE}});
}

// Only the first stamp of a picture is red. If a refill overwrote the atlas before the stamps
// drawn from it reached the target, that stamp would come out green or broken.
TEST_F(Rendering, AnAtlasRefilledTwiceInOnePictureKeepsWhatWasDrawnFromItAndLaterAtlasesAreReused) {
    Texture target(450, 450);
    std::vector<std::weak_ptr<const Texture>> atlases; // Keeps their addresses from being taken by later ones.
    std::set<const Texture*> later;
    // The first two pictures fill the atlas twice; each later one fills about one atlas.
    for (int frame = 0; frame < 7; ++frame) {
        Painter painter;
        painter.Begin(target.Size(), Colour::Black());
        const int stamps = frame < 2 ? 80 : 36;
        for (int i = 0; i < stamps; ++i) {
            const Vector2 corner = Vector2(i % 9, i / 9) * 50.0f;
            // No picture has more than 100 stamps, so keys never repeat between frames and each
            // stamp needs a new place in an atlas.
            const std::uint64_t key = 7'000 + 100 * frame + i;
            const auto rasterise = [i] { return Bitmap::Filled(300, 300, i == 0 ? RED : GREEN); };
            painter.DrawStamp(Rect::Between(corner, corner + 45.0f), Colour::White(), key, rasterise);
            // Asks for the key that was just drawn, to learn which atlas holds it.
            const std::shared_ptr<const Texture>& atlas = PictureCache::Instance().Stamp(key, rasterise).texture;
            atlases.push_back(atlas);
            if (frame >= 2) {
                later.insert(atlas.get());
            }
        }
        painter.End(&target);
        // Twenty pixels into the last stamp's cell: for 80 stamps the last index is 79, column 7
        // and row 8, which gives (370, 420).
        const Vector2 last = Vector2((stamps - 1) % 9, (stamps - 1) / 9) * 50.0f + 20.0f;
        ExpectPixels(target.Read(), {{"the first stamp", 20, 20, RED},
                                     {"the last stamp", static_cast<int>(last.x), static_cast<int>(last.y), GREEN}});
    }
    // Five later pictures of about one atlas each would need about five textures if none were used
    // again.
    EXPECT_LE(later.size(), 3U);
}

TEST_F(Rendering, AStretchedPictureFadesOutWithoutADarkFringe) {
    const Texture source(Bitmap{2, 1, {255, 0, 0, 255, 0, 0, 0, 0}});
    Texture stretched(16, 1);
    Blit(source, stretched);
    // The centre of pixel 7 falls at 7.5 / 16 * 2 - 0.5 = 0.4375 between the two texels, so red
    // weighs 0.5625. The red itself must stay full: mixing colour without regard to alpha would
    // darken it towards the transparent black.
    ExpectPixels(stretched.Read(), {{"the middle", 7, 0, RED.WithAlpha(0.5625f)}});

    const std::int64_t before = Renderer::DrawCallCount();
    Blit(source, stretched);
    // A blit leaves the draw call count as it was.
    EXPECT_EQ(Renderer::DrawCallCount(), before);
    // The area begins two pixels left of the texture, so its column 1 is x = -1, which reads as
    // clear, and its column 2 is x = 0.
    ExpectPixels(stretched.Read(-2, 0, 4, 2), {{"outside", 1, 0, Colour::Clear()}, {"inside", 2, 0, RED}});
}

TEST_F(Rendering, AKernelCountsThePixelsThatMatch) {
    const auto shader = std::make_shared<ComputeShader>(R"(
        #pragma kernel Count
        layout(local_size_x = 8, local_size_y = 8) in;
        uniform sampler2D Picture;
        uniform vec4 Wanted;
        uniform float Tolerance;
        layout(std430, binding = 1) buffer Counter { int count; };
        void Count() {
            if (distance(texelFetch(Picture, ivec2(gl_GlobalInvocationID.xy), 0), Wanted) < Tolerance) {
                atomicAdd(count, 1);
            }
        })");
    const auto picture = std::make_shared<Texture>(32, 32);
    picture->Write({20, 3}, Bitmap::Filled(10, 7, RED));
    const auto counter = std::make_shared<ComputeBuffer>(1);
    // Starting at 1000 shows that the kernel adds to the buffer's own data and does not begin from
    // zero.
    counter->SetData(std::array{1000});

    ComputeKernel kernel(shader, "Count");
    kernel.SetTexture("Picture", picture);
    kernel.SetVector("Wanted", RED.ToVector());
    kernel.SetFloat("Tolerance", 0.1f);
    // The shader declares no such uniform. Setting it must do no harm.
    kernel.SetFloat("Unused", 1);
    kernel.SetBuffer("Counter", counter);
    // Four groups of eight cover all 32 columns and rows, so the whole patch of 10 * 7 = 70 red
    // pixels is counted.
    kernel.Dispatch(4, 4, 1);
    EXPECT_EQ(counter->GetData()[0], 1070);
    // Three groups reach columns 0 to 23 only. The patch begins at column 20, so 4 * 7 = 28 pixels
    // are added to 1070.
    kernel.Dispatch(3, 4, 1);
    EXPECT_EQ(counter->GetData()[0], 1098);
}

// The changes build on one another and must keep their order: the edit needs the stroke that the
// loose end creates, and the new order lifts the lower stroke above it.
TEST_F(Rendering, KeptInkEqualsARedrawAfterEveryKindOfChange) {
    BuildBoard();
    const Ref<LineRenderer> under = AddStroke(RED);
    Ref<LineRenderer> over;
    const std::pair<const char*, std::function<void(int)>> changes[] = {
        {"growing", [&](int step) { under->AddPoint(Scribble(step)); }},
        {"a loose end",
         [&](int step) {
             // Made on the first step only. It is translucent, so ink laid down twice in one place
             // would show as a darker blend.
             over = over ? over : AddStroke(BLUE.WithAlpha(0.6f));
             // A point is added on every third step, and on the steps between only the last point
             // moves.
             over->SetPointCount(2 + step / 3);
             over->SetPoint(over->PointCount() - 1, Scribble(step * 2) * Vector3(1, 0.8f, 1));
         }},
        {"growing underneath", [&](int step) { under->AddPoint(Scribble(step * 3)); }},
        {"an edit", [&](int step) { over->SetPoint(1, Scribble(step)); }},
        {"a new width", [&](int) { under->SetWidth(5); }},
        {"a new order", [&](int) { under->SetSortingOrder(9); }},
        {"hiding", [&](int) { under->Object().SetActive(false); }}};

    for (const auto& [name, change] : changes) {
        for (int step = 0; step < 24; ++step) {
            change(step);
            Pictures();
        }
        // One more frame without a change, so the picture compared is the one that was kept.
        const auto [keptScreen, keptTarget] = Pictures();
        for (const auto& line : Scenes::FindComponents<LineRenderer>()) {
            // Gives each line the points that it already has, which must bring about a full redraw
            // without changing the drawing.
            line->SetPoints({line->Points().begin(), line->Points().end()});
        }
        const auto [screen, target] = Pictures();
        EXPECT_LE(GreatestDifference(keptScreen, screen), 3) << name;
        EXPECT_LE(GreatestDifference(keptTarget, target), 1) << name;
    }
}

TEST_F(Rendering, InkShowsAtOnceAndOnlyOnItsBoard) {
    BuildBoard();
    AddStroke(RED)->SetPoints({{10, 200, 0}, {200, 200, 0}});
    // Two equal points make a stroke without length, as a tap does. It must still leave a dot.
    AddStroke(GREEN)->SetPoints({{200, 300, 0}, {200, 300, 0}});
    m_harness.Build("{LineRenderer: {points: [[0, -100]], width: 10, colour: '#0000FF', worldSpace: false}}",
                    &m_harness.Object("Board"));

    const auto [screen, target] = Pictures();
    // The stroke is 14 wide around y = 200, so it ends at 207, between the probes at 206 and 208.
    // It starts at x = 10 but shows only from the board's edge at 50.
    ExpectPixels(screen, {{"the stroke", 60, 206, RED},
                          {"beside the stroke", 60, 208, Colour::Black()},
                          {"off the board", 40, 200, Colour::Black()},
                          {"the tap", 200, 300, GREEN},
                          {"the board's own line", 200, 100, BLUE}});
    ExpectPixels(target,
                 {{"the stroke", 10, 128, RED}, {"the tap", 128, 213, GREEN}, {"paper", 200, 128, Colour::White()}});
}

/// Counts vertices in place of drawing them.
class CountingDevice final : public GraphicsDevice {
public:
    std::size_t vertices = 0;

private:
    std::unique_ptr<DeviceTexture> CreateTexture(glm::ivec2) override { return std::make_unique<Blank>(); }
    void Write(const DeviceTexture&, glm::ivec2, const Bitmap&) override {}
    // The bitmap is empty, so no pixels can be probed while this device is in use.
    Bitmap Read(const DeviceTexture*, glm::ivec2, glm::ivec2) override { return {}; }
    void Draw(const RenderPass& pass) override { vertices += pass.vertices.size(); }
    void Dispatch(const std::string&, const KernelInputs&, glm::ivec3) override {}

    struct Blank final : DeviceTexture {
        bool IsLost() const override { return false; }
    };
};

TEST_F(Rendering, AFrameOfInkCostsTheSameHoweverLongTheStrokeIs) {
    const auto device = std::make_shared<CountingDevice>();
    Services::Provide<GraphicsDevice>(device);
    BuildBoard();
    const Ref<LineRenderer> line = AddStroke(RED);
    // Adds `pointsEach` points before each of `frames` frames and returns the vertices of those
    // frames. Steps start again at 0 on each call, so both measured runs add the same 60 points.
    const auto costOfDrawing = [&](int frames, int pointsEach) {
        device->vertices = 0;
        for (int step = 0; step < frames * pointsEach; ++step) {
            line->AddPoint(Scribble(step));
            if ((step + 1) % pointsEach == 0) {
                m_harness.Step();
                Renderer::DrawScreen();
            }
        }
        return device->vertices;
    };

    costOfDrawing(1, 60);
    const std::size_t early = costOfDrawing(60, 1);
    costOfDrawing(1, 3600);
    // The stroke has grown from about a hundred points to more than 3700. Ten per cent is allowed
    // for; redrawing the whole stroke each frame would cost some forty times as much.
    EXPECT_LE(costOfDrawing(60, 1), early * 11 / 10);
}

TEST_F(Rendering, PicturesSurviveEncodingAndBadFilesAreRefused) {
    const auto& codec = Services::Get<ImageCodec>();
    // The second pixel is nearly transparent. Its colour comes back exactly only if the codec
    // doesn't multiply it by alpha on the way.
    const Bitmap picture{1, 2, {1, 2, 3, 255, 200, 100, 50, 25}};
    const std::string png = codec.EncodePng(picture);
    EXPECT_EQ(codec.Decode(png).value().pixels, picture.pixels);
    EXPECT_EQ(codec.SizeOf(png).value(), glm::ivec2(1, 2));

    const std::string svg = R"(<svg viewBox="0 0 4 2"><rect width="4" height="1" fill="#FF0000"/></svg>)";
    // Ten pixels to a unit make the 4 x 2 drawing 40 x 20 pixels. Its red upper half is in the
    // high rows.
    const Bitmap drawn = codec.Rasterise(svg, 10).value();
    ExpectPixels(drawn, {{"the top", 39, 19, RED}, {"the bottom", 0, 0, Colour::Clear()}});

    const std::string huge = codec.EncodePng(Bitmap::Filled(5000, 1, RED));
    for (const std::string& bytes : {std::string(), png.substr(0, 40), std::string("\xFF\xD8\xFF\xE0"), svg, huge}) {
        EXPECT_FALSE(codec.Decode(bytes));
    }
    // The cut PNG is not in this list: a PNG names its size within its first 33 bytes, so 40 bytes
    // are enough to tell it.
    for (const std::string& bytes : {std::string(), std::string("\xFF\xD8\xFF\xE0"), svg, huge}) {
        EXPECT_FALSE(codec.SizeOf(bytes));
    }
}

} // namespace
