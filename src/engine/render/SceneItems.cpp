/*
 * Walks the active scene objects depth first and lists their canvases, lines and sprites in
 * drawing order. GatherSceneItems refills a single shared list, so a span returned earlier must
 * not be used after the next gather. The walk carries the nearest ink layer down to the lines
 * below it. World-space lines that met none are matched by object layer once the walk is over, and
 * then the list is sorted.
 */
#include "engine/render/SceneItems.h"

#include "engine/base/RunStatic.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InkLayer.h"

#include <unordered_map>

namespace Engine {

namespace {

RunStatic<std::vector<SceneItem>> s_items;

// Compares exact types, so a class derived from one of those in the table does not take its role.
RenderRole Classify(const Component& component) {
    const std::pair<const std::type_info&, RenderRole> roles[] = {
        {typeid(Canvas), RenderRole::CANVAS},     {typeid(CanvasGroup), RenderRole::GROUP},
        {typeid(Clip), RenderRole::CLIP},         {typeid(InkLayer), RenderRole::INK_LAYER},
        {typeid(LineRenderer), RenderRole::LINE}, {typeid(SpriteRenderer), RenderRole::SPRITE}};
    for (const auto& [type, role] : roles) {
        if (typeid(component) == type) {
            return role;
        }
    }
    // This comes after the table because an InkLayer is a Graphic too and would otherwise lose its
    // own role.
    return dynamic_cast<const Graphic*>(&component) ? RenderRole::GRAPHIC : RenderRole::NONE;
}

/// One walk over the scene.
struct Gatherer {
    std::vector<SceneItem>& items;
    std::array<const InkLayer*, 32> collectors{}; ///< By object layer.

    void Add(RenderRole role, const Component& component, Sorting sorting, const InkLayer* inkLayer = nullptr) {
        items.push_back({role, &component, inkLayer, false, sorting, items.size()});
    }

    void NoteCollector(const InkLayer& inkLayer) {
        for (std::size_t layer = 0; layer < collectors.size(); ++layer) {
            if (inkLayer.Collects().Contains(static_cast<Layer>(layer))) {
                // When two ink layers collect the same object layer, the one visited later wins.
                collectors[layer] = &inkLayer;
            }
        }
    }

    void Visit(const SceneObject& object, const InkLayer* inkLayer) {
        if (!object.IsActive()) {
            return;
        }
        for (const auto& component : object.Components()) {
            const RenderRole role = RoleOf(*component);
            if (role == RenderRole::CANVAS) {
                const auto& canvas = static_cast<const Canvas&>(*component);
                Add(role, canvas, canvas.GetSorting());
                items.back().overlay = !canvas.WorldCamera();
            } else if (role == RenderRole::LINE) {
                Add(role, *component, static_cast<const LineRenderer&>(*component).GetSorting(), inkLayer);
            } else if (role == RenderRole::SPRITE) {
                Add(role, *component, static_cast<const SpriteRenderer&>(*component).GetSorting());
            } else if (role == RenderRole::INK_LAYER) {
                // Changes the local copy, so it holds for later components of this object and for
                // its children, but not for its siblings. A line listed before the ink layer on
                // the same object keeps the inherited one.
                inkLayer = static_cast<const InkLayer*>(component.get());
                NoteCollector(*inkLayer);
            }
        }
        for (const SceneObject* child : object.Children()) {
            Visit(*child, inkLayer);
        }
    }
};

} // namespace

RenderRole RoleOf(const Component& component) {
    // What a class is never changes, so this may outlast a run.
    static std::unordered_map<const std::type_info*, RenderRole> s_roles;
    // Asked before the cache, which is keyed by type alone, because one component can be switched
    // on and off.
    if (!component.IsEnabled()) {
        return RenderRole::NONE;
    }
    const auto [entry, isNew] = s_roles.try_emplace(&typeid(component));
    if (isNew) {
        entry->second = Classify(component);
    }
    return entry->second;
}

std::span<const SceneItem> SceneItems() {
    return *s_items;
}

std::span<const SceneItem> GatherSceneItems() {
    std::vector<SceneItem>& items = *s_items;
    items.clear();
    Gatherer gatherer{items};
    for (const SceneObject* root : Scenes::Roots()) {
        gatherer.Visit(*root, nullptr);
    }
    // Has to wait for the end of the walk, since a collecting ink layer may come later in the
    // scene than the line.
    for (SceneItem& item : items) {
        if (item.role == RenderRole::LINE && !item.inkLayer &&
            static_cast<const LineRenderer*>(item.component)->UsesWorldSpace()) {
            item.inkLayer = gatherer.collectors[static_cast<std::size_t>(item.component->Object().GetLayer())];
        }
    }
    // False sorts before true, which puts overlays last. The scene order differs for each item, so
    // equal sortings keep the order of the walk even though this sort is not stable.
    std::ranges::sort(items, {},
                      [](const SceneItem& item) { return std::tuple(item.overlay, item.sorting, item.sceneOrder); });
    return items;
}

} // namespace Engine
