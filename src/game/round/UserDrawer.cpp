/*
 * Turns a held pointer into line objects, one per stroke. OnUpdate opens a stroke when the pointer
 * touches the draw area, feeds it a point per frame and closes it when the touch ends, the time
 * runs out or a tutorial stage completes. The first stroke also readies the comparer, and during
 * the tutorial a stroke starts the stage's time-out. Other parts of the game hear of all this
 * through GameplayEvents.
 */
#include "game/round/UserDrawer.h"

#include "core/stats/UseStatsManager.h"
#include "core/ui/PopUpBase.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/flow/GameplayEvents.h"
#include "game/flow/Tuning.h"
#include "game/pictures/ColourManager.h"
#include "game/pictures/PictureManager.h"
#include "game/round/AnalyticHelper.h"
#include "game/scoring/CompareImagesComputeShader.h"
#include "game/tutorial/FTUEManager.h"

#include <fmt/format.h>

namespace {

const Engine::Registration<UserDrawer> USER_DRAWER("UserDrawer");

constexpr std::string_view STENCIL_LOCATION = "Images/Stencils/{0}-Stencil";
constexpr std::string_view DRAW_AREA_TAG = "DrawArea";
constexpr float DEFAULT_WIDTH = 0.2f;

/// How far in front of the main camera the strokes lie.
constexpr float STROKE_DEPTH = 10;

// Must be stopped if the stage completes some other way first, or it would complete the following
// stage too.
Engine::Routine CompleteStageAfter(float seconds) {
    co_await Engine::Seconds(seconds);
    FTUEManager::Instance()->CompleteStage();
}

} // namespace

void UserDrawer::Describe(Engine::Fields<UserDrawer>& fields) {
    fields.Add("lineDraw", &UserDrawer::m_lineDraw)
        .Add("drawArea", &UserDrawer::m_drawArea)
        .Add("stencilImage", &UserDrawer::m_stencilImage)
        .Add("layer", &UserDrawer::m_layer);
}

int UserDrawer::ShowStencilForFirstXGames() {
    return Tuning()->showStencilForFirstXGames;
}

float UserDrawer::GetWidth() {
    const auto gameplay = Lumora::GetGameSettings()->gameplaySettings;
    return gameplay ? gameplay->brushSize : DEFAULT_WIDTH;
}

void UserDrawer::OnCreate() {
    GameplayEvents::FTUEStageCompleted.Subscribe(this, &UserDrawer::HandleFTUEStageCompleted);
    GameplayEvents::TimeUp.Subscribe(this, &UserDrawer::HandleTimeUp);
}

void UserDrawer::OnStart() {
    m_cam = Engine::Camera::Main();
    const Engine::RectTransform& board = *Object().GetRect();
    // The render camera centres itself on this point, so that its picture shows the board.
    GameplayEvents::SendCameraConfig(board.TransformPoint({board.LocalRect().Centre(), 0}));
    SetBackgroundColour();
    TryShowStencil();
}

void UserDrawer::SetBackgroundColour() {
    GetComponent<Engine::Image>()->SetColour(ColourManager::Instance()->GetCurrentColourDBObject().backGroundColour);
}

void UserDrawer::TryShowStencil() {
    Engine::Asset<Engine::Sprite> stencil;
    // Either condition is enough. With a limit of 3 the stencil shows at 0, 1 and 2 plays, and
    // also at higher counts while the first game is still incomplete.
    if (Vovaduva::Core()->GetUseStats()->GetTotalNumberOfPlays() < ShowStencilForFirstXGames() ||
        !FTUEManager::HasCompletedFirstGame()) {
        const std::string path = fmt::format(STENCIL_LOCATION, PictureManager::Instance()->GetCurrentPicture());
        stencil = Engine::Resources::Load<Engine::Sprite>(path);
    }
    *s_stencilUsed = stencil != nullptr;
    // Covers both a player past the limit and a stencil that did not load.
    if (!stencil) {
        Engine::SetActive(m_stencilImage, false);
        return;
    }
    m_stencilImage->SetSprite(stencil);
    GameplayEvents::SendShowStencil(stencil);
}

