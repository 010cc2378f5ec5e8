#pragma once

#include "core/behaviours/CoroutineHelper.h"
#include "kit/tween/CoroutineUtils.h"

/// Tweens that start at once, on the shared host, and so outlive the scene that started them. Each takes the owner of
/// its callbacks and then the arguments of the CoroutineUtils operation that it runs. Once the owner is gone the
/// callbacks no longer run, so they may use it freely; the tween itself still ends only with its target.
namespace LmGameplay::AutoExtensions {

using Owner = Engine::Ref<const Engine::Tracked>;

namespace Detail {

/// `call`, doing nothing once `owner` is gone. It takes what `call` takes, also what a generic lambda leaves open.
template <class Call>
struct WhileAlive {
    template <class... Values>
        requires std::invocable<Call&, Values...>
    void operator()(Values&&... values) {
        if (owner) {
            call(std::forward<Values>(values)...);
        }
    }

    Owner owner;
    Call call;
};

/// An empty callback stays empty, so that the tween still sees that it has none.
template <class... Parameters>
std::function<void(Parameters...)> CallOnlyWhileAlive(const Owner& owner, std::function<void(Parameters...)> call) {
    if (!call) {
        return call;
    }
    return WhileAlive<std::function<void(Parameters...)>>{owner, std::move(call)};
}

/// What a tween is given besides its callbacks: numbers, flags, vectors, colours and eases.
template <class Argument>
concept TweenValue = std::is_scalar_v<Argument> || std::convertible_to<Argument, Engine::Vector3> ||
    std::convertible_to<Argument, Engine::Colour> || std::convertible_to<Argument, LmEase::Choice>;

/// A tween's value as it is, and any callback bound to `owner`, a generic lambda too.
template <class Argument>
auto BoundTo(const Owner& owner, Argument argument) {
    if constexpr (requires { std::function(argument); }) {
        return CallOnlyWhileAlive(owner, std::function(std::move(argument)));
    } else if constexpr (TweenValue<Argument>) {
        return argument;
    } else {
        return WhileAlive<Argument>{owner, std::move(argument)};
    }
}

} // namespace Detail

Engine::RoutineHandle AutoMoveTo(const Owner& owner, const Engine::Ref<Engine::Transform>& transform,
                                 auto... arguments) {
    return CoroutineHelper::Run(CoroutineUtils::MoveTo(transform, Detail::BoundTo(owner, std::move(arguments))...));
}

Engine::RoutineHandle AutoMoveToLocal(const Owner& owner, const Engine::Ref<Engine::Transform>& transform,
                                      auto... arguments) {
    return CoroutineHelper::Run(
        CoroutineUtils::MoveToLocal(transform, Detail::BoundTo(owner, std::move(arguments))...));
}

Engine::RoutineHandle AutoScaleTo(const Owner& owner, const Engine::Ref<Engine::Transform>& transform,
                                  auto... arguments) {
    return CoroutineHelper::Run(CoroutineUtils::ScaleTo(transform, Detail::BoundTo(owner, std::move(arguments))...));
}

Engine::RoutineHandle AutoRotate(const Owner& owner, const Engine::Ref<Engine::Transform>& transform,
                                 auto... arguments) {
    return CoroutineHelper::Run(CoroutineUtils::Rotate(transform, Detail::BoundTo(owner, std::move(arguments))...));
}

Engine::RoutineHandle AutoRotateTo(const Owner& owner, const Engine::Ref<Engine::Transform>& transform,
                                   auto... arguments) {
    return CoroutineHelper::Run(CoroutineUtils::RotateTo(transform, Detail::BoundTo(owner, std::move(arguments))...));
}

Engine::RoutineHandle AutoRotateToLocal(const Owner& owner, const Engine::Ref<Engine::Transform>& transform,
                                        auto... arguments) {
    return CoroutineHelper::Run(
        CoroutineUtils::RotateToLocal(transform, Detail::BoundTo(owner, std::move(arguments))...));
}

Engine::RoutineHandle AutoLerpColourTo(const Owner& owner, const Engine::Ref<Engine::Graphic>& graphic,
                                       auto... arguments) {
    return CoroutineHelper::Run(
        CoroutineUtils::LerpGraphicColour(graphic, Detail::BoundTo(owner, std::move(arguments))...));
}

Engine::RoutineHandle AutoLerpColourTo(const Owner& owner, const Engine::Ref<Engine::SpriteRenderer>& sprite,
                                       auto... arguments) {
    return CoroutineHelper::Run(
        CoroutineUtils::LerpSpriteColour(sprite, Detail::BoundTo(owner, std::move(arguments))...));
}

Engine::RoutineHandle AutoLerpColourTo(const Owner& owner, const std::shared_ptr<Engine::Material>& material,
                                       auto... arguments) {
    return CoroutineHelper::Run(
        CoroutineUtils::LerpMaterialColour(material, Detail::BoundTo(owner, std::move(arguments))...));
}

Engine::RoutineHandle AutoLerpColourTo(const Owner& owner, const Engine::Ref<Engine::WorldRenderer>& renderer,
                                       auto... arguments) {
    return CoroutineHelper::Run(
        CoroutineUtils::LerpRendererColour(renderer, Detail::BoundTo(owner, std::move(arguments))...));
}

Engine::RoutineHandle AutoLerpAlphaTo(const Owner& owner, const auto& target, auto... arguments) {
    return CoroutineHelper::Run(CoroutineUtils::LerpAlpha(target, Detail::BoundTo(owner, std::move(arguments))...));
}

/// Always on scaled time.
inline Engine::RoutineHandle AutoLerpTo(const Owner& owner, float startValue, float endValue, float duration,
                                        CoroutineUtils::FloatCallback valueChangedCallback,
                                        Engine::Action finishedCallback = {}, LmEase::Type type = LmEase::Type::LINEAR,
                                        bool clamp = true) {
    return CoroutineHelper::Run(CoroutineUtils::LerpFloat(
        startValue, endValue, duration, Detail::CallOnlyWhileAlive(owner, std::move(valueChangedCallback)),
        Detail::CallOnlyWhileAlive(owner, std::move(finishedCallback)), type, clamp));
}

} // namespace LmGameplay::AutoExtensions
