/*
 * Ties a name such as "Door.alpha" to an object and to one row of a table of properties, and moves
 * every value as a Vector4 whatever its real type. The constructor splits the name, finds the row,
 * checks that the object suits it and reads the keys with the row's reader; Get and Set then go
 * through the row's functions. Rows for a single axis are made from whole properties by AxisOf.
 * Offsets need memory between calls, which a Displacement component on the object provides.
 */
#include "engine/animation/AnimationTrack.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine {

/// One kind of thing that a track can drive. A property of one number has it in every part of the vector.
struct AnimatedProperty {
    std::string_view name;
    Keyframes::ValueReader read;
    // Asked once, when the track is built. The functions for size, colour and fill rely on it and
    // use the component without a test.
    bool (*suits)(const SceneObject&);
    Vector4 (*get)(SceneObject&);
    void (*set)(SceneObject&, Vector4);
};

namespace {

Vector2 PlaceOf(const SceneObject& object) {
    return object.GetRect() ? object.GetRect()->AnchoredPosition() : Vector2(object.GetTransform().LocalPosition());
}

void SetPlace(const SceneObject& object, Vector2 place) {
    if (RectTransform* rect = object.GetRect()) {
        rect->SetAnchoredPosition(place);
    } else {
        // A place has two numbers only, so the depth is carried over.
        object.GetTransform().SetLocalPosition({place, object.GetTransform().LocalPosition().z});
    }
}

/// Remembers where an object belongs while `offset` tracks move it. A move by anyone else gives it a new home.
class Displacement final : public Component {
public:
    Vector2 Offset() const { return PlaceOf(Object()) - Home(); }

    void SetOffset(Vector2 offset) {
        // Home compares the present place with the last one shown, so it has to be asked before
        // the object moves.
        m_home = Home();
        SetPlace(Object(), m_home + offset);
        // Read back instead of using the sum, because Home compares exactly: a rounded position
        // would look like a move by someone else.
        m_shown = PlaceOf(Object());
    }

private:
    // Works on each axis alone. With a home of 10 and an offset of 5 the object shows 15. While x
    // is still 15 its home is 10; once someone sets it to 40, the home is 40 and the offset 0.
    Vector2 Home() const {
        const Vector2 place = PlaceOf(Object());
        return {place.x == m_shown.x ? m_home.x : place.x, place.y == m_shown.y ? m_home.y : place.y};
    }

