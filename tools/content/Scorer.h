#pragma once

#include "content/Picture.h"
#include "content/Recording.h"

namespace Content {

/// Scores drawings of one picture, from 0 to 100.
class Scorer {
public:
    explicit Scorer(const Picture& picture);

    int Score(const Recording& recording) const;

private:
    Engine::Colour m_background;
    std::vector<Coat> m_coats;
};

} // namespace Content
