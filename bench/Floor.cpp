// The least that any game can cost here: the same window, and three blended quads over the whole screen each frame.
// With the first-frame option it prints when its first frame was finished; otherwise its median frame and peak
// memory.

#include "Measure.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/runtime/Service.h"
#include "platform/window/Window.h"

#include <fmt/format.h>

namespace {

constexpr int QUADS = 3;
constexpr int FRAMES = 600;
constexpr std::uint8_t HALF = 128;

/// Premultiplied colours at half cover, so that each quad blends over the one before.
constexpr std::array<std::array<std::uint8_t, 4>, QUADS> COLOURS{
    {{HALF, 0, 0, HALF}, {0, HALF, 0, HALF}, {0, 0, HALF, HALF}}};

std::vector<Engine::Vertex> FullScreenQuads() {
    const Engine::Vector2 size = Bench::SCREEN_SIZE;
    const std::array<Engine::Vector2, 6> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
    std::vector<Engine::Vertex> vertices;
    for (const auto& colour : COLOURS) {
        for (const Engine::Vector2& corner : corners) {
            vertices.push_back({.position = corner * size, .uv = corner, .colour = colour});
        }
    }
    return vertices;
}

void DrawFrame(Engine::GraphicsDevice& device, const std::vector<Engine::Vertex>& vertices) {
    const std::array batches{
        Engine::Batch{.shading = Engine::Shading::BLEND, .vertexCount = static_cast<int>(vertices.size())}};
    device.Draw(
        {.size = Bench::SCREEN_SIZE, .clear = Engine::Colour(1, 1, 1, 1), .vertices = vertices, .batches = batches});
}

} // namespace

int main(int argc, char** argv) try {
    const bool firstFrameOnly = argc > 1 && argv[1] == Bench::FIRST_FRAME_OPTION;
    const std::shared_ptr<Platform::Window> window =
        Platform::OpenWindow({.size = Bench::SCREEN_SIZE, .title = "Pictoduel"});
    auto& device = Engine::Services::Get<Engine::GraphicsDevice>();
    const std::vector<Engine::Vertex> vertices = FullScreenQuads();
    if (firstFrameOnly) {
        DrawFrame(device, vertices);
        window->Present();
        fmt::print("{:.3f}\n", Bench::NowMs());
        return EXIT_SUCCESS;
    }

    std::vector<double> frames;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const double start = Bench::NowMs();
        DrawFrame(device, vertices);
        window->Present();
        frames.push_back(Bench::NowMs() - start);
    }
    Bench::Report("frame_ms", Bench::Median(frames));
    Bench::Report("peak_mb", Bench::PeakResidentMb());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "pictoduel-floor: %s\n", error.what());
    return EXIT_FAILURE;
}
