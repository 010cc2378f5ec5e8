/*
 * Looks up palettes and default colours in a list of picture entries and tracks the colour in use.
 * ImageChallengeDB reads that list from a document when its "challenges" field is filled, and
 * passes it to ColourManager on creation. Lookups for the current picture ask PictureManager for
 * its id, so that manager must be available before the list is set. ColourBackground stands apart
 * and drives its own sprite.
 */
#include "game/pictures/ColourManager.h"

#include "core/utils/ListExtensions.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/GameplayEvents.h"
#include "game/pictures/PictureManager.h"
#include "game/round/AnalyticHelper.h"

namespace {

const Engine::Registration<ColourManager> COLOUR_MANAGER("ColourManager");
const Engine::Registration<ImageChallengeDB> IMAGE_CHALLENGE_DB("ImageChallengeDB");
const Engine::Registration<ColourBackground> COLOUR_BACKGROUND("ColourBackground");

} // namespace

void ColourManager::ImagePalette::Describe(Engine::Fields<ImagePalette>& fields) {
    fields.Add("colours", &ImagePalette::colours);
}

void ColourManager::ImageChallenge::Describe(Engine::Fields<ImageChallenge>& fields) {
    fields.Add("filename", &ImageChallenge::filename)
        .Add("palette", &ImageChallenge::palette)
        .Add("playOnce", &ImageChallenge::playOnce)
        .Add("backGroundColour", &ImageChallenge::backGroundColour)
        .Add("defaultColour", &ImageChallenge::defaultColour);
}

// The list must be in place before SetDefaultForLevel searches it. References that lookups gave
// out earlier point into the old list and must not be used after this.
void ColourManager::SetDatabase(std::vector<ImageChallenge> challenges) {
    m_colourDB = std::move(challenges);
    SetDefaultForLevel();
}

const ColourManager::ImageChallenge& ColourManager::EntryAt(int index) const {
    // Static, so that the returned reference outlives the call.
    static const ImageChallenge s_blank;
    if (m_colourDB.empty()) {
        return s_blank;
    }
    return ListExtensions::IsValidIndex(m_colourDB, index) ? m_colourDB[index] : m_colourDB.front();
}

// The search for an equal id runs over the whole list first. With "Catfish.png" before "Cat.png",
// "Cat" therefore finds the second, while "Catf" equals no id and finds the first by containment.
const ColourManager::ImageChallenge& ColourManager::GetColourDBObject(std::string_view fileName) const {
    auto entry = std::ranges::find(m_colourDB, fileName, &ImageChallenge::PictureID);
    if (entry == m_colourDB.end()) {
        entry = std::ranges::find_if(m_colourDB, [fileName](const ImageChallenge& challenge) {
            return challenge.filename.find(fileName) != std::string::npos;
        });
    }
    return entry == m_colourDB.end() ? EntryAt(0) : *entry;
}

const ColourManager::ImageChallenge& ColourManager::GetCurrentColourDBObject() const {
    return GetColourDBObject(PictureManager::Instance()->GetCurrentPicture());
}

std::vector<std::string> ColourManager::GetDatabaseStrings() const {
    std::vector<std::string> ids(m_colourDB.size());
    std::ranges::transform(m_colourDB, ids.begin(), &ImageChallenge::PictureID);
    return ids;
}

const ColourManager::Colours& ColourManager::GetPalette(std::string_view picture, bool removeScoreFromFileName) const {
    // "Cat_07" becomes "Cat". Without an underscore the search gives npos, and substr then keeps
    // the whole name.
    return GetColourDBObject(removeScoreFromFileName ? picture.substr(0, picture.find('_')) : picture).palette.colours;
}

// Gives 0 for an empty palette too, so a caller must check for that before indexing, as
// GetDefaultColour does.
int ColourManager::GetDefaultColourIndex() const {
    const ImageChallenge& entry = GetCurrentColourDBObject();
    return ListExtensions::IsValidIndex(entry.palette.colours, entry.defaultColour) ? entry.defaultColour : 0;
}

Engine::Colour ColourManager::GetDefaultColour() const {
    const Colours& palette = GetPalette();
    return palette.empty() ? Engine::Colour::Black() : palette[GetDefaultColourIndex()];
}

void ColourManager::ChangeColour(Engine::Colour colour) {
    // Sent even when the same colour is chosen again, though only a real change counts as a
    // switch. The member still holds the old colour at this point.
    GameplayEvents::SendColourChanged(colour);
    if (colour != m_currentColour) {
        AnalyticHelper::CountColourSwitch();
    }
    m_currentColour = colour;
}

void ImageChallengeDB::Describe(Engine::Fields<ImageChallengeDB>& fields) {
    fields.Add("challenges", &ImageChallengeDB::LoadChallenges);
}

void ImageChallengeDB::LoadChallenges(const Engine::Node& path) {
    const Engine::ResourceFile* file = Engine::Resources::Find(path.Text(), Engine::DOCUMENT_EXTENSIONS);
    if (!file) {
        // Fail must not return, because the file is dereferenced next.
        path.Fail("there is no list of pictures \"" + path.Text() + "\"");
    }
    ReadValue(Engine::LoadDocument(*file), Engine::Scope(), m_challenges);
}

void ColourBackground::Describe(Engine::Fields<ColourBackground>& fields) {
    fields.Add("sprite", &ColourBackground::m_sprite);
}

void ColourBackground::SetColour(Engine::Colour colour) {
    Show();
    m_sprite->SetColour(colour);
}

void ColourBackground::Show() {
    m_sprite->SetEnabled(true);
}

void ColourBackground::Hide() {
    m_sprite->SetEnabled(false);
}
