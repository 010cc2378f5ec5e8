#pragma once

#include "core/behaviours/CoroutineHelper.h"
#include "kit/tween/CoroutineUtils.h"

/// Tweens that start at once, on the shared host, and so outlive the scene that started them. Each takes the arguments
/// of the CoroutineUtils operation that it runs.
namespace LmGameplay::AutoExtensions {

Engine::RoutineHandle AutoMoveTo(const Engine::Ref<Engine::Transform>& transform, auto... arguments) {
    return CoroutineHelper::Run(CoroutineUtils::MoveTo(transform, std::move(arguments)...));
}

Engine::RoutineHandle AutoMoveToLocal(const Engine::Ref<Engine::Transform>& transform, auto... arguments) {
    return CoroutineHelper::Run(CoroutineUtils::MoveToLocal(transform, std::move(arguments)...));
}

Engine::RoutineHandle AutoScaleTo(const Engine::Ref<Engine::Transform>& transform, auto... arguments) {
    return CoroutineHelper::Run(CoroutineUtils::ScaleTo(transform, std::move(arguments)...));
}

Engine::RoutineHandle AutoRotate(const Engine::Ref<Engine::Transform>& transform, auto... arguments) {
    return CoroutineHelper::Run(CoroutineUtils::Rotate(transform, std::move(arguments)...));
}

Engine::RoutineHandle AutoRotateTo(const Engine::Ref<Engine::Transform>& transform, auto... arguments) {
    return CoroutineHelper::Run(CoroutineUtils::RotateTo(transform, std::move(arguments)...));
}

Engine::RoutineHandle AutoRotateToLocal(const Engine::Ref<Engine::Transform>& transform, auto... arguments) {
    return CoroutineHelper::Run(CoroutineUtils::RotateToLocal(transform, std::move(arguments)...));
}

Engine::RoutineHandle AutoLerpColourTo(const Engine::Ref<Engine::Graphic>& graphic, auto... arguments) {
    return CoroutineHelper::Run(CoroutineUtils::LerpGraphicColour(graphic, std::move(arguments)...));
}

Engine::RoutineHandle AutoLerpColourTo(const Engine::Ref<Engine::SpriteRenderer>& sprite, auto... arguments) {
    return CoroutineHelper::Run(CoroutineUtils::LerpSpriteColour(sprite, std::move(arguments)...));
}

Engine::RoutineHandle AutoLerpColourTo(const std::shared_ptr<Engine::Material>& material, auto... arguments) {
    return CoroutineHelper::Run(CoroutineUtils::LerpMaterialColour(material, std::move(arguments)...));
}

Engine::RoutineHandle AutoLerpColourTo(const Engine::Ref<Engine::WorldRenderer>& renderer, auto... arguments) {
    return CoroutineHelper::Run(CoroutineUtils::LerpRendererColour(renderer, std::move(arguments)...));
}

Engine::RoutineHandle AutoLerpAlphaTo(const auto& target, auto... arguments) {
    return CoroutineHelper::Run(CoroutineUtils::LerpAlpha(target, std::move(arguments)...));
}

/// Always on scaled time.
inline Engine::RoutineHandle AutoLerpTo(float startValue, float endValue, float duration,
                                        CoroutineUtils::FloatCallback valueChangedCallback,
                                        Engine::Action finishedCallback = {}, LmEase::Type type = LmEase::Type::LINEAR,
                                        bool clamp = true) {
    return CoroutineHelper::Run(CoroutineUtils::LerpFloat(
        startValue, endValue, duration, std::move(valueChangedCallback), std::move(finishedCallback), type, clamp));
}

} // namespace LmGameplay::AutoExtensions