    // Zeros suit a new component wherever the object is: at 7 the place differs from `m_shown` and
    // becomes the home, and at 0 the home is 0 either way.
    Vector2 m_home{0};
    Vector2 m_shown{0};
};

template <class T>
T& Ensure(SceneObject& object) {
    // The getters use this too, so merely reading `offset` or `alpha` can add a component to the
    // object.
    const Ref<T> component = object.GetComponent<T>();
    return component ? *component : *object.AddComponent<T>();
}

template <class T>
T Parsed(const Node& node) {
    T value{};
    ReadValue(node, Scope(), value);
    return value;
}

Vector4 Widened(Vector2 pair) {
    return {pair, 0, 0};
}

Vector4 ReadPair(const Node& node) {
    return Widened(Parsed<Vector2>(node));
}

Vector4 ReadScale(const Node& node) {
    // One number scales all axes, while a pair such as [2, 3] becomes (2, 3, 1) and leaves the
    // depth unscaled.
    return node.IsScalar() ? Keyframes::ReadNumber(node) : Vector4(Parsed<Vector2>(node), 1, 0);
}

bool Any(const SceneObject&) {
    return true;
}

template <class T>
bool Has(const SceneObject& object) {
    return bool(object.GetComponent<T>());
}

constexpr AnimatedProperty AT{"at", ReadPair, Any, [](SceneObject& o) { return Widened(PlaceOf(o)); },
                              [](SceneObject& o, Vector4 value) { SetPlace(o, value); }};

constexpr AnimatedProperty SIZE{"size", ReadPair, Has<RectTransform>,
                                [](SceneObject& o) { return Widened(o.GetRect()->SizeDelta()); },
                                [](SceneObject& o, Vector4 value) { o.GetRect()->SetSizeDelta(value); }};

constexpr AnimatedProperty SCALE{"scale", ReadScale, Any,
                                 [](SceneObject& o) { return Vector4(o.GetTransform().LocalScale(), 0); },
                                 [](SceneObject& o, Vector4 value) { o.GetTransform().SetLocalScale(value); }};

constexpr AnimatedProperty OFFSET{"offset", ReadPair, Any,
                                  [](SceneObject& o) { return Widened(Ensure<Displacement>(o).Offset()); },
                                  [](SceneObject& o, Vector4 value) { Ensure<Displacement>(o).SetOffset(value); }};

// The remainder brings the angle between -180 and 180: 350 reads as -10, so a blend from there to
// 0 turns by 10 degrees and not by 350.
constexpr AnimatedProperty ROTATION{
    "rotation", Keyframes::ReadNumber, Any,
    [](SceneObject& o) { return Vector4(std::remainder(o.GetTransform().LocalEulerAngles().z, 360.0f)); },
    [](SceneObject& o, Vector4 value) {
        // Any turn about x or y is reset to 0.
        o.GetTransform().SetLocalEulerAngles({0, 0, value.x});
    }};

constexpr AnimatedProperty ALPHA{"alpha", Keyframes::ReadNumber, Any,
                                 [](SceneObject& o) { return Vector4(Ensure<CanvasGroup>(o).Alpha()); },
                                 [](SceneObject& o, Vector4 value) { Ensure<CanvasGroup>(o).SetAlpha(value.x); }};

constexpr AnimatedProperty COLOUR{"colour", [](const Node& node) { return Parsed<Colour>(node).ToVector(); },
                                  Has<Graphic>,
                                  [](SceneObject& o) { return o.GetComponent<Graphic>()->GetColour().ToVector(); },
                                  [](SceneObject& o, Vector4 value) {
                                      // Keys are blended without a clamp, so an ease that
                                      // overshoots can leave the range from 0 to 1.
                                      value = glm::clamp(value, 0.0f, 1.0f);
                                      o.GetComponent<Graphic>()->SetColour({value.r, value.g, value.b, value.a});
                                  }};

constexpr AnimatedProperty FILL{"fill", Keyframes::ReadNumber, Has<Image>,
                                [](SceneObject& o) { return Vector4(o.GetComponent<Image>()->FillAmount()); },
                                [](SceneObject& o, Vector4 value) { o.GetComponent<Image>()->SetFillAmount(value.x); }};

constexpr AnimatedProperty ACTIVE{"active", [](const Node& node) { return Vector4(Parsed<bool>(node) ? 1 : 0); }, Any,
                                  [](SceneObject& o) { return Vector4(o.IsActiveSelf() ? 1 : 0); },
                                  [](SceneObject& o, Vector4 value) {
                                      // Any value above 0 means active, and SetActive is called
                                      // only when the object's own flag would change.
                                      if (o.IsActiveSelf() != (value.x > 0)) {
                                          o.SetActive(value.x > 0);
                                      }
                                  }};

// The whole property is a template argument, so the lambdas capture nothing and can be stored as
// plain function pointers.
template <const AnimatedProperty& WHOLE, int AXIS>
constexpr AnimatedProperty AxisOf(std::string_view name) {
    return {name, Keyframes::ReadNumber, WHOLE.suits, [](SceneObject& o) { return Vector4(WHOLE.get(o)[AXIS]); },
            [](SceneObject& o, Vector4 value) {
                // The whole value is read afresh at each call, so an "x" and a "y" track on one
                // object keep what the other has set.
                Vector4 whole = WHOLE.get(o);
                whole[AXIS] = value.x;
                WHOLE.set(o, whole);
            }};
}

constexpr std::array PROPERTIES = {AT,
                                   AxisOf<AT, 0>("x"),
                                   AxisOf<AT, 1>("y"),
                                   OFFSET,
                                   SIZE,
                                   AxisOf<SIZE, 0>("width"),
                                   AxisOf<SIZE, 1>("height"),
                                   SCALE,
                                   AxisOf<SCALE, 0>("scaleX"),
                                   AxisOf<SCALE, 1>("scaleY"),
                                   ROTATION,
                                   ALPHA,
                                   COLOUR,
                                   FILL,
                                   ACTIVE};

} // namespace

AnimationTrack::AnimationTrack(const Node& member, const Scope& scope) {
    const std::string& key = member.Key();
    // The last dot divides the key: "Panel.Door.x" means property "x" of "Panel.Door". Without a
    // dot, `dot + 1` wraps round to 0, so the whole key is the property and the object is the
    // scope's origin.
    const std::size_t dot = key.rfind('.');
    const std::string name = key.substr(dot + 1);
    m_object = dot == std::string::npos ? scope.origin : &scope.FindObject(member.WithText(key.substr(0, dot)));

    const auto* property = std::ranges::find(PROPERTIES, name, &AnimatedProperty::name);
    if (property == PROPERTIES.end() || !property->suits(*m_object)) {
        member.Fail("\"" + m_object->Name() + "\" has no property \"" + name + "\" to animate");
    }
    m_property = property;
    m_keys = Keyframes::Read(member, property->read);
    // Blending from 0 to 1 would pass 0 at once and switch the object on long before its key.
    // Blends reads `m_property`, which must be set by now.
    if (!Blends()) {
        m_keys.MakeStepped();
    }
}

Vector4 AnimationTrack::Get() const {
    return m_object ? m_property->get(*m_object) : Vector4(0);
}

void AnimationTrack::Set(Vector4 value) const {
    if (m_object) {
        m_property->set(*m_object, value);
    }
}

bool AnimationTrack::Blends() const {
    // Compared by name because the table holds copies, so `m_property` does not point at ACTIVE
    // itself.
    return m_property->name != ACTIVE.name;
}

} // namespace Engine
