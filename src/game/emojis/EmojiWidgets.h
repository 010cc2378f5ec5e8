#pragma once

#include "engine/scene/Template.h"
#include "game/emojis/EmojiManager.h"

class UIAnimator;

namespace Engine {
class BoxCollider2D;
class Image;
} // namespace Engine

/// Offers the player one emoji that suits their place, to send as often as they like.
class EmojiButton final : public Engine::Component {
public:
    static void Describe(Engine::Fields<EmojiButton>& fields);

    // About the latest button.
    static int NumberOfTimesPressed() { return *s_numberOfTimesPressed; }
    static const std::string& GetEmojiOffered() { return *s_emojiOffered; }

    void OnEmojiPressed();

private:
    void OnCreate() override;

    static inline Engine::RunStatic<int> s_numberOfTimesPressed;
    static inline Engine::RunStatic<std::string> s_emojiOffered;

    Engine::Ref<Engine::Image> m_image;
    EmojiManager::Emoji m_sprite;
    int m_pos = 0;
};

/// Scatters the emojis of one finishing place over its collider.
class EmojiDisplay final : public Engine::Component {
public:
    static void Describe(Engine::Fields<EmojiDisplay>& fields);

    void SetCellPos(int pos) { m_cellPos = pos; }

private:
    static constexpr float RANDOM_ROT = 25;

    void OnCreate() override { EmojiManager::EmojiButtonPressed.Subscribe(this, &EmojiDisplay::Show); }
    void Show(const EmojiManager::Emoji& emoji, int pos);

    Engine::Asset<Engine::Template> m_emojiGO;
    int m_cellPos = 0;
    Engine::Ref<Engine::BoxCollider2D> m_col;
};

/// One emoji, which fades in and out and then removes itself.
class EmojiCell final : public Engine::Component {
public:
    static void Describe(Engine::Fields<EmojiCell>& fields);

    void Config(EmojiManager::Emoji img);

private:
    void FadeOut();

    Engine::Ref<Engine::Image> m_image;
    Engine::Ref<UIAnimator> m_anim;
};
