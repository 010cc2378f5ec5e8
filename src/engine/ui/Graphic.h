#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

class Painter;

/// A band along the edge of a shape or a letter.
struct Border {
    static void Describe(Fields<Border>& fields);

    Colour colour = Colour::Black();
    float width = 0;
};

struct Shadow {
    static void Describe(Fields<Shadow>& fields);

    Colour colour = Colour::Clear();
    Vector2 offset{0};
    float blur = 0;
};

/// Base of what a canvas draws in an object's rectangle.
///
/// The pointer stops at the topmost graphic that `blocksPointer`. Few do: buttons and other pointer handlers are hit
/// through their own rectangle and need no graphic.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    RectTransform& GetRect() const { return *Object().GetRect(); }

    Colour GetColour() const { return m_colour; }
    void SetColour(Colour colour) { m_colour = colour; }
    bool BlocksPointer() const { return m_blocksPointer; }
    void SetBlocksPointer(bool blocks) { m_blocksPointer = blocks; }

    /// Paints in local space, where the object's rectangle is `rect`. It must not change the scene.
    virtual void Draw(Painter& painter, const Rect& rect) = 0;

private:
    Colour m_colour = Colour::White();
    bool m_blocksPointer = false;
};

} // namespace Engine
