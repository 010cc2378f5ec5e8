#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "kit/tween/LmEase.h"

/// Timed waits and tweens. Each operation builds a routine, which does nothing until a component starts it.
///
/// A tween takes its first step inside the start call and then one each frame. With `clamp` it never leaves the way
/// between its two values; `unscaledTime` keeps it going whatever the time scale. One whose target has been destroyed
/// ends there, without a callback.
namespace LmGameplay::CoroutineUtils {

using FloatCallback = std::function<void(float)>;
using VectorCallback = std::function<void(Engine::Vector3)>;
using ColourCallback = std::function<void(Engine::Colour)>;

Engine::Routine Delay(float delayInSeconds, Engine::Action finishedCallback);
Engine::Routine DelayRealtime(float delayInSeconds, Engine::Action finishedCallback);

/// With no frames to wait it calls back inside the start call.
Engine::Routine WaitFrames(int frames, Engine::Action finishedCallback);
Engine::Routine WaitForEndOfFrame(Engine::Action finishedCallback);

// These end on exactly the value that they were given.
Engine::Routine MoveTo(const Engine::Ref<Engine::Transform>& transform, Engine::Vector3 origin, Engine::Vector3 target,
                       float duration, const LmEase::Choice& ease = {}, VectorCallback onValueChanged = {},
                       Engine::Action finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
Engine::Routine MoveToLocal(const Engine::Ref<Engine::Transform>& transform, Engine::Vector3 origin,
                            Engine::Vector3 target, float duration, const LmEase::Choice& ease = {},
                            VectorCallback onValueChanged = {}, Engine::Action finishedCallback = {}, bool clamp = true,
                            bool unscaledTime = false);
Engine::Routine ScaleTo(const Engine::Ref<Engine::Transform>& transform, Engine::Vector3 startScale,
                        Engine::Vector3 endScale, float duration, const LmEase::Choice& ease = {},
                        VectorCallback onValueChanged = {}, Engine::Action finishedCallback = {}, bool clamp = true,
                        bool unscaledTime = false);

// From the rotation at the first step to the Euler angles `targetRot`. The value callback gets Euler angles too.
Engine::Routine RotateTo(const Engine::Ref<Engine::Transform>& transform, Engine::Vector3 targetRot, float duration,
                         const LmEase::Choice& ease = {}, VectorCallback onValueChanged = {},
                         Engine::Action finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
Engine::Routine RotateToLocal(const Engine::Ref<Engine::Transform>& transform, Engine::Vector3 targetRot,
                              float duration, const LmEase::Choice& ease = {}, VectorCallback onValueChanged = {},
                              Engine::Action finishedCallback = {}, bool clamp = true, bool unscaledTime = false);

/// `rotationSpeed` is the share of the whole turn that is made each second.
Engine::Routine Rotate(const Engine::Ref<Engine::Transform>& transform, Engine::Vector3 targetRot, float rotationSpeed,
                       const LmEase::Choice& ease = {}, VectorCallback onValueChanged = {},
                       Engine::Action finishedCallback = {}, bool unscaledTime = false);

// These hand each value to a callback, which they need.
Engine::Routine LerpFloat(float startValue, float endValue, float duration, FloatCallback valueChangedCallback,
                          Engine::Action finishedCallback = {}, const LmEase::Choice& ease = {}, bool clamp = true,
                          bool unscaledTime = false);
Engine::Routine LerpVector(Engine::Vector3 startValue, Engine::Vector3 endValue, float duration,
                           VectorCallback valueChangedCallback, const LmEase::Choice& ease = {},
                           Engine::Action finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
Engine::Routine LerpColour(Engine::Colour startColour, Engine::Colour endColour, float duration,
                           ColourCallback valueChangedCallback, const LmEase::Choice& ease = {},
                           Engine::Action finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
Engine::Routine LerpAlpha(Engine::Colour color, float startAlpha, float endAlpha, float duration,
                          ColourCallback valueChangedCallback, const LmEase::Choice& ease = {},
                          Engine::Action finishedCallback = {}, bool clamp = true, bool unscaledTime = false);

// A renderer is recoloured through its own material.
Engine::Routine LerpGraphicColour(const Engine::Ref<Engine::Graphic>& graphic, Engine::Colour startColour,
                                  Engine::Colour endColour, float duration, const LmEase::Choice& ease = {},
                                  ColourCallback onValueChanged = {}, Engine::Action finishedCallback = {},
                                  bool clamp = true, bool unscaledTime = false);
Engine::Routine LerpSpriteColour(const Engine::Ref<Engine::SpriteRenderer>& sprite, Engine::Colour startColour,
                                 Engine::Colour endColour, float duration, const LmEase::Choice& ease = {},
                                 ColourCallback onValueChanged = {}, Engine::Action finishedCallback = {},
                                 bool clamp = true, bool unscaledTime = false);
Engine::Routine LerpMaterialColour(const std::shared_ptr<Engine::Material>& material, Engine::Colour startColour,
                                   Engine::Colour endColour, float duration, const LmEase::Choice& ease = {},
                                   ColourCallback onValueChanged = {}, Engine::Action finishedCallback = {},
                                   bool clamp = true, bool unscaledTime = false);
Engine::Routine LerpRendererColour(const Engine::Ref<Engine::WorldRenderer>& renderer, Engine::Colour startColour,
                                   Engine::Colour endColour, float duration, const LmEase::Choice& ease = {},
                                   ColourCallback onValueChanged = {}, Engine::Action finishedCallback = {},
                                   bool clamp = true, bool unscaledTime = false);

// Red, green and blue stay as they were when the routine was built.
Engine::Routine LerpAlpha(const Engine::Ref<Engine::Graphic>& graphic, float startAlpha, float endAlpha, float duration,
                          const LmEase::Choice& ease = {}, FloatCallback onValueChanged = {},
                          Engine::Action finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
Engine::Routine LerpAlpha(const std::shared_ptr<Engine::Material>& material, float startAlpha, float endAlpha,
                          float duration, const LmEase::Choice& ease = {}, FloatCallback onValueChanged = {},
                          Engine::Action finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
Engine::Routine LerpAlpha(const Engine::Ref<Engine::WorldRenderer>& renderer, float startAlpha, float endAlpha,
                          float duration, const LmEase::Choice& ease = {}, FloatCallback onValueChanged = {},
                          Engine::Action finishedCallback = {}, bool clamp = true, bool unscaledTime = false);
Engine::Routine LerpAlpha(const Engine::Ref<Engine::CanvasGroup>& canvasGroup, float startAlpha, float endAlpha,
                          float duration, const LmEase::Choice& ease = {}, FloatCallback onValueChanged = {},
                          Engine::Action finishedCallback = {}, bool clamp = true, bool unscaledTime = false);

} // namespace LmGameplay::CoroutineUtils
