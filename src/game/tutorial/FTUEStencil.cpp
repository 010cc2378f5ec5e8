#include "game/tutorial/FTUEStencil.h"

#include "engine/render/Camera.h"
#include "game/flow/GameplayEvents.h"
#include "game/scoring/RenderCameraController.h"
#include "game/tutorial/FTUEManager.h"

namespace {

const Engine::Registration<FTUEStencil> FTUE_STENCIL("FTUEStencil");
const Engine::Registration<FTUEPaintHint> FTUE_PAINT_HINT("FTUEPaintHint");

enum Corner { BOTTOM_LEFT, TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT };

} // namespace

void FTUEStencil::Describe(Engine::Fields<FTUEStencil>& fields) {
    fields.Add("stage", &FTUEStencil::m_stage);
}

void FTUEStencil::OnStart() {
    const auto controller = RenderCameraController::Instance();
    const auto camera = controller->GetCamera();
    if (FTUEManager::HasCompletedFirstGame() || !camera || !Object().GetRect()) {
        return;
    }
    const auto corners = Object().GetRect()->WorldCorners();
    const Engine::Vector3 topLeft = camera->WorldToScreenPoint(corners[TOP_LEFT]);
    const Engine::Vector3 topRight = camera->WorldToScreenPoint(corners[TOP_RIGHT]);
    // The bottom edge stays in world units, so the height is about that of the top edge above the image's first row.
    // The coverage that the settings ask for is tuned to the band that this gives.
    const Engine::Rect target{topLeft.x, topLeft.y, topRight.x - topLeft.x, topRight.y - corners[BOTTOM_RIGHT].y};
    if (m_stage == FTUESTAGE::PINK) {
        controller->SetUpPinkCircleRect(target);
    } else {
        controller->SetUpBlueCircleRect(target);
    }
}

void FTUEPaintHint::Describe(Engine::Fields<FTUEPaintHint>& fields) {
    fields.Add("hint", &FTUEPaintHint::m_hint);
}

void FTUEPaintHint::OnCreate() {
    GameplayEvents::ColourChanged.Subscribe(this, [this](Engine::Colour) { Engine::SetActive(m_hint, true); });
    GameplayEvents::LineStartedDrawing.Subscribe(this, [this] { Engine::SetActive(m_hint, false); });
}
