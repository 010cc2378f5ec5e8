#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Template;
}

namespace LmRating {

/// What the boot scene gives the rating prompt.
class RatingInterface final : public Engine::Component {
public:
    static void Describe(Engine::Fields<RatingInterface>& fields);

    const Engine::Asset<Engine::Template>& GetRatingTemplateObject() const { return m_ratingPopUpTemplate; }

private:
    Engine::Asset<Engine::Template> m_ratingPopUpTemplate;
};

/// Asks for a rating once in the life of an installation, after enough games, and never once it has been updated.
class RatingsManager : public Engine::Tracked {
public:
    void Initialise(Engine::Ref<RatingInterface> delegate) { m_delegate = std::move(delegate); }
    void TryShowRatingsPopUp();

private:
    Engine::Ref<RatingInterface> m_delegate;
};

} // namespace LmRating
