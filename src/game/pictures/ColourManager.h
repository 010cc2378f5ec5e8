#pragma once

#include "core/behaviours/MonoSingleton.h"

namespace Engine {
class SpriteRenderer;
}

/// Knows each picture's palette and background, and the colour that the player draws with.
class ColourManager final : public MonoSingleton<ColourManager> {
public:
    struct ImagePalette {
        static void Describe(Engine::Fields<ImagePalette>& fields);

        std::vector<Engine::Colour> colours; ///< In the order of the buttons.
    };

    struct ImageChallenge {
        static void Describe(Engine::Fields<ImageChallenge>& fields);

        /// The file name up to its first dot.
        std::string PictureID() const { return filename.substr(0, filename.find('.')); }

        std::string filename;
        ImagePalette palette;
        bool playOnce = false; ///< Once played, the picture leaves the random choice.
        Engine::Colour backGroundColour = Engine::Colour::White();
        int defaultColour = 0; ///< An index into the palette.
    };

    using Colours = std::vector<Engine::Colour>;

    void SetDatabase(std::vector<ImageChallenge> challenges);

    /// The entry with that id, else the first whose file name contains it, else the first of all.
    const ImageChallenge& GetColourDBObject(std::string_view fileName) const;
    const ImageChallenge& GetCurrentColourDBObject() const;

    /// The ids of all pictures.
    std::vector<std::string> GetDatabaseStrings() const;
    std::string GetPictureFileName(int index) const { return EntryAt(index).PictureID(); }
    int PictureCount() const { return static_cast<int>(m_colourDB.size()); }

    const Colours& GetPalette() const { return GetCurrentColourDBObject().palette.colours; }
    const Colours& GetPalette(int index) const { return EntryAt(index).palette.colours; }
    const Colours& GetPalette(std::string_view picture, bool removeScoreFromFileName) const;

    /// Of the current picture. An index that its palette lacks counts as 0.
    int GetDefaultColourIndex() const;
    Engine::Colour GetDefaultColour() const;

    Engine::Colour CurrentColour() const { return m_currentColour; }
    void SetCurrentColour(Engine::Colour colour) { m_currentColour = colour; }
    void SetDefaultForLevel() { m_currentColour = GetDefaultColour(); }

    /// The player chose a colour.
    void ChangeColour(Engine::Colour colour);

private:
    /// The first entry when there is none at `index`, and a blank one when there is none at all.
    const ImageChallenge& EntryAt(int index) const;

    Engine::Colour m_currentColour = Engine::Colour::Clear();
    std::vector<ImageChallenge> m_colourDB;
};

/// Hands the scene's list of pictures to the ColourManager.
class ImageChallengeDB final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ImageChallengeDB>& fields);

private:
    void OnCreate() override { ColourManager::Instance()->SetDatabase(m_challenges); }
    void LoadChallenges(const Engine::Node& path);

    std::vector<ColourManager::ImageChallenge> m_challenges;
};

/// The backdrop that the render camera sees behind the player's strokes.
class ColourBackground final : public MonoSingleton<ColourBackground> {
public:
    static void Describe(Engine::Fields<ColourBackground>& fields);

    /// Also shows it.
    void SetColour(Engine::Colour colour);
    void Show();
    void Hide();

private:
    Engine::Ref<Engine::SpriteRenderer> m_sprite;
};
