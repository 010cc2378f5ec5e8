/*
 * Scores a drawing by rendering its strokes to a texture and letting a compute kernel compare that
 * with the picture's sprite. The kernel leaves its result in a buffer of one element, which is
 * cleared before each dispatch. The highest result of several slightly shifted comparisons becomes
 * the percentage.
 */
#include "content/Scorer.h"

#include "content/Rules.h"
#include "engine/render/Camera.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"

namespace Content {

namespace {

constexpr int RENDER_SIZE = 512;
constexpr int COMPARISON_SIZE = 256;
// Splits the comparison into dispatch groups: 256 / 8 gives 32 groups on each axis. They cover the
// whole image only while this equals the kernel's own thread count per axis.
constexpr int THREADS = 8;

std::shared_ptr<Engine::Texture> Draw(const Recording& recording, Engine::Colour background) {
    const auto board = Engine::SceneObject::Create("Board");
    for (int order = 0; const Stroke& stroke : recording) {
        const auto line = Engine::SceneObject::Create("Stroke", board)->AddComponent<Engine::LineRenderer>();
        line->SetWidth(Rules::BRUSH_SIZE);
        line->SetColour(stroke.colour);
        // The order rises with each stroke, so that later strokes cover earlier ones.
        line->SetSortingOrder(order++);
        for (const Engine::Vector2& position : stroke.positions) {
            line->AddPoint({position, 0});
        }
    }

    const auto viewer = Engine::SceneObject::Create("Camera", board);
    viewer->GetTransform().SetPosition({0, 0, -10});
    const auto camera = viewer->AddComponent<Engine::Camera>();
    auto drawing = std::make_shared<Engine::Texture>(RENDER_SIZE, RENDER_SIZE);
    camera->SetTarget(drawing);
    // An orthographic size is half the visible height: 3.32 / 2 = 1.66 makes the board fill the
    // square texture.
    camera->SetOrthographicSize(Rules::BOARD_SIZE / 2);
    camera->SetBackgroundColour(background);
    camera->Render();
    // Strokes and camera are children of the board, so this clears the scene for the next drawing.
    // It must follow Render, which needs them.
    board->DestroyNow();
    return drawing;
}

} // namespace

int Score(const Picture& picture, const Recording& recording) {
    Engine::ComputeKernel kernel(Engine::Resources::Load<Engine::ComputeShader>("Shaders/CompareImages"),
                                 "CSCompareImages");
    const auto counter = std::make_shared<Engine::ComputeBuffer>(1);
    kernel.SetTexture("SourceTex", Engine::Resources::Load<Engine::Sprite>("Images/" + picture.id)->GetTexture());
    kernel.SetTexture("CompareTex", Draw(recording, picture.background));
    kernel.SetFloat("Width", COMPARISON_SIZE);
    kernel.SetFloat("Height", COMPARISON_SIZE);
    kernel.SetVector("Tolerance", Engine::Vector4(Rules::TOLERANCE));
    kernel.SetBuffer("dif", counter);

    int best = 0;
    // Tries offsets of 0 and -1/256 on both axes, four in all, and keeps the best, so a small
    // shift between the images need not lower the score.
    for (const float x : {-1.0f, 0.0f}) {
        for (const float y : {-1.0f, 0.0f}) {
            counter->SetData(std::array{0});
            kernel.SetFloat("OffsetX", x / COMPARISON_SIZE);
            kernel.SetFloat("OffsetY", y / COMPARISON_SIZE);
            kernel.Dispatch(COMPARISON_SIZE / THREADS, COMPARISON_SIZE / THREADS, 1);
            best = std::max(best, counter->GetData().front());
        }
    }
    // The result is out of 256 * 256 = 65536 samples: 49152 gives 0.75, and so 75.
    return Engine::RoundToInt(static_cast<float>(best) / (COMPARISON_SIZE * COMPARISON_SIZE) * 100);
}

} // namespace Content
