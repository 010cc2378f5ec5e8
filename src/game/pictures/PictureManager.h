#pragma once

#include "core/behaviours/MonoSingleton.h"

namespace Engine {
class Sprite;
}

/// Chooses the picture of the next round, and loads pictures. A picture's id names its sprite, its stencil, its colour
/// entry and its recordings.
class PictureManager final : public MonoSingleton<PictureManager> {
public:
    static constexpr std::string_view FTUE_IMAGE = "Paintings-FTUE";

    using Names = std::vector<std::string>;

    /// The picture of the running round, or of the next one once the results have opened.
    const std::string& GetCurrentPicture() const { return m_currentPictureID; }

    /// Its place among the unlocked pictures; 0 when it is not one of them.
    int GetCurrentPictureIndex() const;

    // Each is null when there is no such picture. An index counts through the unlocked pictures.
    Engine::Asset<Engine::Sprite> GetCurrentImage() const { return GetImage(m_currentPictureID); }
    static Engine::Asset<Engine::Sprite> GetImage(std::string_view name);
    static Engine::Asset<Engine::Sprite> GetImage(int index);

    static Names GetStartingImages();
    static Names FirstXGames();

    /// The starting pictures, then those that levels unlocked.
    static Names GetUnlockedImages();
    static int NumberOfImages() { return static_cast<int>(GetUnlockedImages().size()); }

    /// The unlocked pictures, less the play-once ones that have been played.
    static Names GetWordInPlay();

    /// The picture to play next: the tutorial's, a forced one, the next of the first games', or else one that has not
    /// been played lately. Only a forced one becomes the current picture here, and it is forced no longer.
    std::string GetCurrentImageID();

    /// Remembers the current picture as played and moves on.
    void SetNextPicture();
    void TryMarkPictureAsUsed() const;

    /// Reports the round that has just been scored.
    void SendGameOverEvent() const;

private:
    void Init() override;
    void HandleFTUECompleted();

    std::string ChooseAtRandom() const;
    void LoadLastWords();
    void SaveLastWords() const;

    std::string m_currentPictureID{FTUE_IMAGE};
    Names m_lastWords; ///< The pictures played lately, oldest first.
};
