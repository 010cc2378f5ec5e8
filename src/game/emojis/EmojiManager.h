#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "engine/base/Event.h"

namespace Engine {
class Sprite;
}

/// The emojis of one finishing place, which are offered in turn across rounds and restarts.
struct EmojiScriptable {
    static void Describe(Engine::Fields<EmojiScriptable>& fields);

    /// The player and the opponents each have their own turn in the set. Null when the set is empty.
    Engine::Asset<Engine::Sprite> GetNext(int pos, bool isPlayer) const;

    std::vector<Engine::Asset<Engine::Sprite>> emojis;
};

/// Lets the opponents react to their places on the results screen.
class EmojiManager final : public MonoSingleton<EmojiManager> {
public:
    using Emoji = Engine::Asset<Engine::Sprite>;

    /// An emoji is to be shown over the row of that finishing place.
    static inline Engine::Event<const Emoji&, int> EmojiButtonPressed;

    static void SendEmojiButtonPressed(const Emoji& emoji, int position) { EmojiButtonPressed.Raise(emoji, position); }
    static void UserEmojiButtonPressed(const Emoji& sprite, int pos) { SendEmojiButtonPressed(sprite, pos); }

    static void Describe(Engine::Fields<EmojiManager>& fields);

    static bool SystemEnabled();

    // The temper of the opponent in place `aiPlayer` + 1. Times are in seconds.
    static int GetNumberOfPresses(int aiPlayer);
    static float ChanceToPressEmoji(int aiPlayer);
    static float StartDelay(int aiPlayer);
    static float TimeBetweenEmoji(int aiPlayer);

    /// An empty set for a place that has none.
    const EmojiScriptable& GetEmojiData(int position) const;

    void TryShowEmojis();
    void StopEmojis() { StopAllRoutines(); }

private:
    std::vector<EmojiScriptable> m_emojiScriptables; ///< First place comes first.
};
