/*
 * Reads keys from data and interpolates between the two that surround a given time. Evaluate uses
 * a binary search, so keys must be in order of time: Read rejects others and Linear swaps its two.
 * AnimationCurve spreads its one number over a whole vector and reads back x.
 */
#include "engine/animation/AnimationCurve.h"

namespace Engine {

Keyframes Keyframes::Read(const Node& node, ValueReader readValue) {
    // [1, 2] is one constant, as its first item is no list, while [[0, 1], [2, 5]] holds two keys.
    // An empty list gives no keys.
    if (node.IsScalar() || (!node.Items().empty() && !node.Items().front().IsList())) {
        return Keyframes({{.value = readValue(node)}});
    }
    std::vector<Key> keys;
    for (const Node& item : node.Items()) {
        const std::span<const Node> parts = item.Items();
        if (parts.size() != 2 && parts.size() != 3) {
            item.Fail("a key is [time, value] or [time, value, ease]");
        }
        Key key{ReadNumber(parts[0]).x, readValue(parts[1])};
        if (parts.size() == 3) {
            ReadValue(parts[2], Scope(), key.ease);
        }
        if (!keys.empty() && key.time < keys.back().time) {
            item.Fail("this key is earlier than the one before");
        }
        keys.push_back(key);
    }
    return Keyframes(std::move(keys));
}

Vector4 Keyframes::ReadNumber(const Node& node) {
    float number = 0;
    ReadValue(node, Scope(), number);
    return Vector4(number);
}

void Keyframes::MakeStepped() {
    for (Key& key : m_keys) {
        key.ease = Ease::Step();
    }
}

Vector4 Keyframes::Evaluate(float time) const {
    if (m_keys.empty()) {
        return Vector4(0);
    }
    // Finds the first key after `time`. Of several keys at the same time the last one therefore
    // wins, which makes a jump.
    const auto to = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (to == m_keys.begin()) {
        return to->value;
    }
    const Key& from = *std::prev(to);
    if (to == m_keys.end()) {
        return from.value;
    }
    // Here from.time <= time < to->time, so the span is not zero. Between keys at 0 and 2, time
    // 0.5 hands 0.25 to the ease.
    return LerpUnclamped(from.value, to->value, to->ease(InverseLerp(from.time, to->time, time)));
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    std::vector<Keyframes::Key> keys{{startTime, Vector4(startValue)}, {endTime, Vector4(endValue)}};
    if (endTime < startTime) {
        std::swap(keys[0], keys[1]);
    }
    AnimationCurve curve;
    curve.m_keys = Keyframes(std::move(keys));
    return curve;
}

void ReadValue(const Node& node, const Scope&, AnimationCurve& curve) {
    curve.m_keys = Keyframes::Read(node, &Keyframes::ReadNumber);
}

} // namespace Engine
