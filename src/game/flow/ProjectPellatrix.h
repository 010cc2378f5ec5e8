#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
}

/// The game's entry: shows the home screen, or the tutorial until that has been completed.
class ProjectPellatrix final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ProjectPellatrix>& fields);

private:
    void OnStart() override;

    Engine::Ref<Engine::Canvas> m_canvas;
};
