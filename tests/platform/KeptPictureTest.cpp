#include "platform/window/KeptPicture.h"
#include "engine/render/Renderer.h"
#include "platform/graphics/GlesDevice.h"
#include "support/ChangingPicture.h"

namespace {

using namespace Engine;
using Testing::GreatestDifference;

constexpr glm::ivec2 SIZE{200, 200};

/// A screen whose own buffers keep nothing, so that its picture is kept in a framebuffer of the game's own.
struct ForgetfulWindow {
    Platform::KeptPicture picture;
    glm::ivec2 size = SIZE;
    bool drawWhole = false;
    std::shared_ptr<GraphicsDevice> device = Platform::CreateGlesDevice({
        .useContext = [] {},
        .keepsPicture = [this] { return picture.Holds(size) && !drawWhole; },
        .framebuffer = [this] { return picture.Framebuffer(size); },
    });

    /// What the window's own framebuffer holds once the picture has been copied onto it.
    Bitmap Shown() {
        picture.CopyToWindow();
        return Platform::CreateGlesDevice({.useContext = [] {}})->Read(nullptr, {0, 0}, SIZE);
    }
};

class KeptPicture : public testing::Test {
protected:
    KeptPicture() {
        harness.Screenshot();
        Services::Provide<GraphicsDevice>(window.device);
    }

    Testing::Harness harness{{.screenSize = SIZE}};
    Testing::ChangingPicture picture{harness};
    ForgetfulWindow window;
};

TEST_F(KeptPicture, TheWindowShowsWhatAWholeRedrawWouldFrameAfterFrame) {
    harness.Screenshot();
    for (int frame = 0; frame < 20; ++frame) {
        picture.Change(frame);
        harness.Step();
        const Bitmap read = harness.Screenshot();
        const Bitmap shown = window.Shown();
        EXPECT_EQ(read.pixels, shown.pixels) << "a read-back gives what the window shows, frame " << frame;
        window.drawWhole = true;
        // A gradient that is drawn in part can differ from one drawn whole by a step in the last bit.
        EXPECT_LE(GreatestDifference(shown, harness.Screenshot()), 1) << "frame " << frame;
        window.drawWhole = false;
    }

    harness.Screenshot();
    const std::int64_t calls = Renderer::DrawCallCount();
    const Bitmap still = harness.Screenshot();
    EXPECT_EQ(Renderer::DrawCallCount(), calls) << "nothing changed, so nothing is drawn";
    EXPECT_EQ(window.Shown().pixels, still.pixels) << "and the window still shows the whole picture";
}

TEST_F(KeptPicture, IsDrawnWholeWhenMadeAnew) {
    const Bitmap before = harness.Screenshot();
    harness.Screenshot();
    window.size = SIZE + 1;
    EXPECT_LE(GreatestDifference(harness.Screenshot(), before), 1) << "a new framebuffer holds nothing to keep";
    EXPECT_LE(GreatestDifference(window.Shown(), before), 1);
}

} // namespace
