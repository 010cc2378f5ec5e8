#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A look that renderers can share. Its main colour multiplies theirs.
struct Material {
    static void Describe(Fields<Material>& fields);

    Colour colour = Colour::White();
};

/// Base of the components that draw outside a canvas.
class WorldRenderer : public Component {
public:
    static void Describe(Fields<WorldRenderer>& fields);

    Colour GetColour() const { return m_colour; }
    void SetColour(Colour colour) { m_colour = colour; }

    /// The colour under the material.
    Colour DrawnColour() const { return m_material ? m_colour * m_material->colour : m_colour; }

    /// Later changes to the material show in every renderer that was given it.
    void SetMaterial(Asset<Material> material) { m_material = std::move(material); }

    /// A material that only this renderer uses. The first call makes it, as a copy of the one that was shared.
    std::shared_ptr<Material> OwnMaterial();

    Sorting GetSorting() const { return {m_sortingLayer, m_sortingOrder}; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

private:
    Colour m_colour = Colour::White();
    Asset<Material> m_material;
    std::shared_ptr<Material> m_ownMaterial;
    SortingLayer m_sortingLayer = SortingLayer::DEFAULT;
    int m_sortingOrder = 0;
};

} // namespace Engine