void UserDrawer::OnUpdate() {
    if (PopUpBase::IsTherePopupActive() || !m_canDraw) {
        return;
    }
    // Lifting the pointer, leaving the area and moving under a covering collider all end the
    // stroke. Coming back starts a new one.
    if (!IsTouching(*m_drawArea)) {
        EndCurrentLine();
        return;
    }
    if (!m_currentLine) {
        PrepareFirstStroke();
        TryEndFTUE();
        // Adds the first point itself, and the call below repeats it, so even a single frame's
        // touch gives the line two points.
        CreateLine();
    }
    AddPosToLine(GetMousePos());
    if (Engine::Input::WasPointerReleased()) {
        EndCurrentLine();
    }
}

bool UserDrawer::IsTouching(const Engine::RectTransform& area) const {
    return Engine::Input::IsPointerHeld() && Engine::ContainsScreenPoint(area, Engine::Input::PointerPosition()) &&
           !CheckForObjectUnderMouse();
}

Engine::Ref<Engine::SceneObject> UserDrawer::CheckForObjectUnderMouse() const {
    // A collider without the board's tag counts as a cover, which is how an overlay can block
    // painting. No collider at all leaves the board free.
    const auto collider = Engine::BoxCollider2D::At(GetMousePos());
    return collider && collider->Object().Tag() != DRAW_AREA_TAG ? &collider->Object() : nullptr;
}

Engine::Vector3 UserDrawer::GetMousePos() const {
    return m_cam->ScreenToWorldPoint({Engine::Input::PointerPosition(), STROKE_DEPTH});
}

void UserDrawer::PrepareFirstStroke() {
    // Runs once until Reset clears the flag. The flag is set before the work, so later strokes
    // return here.
    if (std::exchange(m_setUpShader, true)) {
        return;
    }
    ColourBackground::Instance()->SetColour(ColourManager::Instance()->GetCurrentColourDBObject().backGroundColour);
    CompareImagesComputeShader::Instance()->SetUp();
    GameplayEvents::SendStartedDrawing();
}

void UserDrawer::CreateLine() {
    m_currentLine = m_lineDraw->Instantiate<Engine::LineRenderer>();
    m_currentLine->SetColour(ColourManager::Instance()->CurrentColour());
    // Each stroke sorts one above the last (0, 1, 2 and so on from a start of 0), so newer paint
    // covers older.
    m_currentLine->SetSortingOrder(m_layer++);
    m_currentLine->SetWidth(GetWidth());
    m_lines.push_back(m_currentLine);
    AddPosToLine(GetMousePos());
    AnalyticHelper::CountStroke();
    GameplayEvents::SendLineStartedDrawing();
}

void UserDrawer::AddPosToLine(Engine::Vector3 position) {
    if (m_currentLine) {
        m_currentLine->AddPoint(position);
    }
}

void UserDrawer::EndCurrentLine() {
    // Clearing the stroke first means DrawingFinished goes out once per stroke and its handlers
    // find none current. Without a stroke nothing happens, so OnUpdate may call this on each frame
    // without a touch.
    if (std::exchange(m_currentLine, nullptr)) {
        GameplayEvents::SendDrawingFinished();
    }
}

// The last stroke is closed before drawing is barred, as OnUpdate would no longer reach it.
// Nothing turns drawing on again for this board.
void UserDrawer::HandleTimeUp() {
    EndCurrentLine();
    m_canDraw = false;
}

void UserDrawer::Reset() {
    for (const auto& line : std::exchange(m_lines, {})) {
        // A line may already have been destroyed by the time the board goes.
        if (line) {
            line->Object().Destroy();
        }
    }
    m_setUpShader = false;
}

void UserDrawer::TryEndFTUE() {
    const auto settings = FTUEManager::Settings();
    // Further strokes don't extend a time-out that is already running; it counts from the first
    // stroke of the stage. Without settings there is none.
    if (settings && !FTUEManager::HasCompletedFirstGame() && !m_ftueCoroutine.IsRunning()) {
        m_ftueCoroutine = StartRoutine(CompleteStageAfter(WholeSeconds(settings->colouringTimeOut)));
    }
}

void UserDrawer::HandleFTUEStageCompleted(int /*stage*/) {
    if (!FTUEManager::HasCompletedFirstGame()) {
        // A pointer still held opens a new stroke on the next update, which takes whatever colour
        // is current then.
        EndCurrentLine();
        m_ftueCoroutine.Stop();
    }
}
