/*
 * Films the board with a camera of its own and serves two readers. For the score, Capture sets a
 * flag and the next rendered frame is copied into the comparer's texture. For the tutorial,
 * OnUpdate regularly reads a band of the latest frame, counts the pixels near the wanted colour
 * and completes the stage once enough are painted. Pink is checked first, and blue after a
 * completed stage.
 */
#include "game/scoring/RenderCameraController.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "game/flow/GameplayEvents.h"
#include "game/pictures/ColourManager.h"
#include "game/scoring/CompareImagesComputeShader.h"
#include "game/scoring/TextureManager.h"
#include "game/tutorial/FTUEManager.h"

namespace {

const Engine::Registration<RenderCameraController> RENDER_CAMERA_CONTROLLER("RenderCameraController");

constexpr float TALL_SCREEN_RATIO = 1.8f;
constexpr float TALL_SCREEN_SIZE = 1.66f;

constexpr int CALC_FTUE_EVERY_X_FRAMES = 10;
constexpr float FTUE_COLOUR_CLOSE_TOL = 0.4f;
constexpr float FTUE_AVAERAGE_SCORE_MULT = 2;
constexpr float FTUE_CIRCLE_COMPLETE_BACKUP = 0.2f;

/// The band of a target starts at this row of the image, wherever the target is.
constexpr int FTUE_FIRST_ROW = 100;

} // namespace

void RenderCameraController::Describe(Engine::Fields<RenderCameraController>& fields) {
    fields.Add("width", &RenderCameraController::m_width)
        .Add("height", &RenderCameraController::m_height)
        .Add("mat", &RenderCameraController::m_mat)
        .Add("debugMesh", &RenderCameraController::m_debugMesh);
}

void RenderCameraController::Init() {
    GameplayEvents::CameraConfig.Subscribe(this, &RenderCameraController::HandleCameraConfig);
    GameplayEvents::FTUEStageCompleted.Subscribe(this, &RenderCameraController::HandleFTUEStageCompleted);
    if (m_debugMesh) {
        m_debugMesh->Destroy();
    }
}

void RenderCameraController::OnStart() {
    if (const auto camera = GetCamera()) {
        camera->SetAspect(Engine::Ratio(m_width, m_height));
        camera->Rendered.Subscribe(this, &RenderCameraController::HandleRendered);
    }
}

Engine::Ref<Engine::Camera> RenderCameraController::GetCamera() const {
    return GetComponent<Engine::Camera>();
}

void RenderCameraController::HandleCameraConfig(Engine::Vector3 centre) {
    // Moves over the board but keeps its own depth.
    GetTransform().SetPosition({centre.x, centre.y, GetTransform().Position().z});
    const Engine::Vector2 screen = Engine::Screen::Size();
    // Height over width: 1080 by 2400 gives 2.22 and gets the tall size, while 1080 by 1920 gives
    // 1.78 and keeps the camera's own.
    if (const auto camera = GetCamera(); camera && Engine::Ratio(screen.y, screen.x) >= TALL_SCREEN_RATIO) {
        camera->SetOrthographicSize(TALL_SCREEN_SIZE);
    }
}

void RenderCameraController::Capture() {
    if (const auto camera = GetCamera()) {
        const Engine::Colour background = ColourManager::Instance()->GetCurrentColourDBObject().backGroundColour;
        // The background is set before the frame renders, so that unpainted parts of the capture
        // have the current picture's ground colour.
        ColourBackground::Instance()->SetColour(background);
        camera->SetBackgroundColour(background);
        m_saveImage = true;
    }
}

void RenderCameraController::HandleRendered(const std::shared_ptr<Engine::Texture>& source) {
    // Kept on each frame, captured or not, because the tutorial's check reads from it.
    m_renderTarget = source;
    // The drawing is scored only once the clock has run out, so copying it over for every frame would be wasted.
    if (!std::exchange(m_saveImage, false)) {
        return;
    }
    TextureManager::SaveTexture(*source);
    if (const auto& destination = CompareImagesComputeShader::Instance()->CompareTexture()) {
        Engine::Blit(*source, *destination, m_mat);
    }
}

void RenderCameraController::SetUpPinkCircleRect(const Engine::Rect& rect) {
    m_ftueRect = rect;
    m_ftueColourToCheck = FTUE_COLOUR_PINK;
}

void RenderCameraController::HandleFTUEStageCompleted(int /*stage*/) {
    // Area and colour change together, or the next check would look for one circle's colour in the
    // other's place. The stage number plays no part.
    m_ftueRect = m_blueCircleRect;
    m_ftueColourToCheck = FTUE_COLOUR_BLUE;
}

void RenderCameraController::OnUpdate() {
    // Reading pixels back from the graphics processor is slow, so the check runs on every tenth
    // update and stops once the first game is complete.
    if (FTUEManager::HasCompletedFirstGame() || ++m_frameCount < CALC_FTUE_EVERY_X_FRAMES) {
        return;
    }
    m_frameCount = 0;
    if (CaptureFTUEScore(false) >= FtueAverageTarget()) {
        FTUEManager::Instance()->CompleteStage();
    }
}

// Returns twice the share of the band that is painted, so the result can reach 2. It is 0 before
// the first frame has rendered or when the band misses the image.
float RenderCameraController::CaptureFTUEScore(bool recordScore) {
    if (!m_renderTarget) {
        return 0;
    }
    // Only the part of the band that lies on the image counts.
    const int left = Engine::Clamp(Engine::TruncateToInt(m_ftueRect.x), 0, m_renderTarget->Width());
    // Cut off at the right edge: on an image 256 wide, a band of 100 from column 200 keeps 56.
    const int width = std::min(Engine::TruncateToInt(m_ftueRect.width), m_renderTarget->Width() - left);
    // The rectangle's height may be negative, so its size alone counts. An image 256 high leaves
    // at most 156 rows above the first one.
    const int height =
        std::min(Engine::TruncateToInt(std::abs(m_ftueRect.height)), m_renderTarget->Height() - FTUE_FIRST_ROW);
    if (width <= 0 || height <= 0) {
        return 0;
    }
    const Engine::Bitmap band = m_renderTarget->Read(left, FTUE_FIRST_ROW, width, height);
    int painted = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            painted += AreColoursEqual(band.At(x, y), m_ftueColourToCheck, FTUE_COLOUR_CLOSE_TOL) ? 1 : 0;
        }
    }
    // With 1500 of 10000 pixels painted, 0.15 doubles to 0.3, which passes the fallback target of
    // 0.2.
    const float coverage = static_cast<float>(painted) / static_cast<float>(width * height) * FTUE_AVAERAGE_SCORE_MULT;
    if (recordScore) {
        // Adds to the running score in whole percent, so a coverage of 0.3 adds 30.
        m_ftueScore += Engine::RoundToInt(coverage * 100);
    }
    return coverage;
}

float RenderCameraController::FtueAverageTarget() {
    const auto settings = FTUEManager::Settings();
    // Compared with the doubled coverage: a target of 0.2 is met when a tenth of the band is
    // painted.
    return settings ? settings->percentOfCircleToColour : FTUE_CIRCLE_COMPLETE_BACKUP;
}

bool RenderCameraController::AreColoursEqual(Engine::Colour colourOne, Engine::Colour colourTwo, float tolerance) {
    // Each channel has to be within the tolerance by itself, and a difference equal to it fails.
    // Alpha is ignored.
    const Engine::Colour difference = colourOne - colourTwo;
    return std::abs(difference.r) < tolerance && std::abs(difference.g) < tolerance &&
           std::abs(difference.b) < tolerance;
}
