/*
 * Puts the current picture's palette on a row of buttons and hands the colour picked to
 * ColourManager. One press makes two calls, one for the tick and one for the colour, and both ask
 * MayChoose. The open state falls back to closed when a colour is taken or drawing starts.
 */
#include "game/round/ColourChanger.h"

#include "core/utils/ListExtensions.h"
#include "engine/ui/Image.h"
#include "game/flow/GameplayEvents.h"
#include "game/pictures/ColourManager.h"
#include "game/scoring/RenderCameraController.h"
#include "game/tutorial/FTUEManager.h"

namespace {

const Engine::Registration<ColourChanger> COLOUR_CHANGER("ColourChanger");

constexpr int FTUE_FIRST_COLOUR = 1;
constexpr int FTUE_SECOND_COLOUR = 2;

// After the first game any colour may be chosen. Before that, the second tutorial colour is the
// only one, and not until stage one is done.
bool MayChoose(bool isSecondTutorialColour) {
    return FTUEManager::HasCompletedFirstGame() ||
           (FTUEManager::Instance()->HasCompletedStageOne() && isSecondTutorialColour);
}

} // namespace

void ColourChanger::Describe(Engine::Fields<ColourChanger>& fields) {
    fields.Add("paletteImages", &ColourChanger::m_paletteImages)
        .Add("buttonTicks", &ColourChanger::m_buttonTicks)
        .Operation("ButtonHit", &ColourChanger::ButtonHit)
        .Operation("OnPaletteButtonPressed", &ColourChanger::OnPaletteButtonPressed)
        .Operation("OnButtonPressed", &ColourChanger::OnButtonPressed)
        .Operation("Open", &ColourChanger::Open)
        .Operation("Close", &ColourChanger::Close);
}

void ColourChanger::OnCreate() {
    GameplayEvents::StartedDrawing.Subscribe(this, &ColourChanger::Close);
    GameplayEvents::FTUEStageCompleted.Subscribe(this, &ColourChanger::HandleFTUEStageCompleted);
}

void ColourChanger::OnStart() {
    const auto colours = ColourManager::Instance();
    const bool isTutorial = !FTUEManager::HasCompletedFirstGame();
    ShowPalette(colours->GetPalette(), isTutorial ? FTUE_FIRST_COLOUR : 0);
    if (isTutorial) {
        // Must follow ShowPalette, which would switch this button on again.
        // HandleFTUEStageCompleted brings it back.
        Engine::SetActive(ButtonAt(FTUE_SECOND_COLOUR), false);
    }
    const int firstColour = colours->GetDefaultColourIndex();
    if (const auto button = ButtonAt(firstColour)) {
        // Moves the button in the scene only; m_paletteImages keeps its order, so indexes still
        // match the palette.
        button->Object().SetAsFirstSibling();
    }
    ShowTick(firstColour);
}

void ColourChanger::ButtonHit(int buttonID) {
    if (MayChoose(buttonID == FTUE_SECOND_COLOUR)) {
        ShowTick(buttonID);
    }
}

void ColourChanger::OnPaletteButtonPressed(const Engine::Ref<Engine::Image>& image) {
    // This call gets an image rather than an index, so the second tutorial colour is recognised by
    // being close to the blue. ButtonHit goes by index, so the two agree only while that blue sits
    // at index 2.
    if (MayChoose(image->GetColour().IsCloseTo(RenderCameraController::FTUE_COLOUR_BLUE))) {
        ColourManager::Instance()->ChangeColour(image->GetColour());
        Close();
    }
}

void ColourChanger::SetDebug(int imageIndex) {
    ShowPalette(ColourManager::Instance()->GetPalette(imageIndex), 0);
}

void ColourChanger::HandleFTUEStageCompleted(int stage) {
    if (stage == FTUEManager::STAGE_ONE) {
        Engine::SetActive(ButtonAt(FTUE_SECOND_COLOUR), true);
    }
}

// Buttons before firstIndex or past the last colour are hidden. Five buttons, three colours and a
// firstIndex of 1 show buttons 1 and 2.
void ColourChanger::ShowPalette(const std::vector<Engine::Colour>& colours, int firstIndex) {
    for (int index = 0; index < std::ssize(m_paletteImages); ++index) {
        const bool isShown = index >= firstIndex && index < std::ssize(colours);
        if (isShown) {
            m_paletteImages[index]->SetColour(colours[index]);
        }
        Engine::SetActive(m_paletteImages[index], isShown);
    }
}

// An index that matches no tick clears them all.
void ColourChanger::ShowTick(int index) {
    for (int tick = 0; tick < std::ssize(m_buttonTicks); ++tick) {
        Engine::SetActive(m_buttonTicks[tick], tick == index);
    }
}

// Null when the index is out of range, which OnStart tests before moving the button.
Engine::Ref<Engine::Image> ColourChanger::ButtonAt(int index) const {
    return ListExtensions::IsValidIndex(m_paletteImages, index) ? m_paletteImages[index] : nullptr;
}
