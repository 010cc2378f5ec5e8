#pragma once

#include "engine/scene/Component.h"

/// Marks its rectangle on the board as the target of one tutorial stage.
class FTUEStencil final : public Engine::Component {
public:
    enum class FTUESTAGE { PINK, BLUE };

    static void Describe(Engine::Fields<FTUEStencil>& fields);

private:
    void OnStart() override;

    FTUESTAGE m_stage = FTUESTAGE::PINK;
};

constexpr std::string_view NamesOf(FTUEStencil::FTUESTAGE) {
    return "pink blue";
}

/// Shows where to paint, from the choice of a colour until the next stroke.
class FTUEPaintHint final : public Engine::Component {
public:
    static void Describe(Engine::Fields<FTUEPaintHint>& fields);

private:
    void OnCreate() override;

    Engine::Ref<Engine::SceneObject> m_hint;
};
