/*
 * Fills the home screen and its two decorations, a sample drawing and a ribbon with the last
 * placing. The three components are registered by name and do not call one another; what they show
 * comes from stored player data, the texture manager and the fields bound in Describe. StartScreen
 * fills its widgets once on start, then reacts to the operations for starting a round, opening the
 * recording screen and editing the name. StartScreenAutoDraw turns a recorded drawing into
 * separate line segments in one go. RibbonUI reads the stored position when it is created and
 * picks its text and colours from it.
 */
#include "game/home/StartScreen.h"

#include "analytics/named/Events.h"
#include "core/facade/CrossPromotionAccess.h"
#include "core/facade/Lumora.h"
#include "core/localisation/LocalisationKeys.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Setting.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameScreenManager.h"
#include "game/home/PlayerHelper.h"
#include "game/pictures/BucketGameplay.h"
#include "game/pictures/ColourManager.h"
#include "game/progression/LevelBar.h"
#include "game/recording/DrawingData.h"
#include "game/scoring/TextureManager.h"

namespace {

namespace Keys = LocalisationKeys;

const Engine::Registration<StartScreen> START_SCREEN("StartScreen");
const Engine::Registration<StartScreenAutoDraw> START_SCREEN_AUTO_DRAW("StartScreenAutoDraw");
const Engine::Registration<RibbonUI> RIBBON_UI("RibbonUI");

/// Shows the button that leads to the recording screen.
const Engine::Setting<bool> DEVELOPER_BUTTON("game.developerButton", false);

constexpr std::string_view OFFER_LOCATION = "home";
// Multiplies the width set in the line template, so a template width of 3 is drawn as 6.
constexpr float SAMPLE_LINE_WIDTH_SCALE = 2;

} // namespace

void StartScreen::Describe(Engine::Fields<StartScreen>& fields) {
    fields.Inherit<UI::Screen>()
        .Add("imageBarFill", &StartScreen::m_imageBarFill)
        .Add("currentLevel", &StartScreen::m_currentLevel)
        .Add("nextLevel", &StartScreen::m_nextLevel)
        .Add("lastImageDrawn", &StartScreen::m_lastImageDrawn)
        .Add("ambientContainer", &StartScreen::m_ambientContainer)
        .Add("placeHolderName", &StartScreen::m_placeHolderName)
        .Add("developerButton", &StartScreen::m_developerButton)
        .Operation("StartGame", &StartScreen::StartGame)
        .Operation("StartDebug", &StartScreen::StartDebug)
        .Operation("NameEditFieldEditEnd", &StartScreen::NameEditFieldEditEnd);
}

void StartScreen::OnStart() {
    ShowLevelProgress(*m_currentLevel, *m_nextLevel, *m_imageBarFill);
    ShowName();
    // Without a last drawing, or without an image bound to show it, the image is left as it was
    // set up.
    if (auto lastDrawing = TextureManager::GetSprite(); lastDrawing && m_lastImageDrawn) {
        m_lastImageDrawn->SetSprite(std::move(lastDrawing));
    }
    Engine::SetActive(m_developerButton, *DEVELOPER_BUTTON);
    Vovaduva::CrossPromotion()->TryShowCrossPromotionAmbient(m_ambientContainer);
    Lumora::TryToShowSpecialOfferAtLocation(OFFER_LOCATION);
    Lumora::EnableBannerAds(true);
}

void StartScreen::ShowName() const {
    // The stored name is read afresh on each call, so this has to run again after the name
    // changes. An empty name gives way to the localised placeholder.
    const std::string name = PlayerHelper::GetPlayerName(false);
    m_placeHolderName->SetText(name.empty() ? Lumora::GetLocalisedText(Keys::StartScreen_PlaceholderName) : name);
}

void StartScreen::StartGame() {
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::FINDING_PLAYERS);
}

void StartScreen::StartDebug() {
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::RECORD_DRAWING_SCREEN);
}

void StartScreen::NameEditFieldEditEnd(const std::string& name) {
    PlayerHelper::SetPlayerName(name);
    // Refreshes from the stored name rather than from the argument, so the label shows what
    // GetPlayerName will return elsewhere. It must therefore follow SetPlayerName.
    ShowName();
    Lumora::SendEvent(LmAnalytics::Events::USERNAME_CHANGED);
}

