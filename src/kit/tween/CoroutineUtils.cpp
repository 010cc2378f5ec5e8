/*
 * Runs timed changes of positions, rotations, scales, colours and plain values as coroutines, one
 * step per frame. Most public functions pack their arguments into a Timing and a Writer and hand
 * both to Tween; rotations have loops of their own, and the delays wait and then call back. A
 * Writer reports whether its target still exists, and a false answer ends the tween without the
 * finished callback. The coroutines take their parameters by value, because they go on after the
 * caller has returned; functions that take references just build a coroutine and must not await
 * anything themselves.
 */
#include "kit/tween/CoroutineUtils.h"

#include "engine/runtime/Time.h"
#include "kit/maths/MathHelper.h"

namespace LmGameplay::CoroutineUtils {

using namespace Engine;

namespace {

struct Timing {
    float duration;
    LmEase::EaseFunction ease;
    bool clamp;
    bool unscaledTime;

    float Step() const { return unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime(); }

    // With clamp the result is held to 0..1 after easing, which also cuts off eases that
    // overshoot: a share of 1.1 becomes 1. Without it the share may leave that range, and the
    // value then runs past its ends.
    float ShareAt(float progress) const {
        float share = ease(progress);
        if (std::isnan(share)) {
            // The circular eases have no value past their ends.
            share = ease(Clamp01(progress));
        }
        return clamp ? Clamp01(share) : share;
    }
};

/// Stores a value in a tween's target. False when the target is gone.
template <class Value>
using Writer = std::function<bool(Value)>;

template <class Target, class Owner, class Value>
Writer<std::remove_cvref_t<Value>> WriterOf(const Ref<Target>& target, void (Owner::*set)(Value)) {
    // The target is tested at each write, since it can be destroyed between two frames.
    return [target, set](Value value) {
        if (target) {
            (target.Get()->*set)(value);
        }
        return bool(target);
    };
}

Writer<Colour> WriterOf(const std::shared_ptr<Material>& material) {
    // Holds the material weakly, so a running tween does not keep it alive. An empty pointer acts
    // like a material that is gone.
    return [target = std::weak_ptr(material)](Colour colour) {
        const std::shared_ptr<Material> alive = target.lock();
        if (alive) {
            alive->colour = colour;
        }
        return bool(alive);
    };
}

/// For the tweens whose only target is their callback.
template <class Value>
Writer<Value> WriterOf(std::function<void(Value)> callback) {
    // Reports true after each call, so no missing target cuts such a tween short. The callback
    // must be set, as calling an empty std::function throws.
    return [callback = std::move(callback)](Value value) {
        callback(value);
        return true;
    };
}

// The colour is the one read when the tween was built, and its red, green and blue are written
// back with each alpha. A change made to them elsewhere during the fade is therefore overwritten.
Writer<float> AlphaWriter(Colour colour, Writer<Colour> write) {
    return [colour, write = std::move(write)](float alpha) { return write(colour.WithAlpha(alpha)); };
}

// LAST_STEP leaves the value that the final step produced; EXACT writes the end value once more.
// The two can differ when an unclamped tween steps past its duration.
enum class Ending { LAST_STEP, EXACT };

/// The step that reaches the duration exactly is followed by one more.
template <class Value>
Routine Tween(Writer<Value> write, Value start, Value end, Timing timing, std::function<void(Value)> onValueChanged,
              Action finishedCallback, Ending ending = Ending::LAST_STEP) {
    // A duration of 0 would divide by zero below. Instead, one step of 1 takes progress straight
    // to 1 and also ends the loop, so the value is still written once.
    const bool isInstant = timing.duration == 0;
    for (float elapsed = 0; elapsed <= timing.duration;) {
        // Time is added before the value is worked out, so the first write is already one step in.
        // With duration 1 and steps of 0.4, progress is 0.4, 0.8 and 1.2; clamp turns the last
        // into 1, while a linear unclamped tween goes 1.2 of the way.
        elapsed += isInstant ? 1 : timing.Step();
        const float progress = isInstant ? 1 : elapsed / timing.duration;
        const float share = timing.ShareAt(timing.clamp ? Clamp01(progress) : progress);
        // Taking the end value itself avoids rounding errors from the interpolation.
        const Value value = share == 1 ? end : LerpUnclamped(start, end, share);
        if (!write(value)) {
            co_return;
        }
        CallIfSet(onValueChanged, value);
        // The wait also follows the last step, so the finished callback comes a frame after it.
        co_await NextFrame();
    }
    // For EXACT this write also tells whether the target outlived the last wait; if not, the
    // finished callback is withheld. A negative duration skips the loop and arrives here directly.
    if (ending == Ending::LAST_STEP || write(end)) {
        CallIfSet(finishedCallback);
    }
}

Routine RotateToInternal(bool isLocal, Ref<Transform> transform, Vector3 targetRot, Timing timing,
                         VectorCallback onValueChanged, Action finishedCallback) {
    if (!transform) {
        co_return;
    }
    const Writer<Quaternion> write =
        WriterOf(transform, isLocal ? &Transform::SetLocalRotation : &Transform::SetRotation);
    const Quaternion start = isLocal ? transform->LocalRotation() : transform->Rotation();
    const Quaternion end = FromEuler(targetRot);
    // A duration of 0 never enters the loop, which keeps the division defined, and goes straight
    // to the end rotation. Reaching the duration exactly ends this loop, unlike the one in Tween:
    // duration 1 with steps of 0.5 gives two steps, at 0.5 and 1.
    for (float time = 0; time < timing.duration;) {
        time += timing.Step();
        const Quaternion rotation = MathHelper::BlendRotations(start, end, timing.ShareAt(time / timing.duration));
        if (!write(rotation)) {
            co_return;
        }
        CallIfSet(onValueChanged, ToEuler(rotation));
        co_await NextFrame();
    }
    if (write(end)) {
        CallIfSet(finishedCallback);
    }
}

Routine RotateInternal(Ref<Transform> transform, Vector3 targetRot, float rotationSpeed, Timing timing,
                       VectorCallback onValueChanged, Action finishedCallback) {
    const Quaternion from = transform ? transform->Rotation() : Quaternion();
    const Quaternion to = FromEuler(targetRot);
    // The speed is the part of the turn covered per second, whatever the angle. At speed 2 with
    // steps of 0.25 s, t is 0, then 0.5, and reaches 1 after the second wait. The step is added
    // after the wait, so it belongs to the new frame, and the transform is tested again before
    // use. With a speed of 0, t stays at 0 and the routine lasts until the transform is gone.
    for (float t = 0; t < 1 && transform; t += timing.Step() * rotationSpeed) {
        // slerp takes the shorter way round, so a target three quarters of a turn ahead is reached
        // by a quarter turn back.
        transform->SetRotation(glm::slerp(from, to, timing.ShareAt(t)));
        CallIfSet(onValueChanged, transform->EulerAngles());
        co_await NextFrame();
    }
    if (transform) {
        transform->SetRotation(to);
        CallIfSet(finishedCallback);
    }
}

Routine CallAfter(Wait wait, Action finishedCallback) {
    co_await wait;
    // Called without a test, so the delays need a callback that is set.
    finishedCallback();
}

} // namespace

Routine Delay(float delayInSeconds, Action finishedCallback) {
    return CallAfter(Seconds(delayInSeconds), std::move(finishedCallback));
}

Routine DelayRealtime(float delayInSeconds, Action finishedCallback) {
    return CallAfter(RealSeconds(delayInSeconds), std::move(finishedCallback));
}

Routine WaitFrames(int frames, Action finishedCallback) {
    // A count of 0 or less waits for nothing, and the callback follows at once.
    for (int waited = 0; waited < frames; ++waited) {
        co_await NextFrame();
    }
    finishedCallback();
}

Routine WaitForEndOfFrame(Action finishedCallback) {
    return CallAfter(EndOfFrame(), std::move(finishedCallback));
}

Routine MoveTo(const Ref<Transform>& transform, Vector3 origin, Vector3 target, float duration,
               const LmEase::Choice& ease, VectorCallback onValueChanged, Action finishedCallback, bool clamp,
               bool unscaledTime) {
    // Motion begins at the given origin, wherever the transform stands. The extra write of EXACT
    // brings an unclamped overshoot back to the target.
    return Tween(WriterOf(transform, &Transform::SetPosition), origin, target,
                 {duration, ease.function, clamp, unscaledTime}, std::move(onValueChanged), std::move(finishedCallback),
                 Ending::EXACT);
}

Routine MoveToLocal(const Ref<Transform>& transform, Vector3 origin, Vector3 target, float duration,
                    const LmEase::Choice& ease, VectorCallback onValueChanged, Action finishedCallback, bool clamp,
                    bool unscaledTime) {
    return Tween(WriterOf(transform, &Transform::SetLocalPosition), origin, target,
                 {duration, ease.function, clamp, unscaledTime}, std::move(onValueChanged), std::move(finishedCallback),
                 Ending::EXACT);
}

Routine ScaleTo(const Ref<Transform>& transform, Vector3 startScale, Vector3 endScale, float duration,
                const LmEase::Choice& ease, VectorCallback onValueChanged, Action finishedCallback, bool clamp,
                bool unscaledTime) {
    return Tween(WriterOf(transform, &Transform::SetLocalScale), startScale, endScale,
                 {duration, ease.function, clamp, unscaledTime}, std::move(onValueChanged), std::move(finishedCallback),
                 Ending::EXACT);
}

Routine RotateTo(const Ref<Transform>& transform, Vector3 targetRot, float duration, const LmEase::Choice& ease,
                 VectorCallback onValueChanged, Action finishedCallback, bool clamp, bool unscaledTime) {
    // No start is passed: the turn begins from the rotation that the transform has when the
    // routine starts.
    return RotateToInternal(false, transform, targetRot, {duration, ease.function, clamp, unscaledTime},
                            std::move(onValueChanged), std::move(finishedCallback));
}

Routine RotateToLocal(const Ref<Transform>& transform, Vector3 targetRot, float duration, const LmEase::Choice& ease,
                      VectorCallback onValueChanged, Action finishedCallback, bool clamp, bool unscaledTime) {
    return RotateToInternal(true, transform, targetRot, {duration, ease.function, clamp, unscaledTime},
                            std::move(onValueChanged), std::move(finishedCallback));
}

Routine Rotate(const Ref<Transform>& transform, Vector3 targetRot, float rotationSpeed, const LmEase::Choice& ease,
               VectorCallback onValueChanged, Action finishedCallback, bool unscaledTime) {
    // Clamp is fixed to true. The duration of 1 has no effect, because RotateInternal paces itself
    // by the speed and never reads it.
    return RotateInternal(transform, targetRot, rotationSpeed, {1, ease.function, true, unscaledTime},
                          std::move(onValueChanged), std::move(finishedCallback));
}

Routine LerpFloat(float startValue, float endValue, float duration, FloatCallback valueChangedCallback,
                  Action finishedCallback, const LmEase::Choice& ease, bool clamp, bool unscaledTime) {
    // The callback is the writer here, so the separate value callback stays empty; passing it as
    // both would run it twice per step.
    return Tween(WriterOf(std::move(valueChangedCallback)), startValue, endValue,
                 {duration, ease.function, clamp, unscaledTime}, {}, std::move(finishedCallback));
}

Routine LerpVector(Vector3 startValue, Vector3 endValue, float duration, VectorCallback valueChangedCallback,
                   const LmEase::Choice& ease, Action finishedCallback, bool clamp, bool unscaledTime) {
    return Tween(WriterOf(std::move(valueChangedCallback)), startValue, endValue,
                 {duration, ease.function, clamp, unscaledTime}, {}, std::move(finishedCallback));
}

Routine LerpColour(Colour startColour, Colour endColour, float duration, ColourCallback valueChangedCallback,
                   const LmEase::Choice& ease, Action finishedCallback, bool clamp, bool unscaledTime) {
    return Tween(WriterOf(std::move(valueChangedCallback)), startColour, endColour,
                 {duration, ease.function, clamp, unscaledTime}, {}, std::move(finishedCallback));
}

Routine LerpAlpha(Colour color, float startAlpha, float endAlpha, float duration, ColourCallback valueChangedCallback,
                  const LmEase::Choice& ease, Action finishedCallback, bool clamp, bool unscaledTime) {
    // Both ends share their red, green and blue, so just the alpha changes on the way.
    return LerpColour(color.WithAlpha(startAlpha), color.WithAlpha(endAlpha), duration, std::move(valueChangedCallback),
                      ease, std::move(finishedCallback), clamp, unscaledTime);
}

Routine LerpGraphicColour(const Ref<Graphic>& graphic, Colour startColour, Colour endColour, float duration,
                          const LmEase::Choice& ease, ColourCallback onValueChanged, Action finishedCallback,
                          bool clamp, bool unscaledTime) {
    return Tween(WriterOf(graphic, &Graphic::SetColour), startColour, endColour,
                 {duration, ease.function, clamp, unscaledTime}, std::move(onValueChanged),
                 std::move(finishedCallback));
}

Routine LerpSpriteColour(const Ref<SpriteRenderer>& sprite, Colour startColour, Colour endColour, float duration,
                         const LmEase::Choice& ease, ColourCallback onValueChanged, Action finishedCallback, bool clamp,
                         bool unscaledTime) {
    return Tween(WriterOf(sprite, &SpriteRenderer::SetColour), startColour, endColour,
                 {duration, ease.function, clamp, unscaledTime}, std::move(onValueChanged),
                 std::move(finishedCallback));
}

Routine LerpMaterialColour(const std::shared_ptr<Material>& material, Colour startColour, Colour endColour,
                           float duration, const LmEase::Choice& ease, ColourCallback onValueChanged,
                           Action finishedCallback, bool clamp, bool unscaledTime) {
    return Tween(WriterOf(material), startColour, endColour, {duration, ease.function, clamp, unscaledTime},
                 std::move(onValueChanged), std::move(finishedCallback));
}

Routine LerpRendererColour(const Ref<WorldRenderer>& renderer, Colour startColour, Colour endColour, float duration,
                           const LmEase::Choice& ease, ColourCallback onValueChanged, Action finishedCallback,
                           bool clamp, bool unscaledTime) {
    // The material is fetched once, here, and the tween then follows that material rather than the
    // renderer. A missing renderer gives an empty pointer, and the first write ends the tween.
    return LerpMaterialColour(renderer ? renderer->OwnMaterial() : nullptr, startColour, endColour, duration, ease,
                              std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

Routine LerpAlpha(const Ref<Graphic>& graphic, float startAlpha, float endAlpha, float duration,
                  const LmEase::Choice& ease, FloatCallback onValueChanged, Action finishedCallback, bool clamp,
                  bool unscaledTime) {
    // Without a graphic the default colour merely fills the argument, as the first write then
    // stops the tween.
    const Colour colour = graphic ? graphic->GetColour() : Colour();
    return Tween(AlphaWriter(colour, WriterOf(graphic, &Graphic::SetColour)), startAlpha, endAlpha,
                 {duration, ease.function, clamp, unscaledTime}, std::move(onValueChanged),
                 std::move(finishedCallback));
}

Routine LerpAlpha(const std::shared_ptr<Material>& material, float startAlpha, float endAlpha, float duration,
                  const LmEase::Choice& ease, FloatCallback onValueChanged, Action finishedCallback, bool clamp,
                  bool unscaledTime) {
    const Colour colour = material ? material->colour : Colour();
    return Tween(AlphaWriter(colour, WriterOf(material)), startAlpha, endAlpha,
                 {duration, ease.function, clamp, unscaledTime}, std::move(onValueChanged),
                 std::move(finishedCallback));
}

Routine LerpAlpha(const Ref<WorldRenderer>& renderer, float startAlpha, float endAlpha, float duration,
                  const LmEase::Choice& ease, FloatCallback onValueChanged, Action finishedCallback, bool clamp,
                  bool unscaledTime) {
    const Colour colour = renderer ? renderer->OwnMaterial()->colour : Colour();
    const auto write = [renderer](Colour faded) {
        if (renderer) {
            // Asks the renderer for its material at each step, whereas LerpRendererColour stays
            // with the one it got at the start.
            renderer->OwnMaterial()->colour = faded;
        }
        return bool(renderer);
    };
    return Tween(AlphaWriter(colour, write), startAlpha, endAlpha, {duration, ease.function, clamp, unscaledTime},
                 std::move(onValueChanged), std::move(finishedCallback));
}

Routine LerpAlpha(const Ref<CanvasGroup>& canvasGroup, float startAlpha, float endAlpha, float duration,
                  const LmEase::Choice& ease, FloatCallback onValueChanged, Action finishedCallback, bool clamp,
                  bool unscaledTime) {
    // The alpha is set on the group directly, so no colour has to be carried along as in the other
    // fades.
    return Tween(WriterOf(canvasGroup, &CanvasGroup::SetAlpha), startAlpha, endAlpha,
                 {duration, ease.function, clamp, unscaledTime}, std::move(onValueChanged),
                 std::move(finishedCallback));
}

} // namespace LmGameplay::CoroutineUtils
