/*
 * Carries an emoji from the player's button to the results row. The button picks its sprite once
 * on creation, and each press raises the same event that the opponents' routines raise through
 * EmojiManager. The display whose cell position matches the event creates a cell at a random
 * point, and the cell fades in, fades out and destroys its object.
 */
#include "game/emojis/EmojiWidgets.h"

#include "core/audio/MixerChannel.h"
#include "core/facade/Lumora.h"
#include "core/ui/UIAnimator.h"
#include "engine/runtime/Random.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/scoring/ScoreUtil.h"

namespace {

const Engine::Registration<EmojiButton> EMOJI_BUTTON("EmojiButton");
const Engine::Registration<EmojiDisplay> EMOJI_DISPLAY("EmojiDisplay");
const Engine::Registration<EmojiCell> EMOJI_CELL("EmojiCell");

} // namespace

void EmojiButton::Describe(Engine::Fields<EmojiButton>& fields) {
    fields.Add("image", &EmojiButton::m_image).Operation("OnEmojiPressed", &EmojiButton::OnEmojiPressed);
}

void EmojiButton::OnCreate() {
    *s_numberOfTimesPressed = 0;
    // The statics are shared between buttons, so they are reset before the early return; a hidden
    // button then reports no presses and no emoji.
    s_emojiOffered->clear();
    if (EmojiManager::SystemEnabled()) {
        m_pos = ScoreUtil::Instance()->PlayerPos();
        m_sprite = EmojiManager::Instance()->GetEmojiData(m_pos).GetNext(m_pos, true);
    }
    // Covers both a disabled system, where the sprite was not set, and an empty set, where GetNext
    // returned null.
    if (!m_sprite) {
        Object().SetActive(false);
        return;
    }
    m_image->SetSprite(m_sprite);
    *s_emojiOffered = m_sprite->Name();
}

void EmojiButton::OnEmojiPressed() {
    ++*s_numberOfTimesPressed;
    EmojiManager::UserEmojiButtonPressed(m_sprite, m_pos);
    Lumora::PlaySFX(Lumora::Sounds().Pop, 0, true, false, nullptr, MixerChannel::EFFECTS5);
}

void EmojiDisplay::Describe(Engine::Fields<EmojiDisplay>& fields) {
    fields.Add("emojiGO", &EmojiDisplay::m_emojiGO)
        .Add("cellPos", &EmojiDisplay::m_cellPos)
        .Add("col", &EmojiDisplay::m_col);
}

void EmojiDisplay::Show(const EmojiManager::Emoji& emoji, int pos) {
    // Each display hears the events of all places, so it keeps only its own.
    if (pos != m_cellPos || !emoji) {
        return;
    }
    const Engine::Rect area = m_col->LocalBox();
    const Engine::Vector3 point{Engine::Random::Range(area.x, area.Max().x),
                                Engine::Random::Range(area.y, area.Max().y), 0};
    const Engine::Ref<EmojiCell> cell = m_emojiGO->Instantiate<EmojiCell>(&Object());
    // The point lies in the collider's local box, so the collider's own transform turns it into a
    // world position.
    cell->GetTransform().SetPosition(m_col->GetTransform().TransformPoint(point));
    cell->GetTransform().SetLocalEulerAngles({0, 0, Engine::Random::Range(-RANDOM_ROT, RANDOM_ROT)});
    cell->Config(emoji);
}

void EmojiCell::Describe(Engine::Fields<EmojiCell>& fields) {
    fields.Add("image", &EmojiCell::m_image);
}

void EmojiCell::Config(EmojiManager::Emoji img) {
    m_image->SetSprite(std::move(img));
    Engine::SetActive(m_image, true);
    m_anim = GetComponent<UIAnimator>();
    m_anim->PlayAnimation("FadeIn", Engine::Bind(this, &EmojiCell::FadeOut));
}

void EmojiCell::FadeOut() {
    // Bound to the scene object, so the whole cell goes and not just this component.
    m_anim->PlayAnimation("FadeOut", Engine::Bind(&Object(), &Engine::SceneObject::Destroy));
}
