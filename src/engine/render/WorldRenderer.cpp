/*
 * Registers the fields of materials and world renderers, and gives a renderer its private material
 * on request.
 */
#include "engine/render/WorldRenderer.h"

namespace Engine {

void Material::Describe(Fields<Material>& fields) {
    fields.Add("colour", &Material::colour);
}

void WorldRenderer::Describe(Fields<WorldRenderer>& fields) {
    fields.Add("colour", &WorldRenderer::m_colour)
        .Add("material", &WorldRenderer::m_material)
        .Add("sortingLayer", &WorldRenderer::m_sortingLayer)
        .Add("sortingOrder", &WorldRenderer::m_sortingOrder);
}

std::shared_ptr<Material> WorldRenderer::OwnMaterial() {
    // The null test is needed because two null pointers compare equal. After SetMaterial has put
    // in another material, the next call copies that one.
    if (!m_material || m_material != m_ownMaterial) {
        m_ownMaterial = std::make_shared<Material>(m_material ? *m_material : Material());
        m_material = m_ownMaterial;
    }
    return m_ownMaterial;
}

} // namespace Engine