void StartScreenAutoDraw::Describe(Engine::Fields<StartScreenAutoDraw>& fields) {
    fields.Add("line", &StartScreenAutoDraw::m_line)
        .Add("drawAreaParent", &StartScreenAutoDraw::m_drawAreaParent)
        .Add("drawAreaScale", &StartScreenAutoDraw::m_drawAreaScale)
        .Add("backUpDrawing", &StartScreenAutoDraw::m_backUpDrawing)
        .Add("bg", &StartScreenAutoDraw::m_bg);
}

void StartScreenAutoDraw::OnStart() {
    const auto drawing =
        m_backUpDrawing ? DrawingData::DrawingDataContainer::FromJson(m_backUpDrawing->Text()) : nullptr;
    // With no asset bound, or with text that yields no drawing, the background and the draw area
    // stay untouched.
    if (!drawing) {
        return;
    }
    const std::string name = m_backUpDrawing->Name();
    // The colour entry is looked up by the part of the asset's name before its first underscore:
    // "cat_07" gives "cat". A name without an underscore is used whole, because substr accepts
    // npos as its length.
    m_bg->SetColour(ColourManager::Instance()->GetColourDBObject(name.substr(0, name.find('_'))).backGroundColour);
    // Scaling has to come before the loop, since the segments copy the point positions as they are
    // at that moment.
    drawing->ScaleTo(m_drawAreaScale->Size());
    for (const DrawingData& stroke : drawing->strokeData) {
        const auto& points = stroke.positions;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The last point is joined to itself, so a stroke of 3 points gives the segments 0-1,
            // 1-2 and 2-2. A stroke of a single point thus still gets a line. An empty stroke
            // never enters the loop, so the subtraction cannot wrap.
            DrawSegment(points[i], points[std::min(i + 1, points.size() - 1)], stroke.colour);
        }
    }
}

void StartScreenAutoDraw::DrawSegment(Engine::Vector2 from, Engine::Vector2 to, Engine::Colour colour) {
    const auto line = m_line->Instantiate<Engine::LineRenderer>(m_drawAreaParent);
    line->SetPoints({Engine::Vector3(from, 0), Engine::Vector3(to, 0)});
    // The counter runs on across strokes, so a later segment has a higher order than the earlier
    // ones it crosses.
    line->SetSortingOrder(m_layer++);
    line->SetColour(colour);
    line->SetWidth(line->Width() * SAMPLE_LINE_WIDTH_SCALE);
}

void RibbonUI::ColourConfig::Describe(Engine::Fields<ColourConfig>& fields) {
    fields.Add("position", &ColourConfig::position)
        .Add("ribbonMain", &ColourConfig::ribbonMain)
        .Add("circle", &ColourConfig::circle);
}

void RibbonUI::Describe(Engine::Fields<RibbonUI>& fields) {
    fields.Add("ribbonColour", &RibbonUI::m_ribbonColour)
        .Add("main", &RibbonUI::m_main)
        .Add("circle", &RibbonUI::m_circle)
        .Add("positionText", &RibbonUI::m_positionText);
}

void RibbonUI::OnCreate() {
    // Before a first result has been stored, the ribbon shows position 1.
    const int pos = Lumora::GetInt(BucketGameplay::LAST_GAME_POSITION, DEFAULT_POS);
    m_positionText->SetText(GetFormattedPosition(pos));
    const auto colours = std::ranges::find(m_ribbonColour, pos, &ColourConfig::position);
    // The first entry with this position wins. If there is none, both images keep the colours they
    // already have.
    if (colours != m_ribbonColour.end()) {
        m_main->SetColour(colours->ribbonMain);
        m_circle->SetColour(colours->circle);
    }
}

std::string RibbonUI::GetFormattedPosition(int pos) {
    constexpr std::array PODIUM{Keys::Ribbon_First, Keys::Ribbon_Second, Keys::Ribbon_Third};
    // Positions count from 1 and the array from 0: position 2 takes PODIUM[1], the second-place
    // text. Position 4, and also 0 or a negative one, falls to the last key. The number is passed
    // along in either case for the text to use.
    const bool onPodium = pos >= 1 && pos <= std::ssize(PODIUM);
    return Lumora::GetLocalisedText(onPodium ? PODIUM[static_cast<std::size_t>(pos - 1)] : Keys::Ribbon_Forth, pos);
}
