#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A burst of confetti or, with a sprite, of sparkles, thrown from all over its rectangle each time it is switched on.
/// It draws no numbers from the game's random source.
class Particles final : public Graphic {
public:
    static void Describe(Fields<Particles>& fields);

    /// Starts afresh.
    void Burst();

    void Draw(Painter& painter, const Rect& rect) override;

private:
    void OnEnable() override { Burst(); }
    void OnAnimate() override;

    void DrawParticle(Painter& painter, const Rect& rect, int index) const;

    int m_count = 40;
    std::vector<Colour> m_colours;
    Asset<Sprite> m_sprite;
    // These three are [least, most].
    Vector2 m_size{24, 44};
    Vector2 m_speed{600, 2000};
    Vector2 m_lifetime{1.6f, 2.6f};
    float m_direction = 90; ///< In degrees; 0 is to the right and 90 up.
    float m_spread = 100;   ///< The angle of the whole fan.
    float m_gravity = 1300;
    float m_drag = 2.4f;
    float m_duration = 0; ///< Over which the particles set out.
    bool m_loop = false;
    double m_time = 0;
    std::uint64_t m_seed = 0;
};

} // namespace Engine
