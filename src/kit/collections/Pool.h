#pragma once

#include "engine/scene/Template.h"

#include <deque>

namespace LmGameplay {

/// Copies of a template that are used again and again, first in, first out. Each is known by the `Element` on its root.
/// The scene owns them: one that is destroyed while it waits is passed over.
template <std::derived_from<Engine::Component> Element>
class Pool {
public:
    using Parent = Engine::Ref<Engine::SceneObject>;

    /// With `dynamicSize` a pool that has run out makes further copies. Idle ones are kept under `defaultParent`.
    Pool(bool dynamicSize, Engine::Asset<Engine::Template> model, int initialSize, Parent defaultParent)
        : m_model(std::move(model)), m_dynamicSize(dynamicSize), m_defaultParent(std::move(defaultParent)) {
        for (int i = 0; i < initialSize; ++i) {
            ReturnElement(MakeCopy());
        }
    }

    /// The next copy, switched on. Empty when the pool has run out, or when that copy is not a T, which drops it.
    template <class T = Element>
    Engine::Ref<T> GetElement(const Parent& newParent = nullptr, bool worldPositionStays = true) {
        const Engine::Ref<T> element = TakeNext().template As<T>();
        if (element) {
            element->Object().SetParent(newParent ? newParent : m_defaultParent, worldPositionStays);
            element->Object().SetActive(true);
        }
        return element;
    }

    void ReturnElement(const Engine::Ref<Element>& element) {
        if (element) {
            element->Object().SetParent(m_defaultParent, true);
            m_elements.push_back(element);
            element->Object().SetActive(false);
        }
    }

    /// Destroys the idle elements as components. Their objects stay.
    void Clear() {
        for (const Engine::Ref<Element>& element : std::exchange(m_elements, {})) {
            if (element) {
                element->Destroy();
            }
        }
    }

private:
    Engine::Ref<Element> MakeCopy() const { return m_model->template Instantiate<Element>(m_defaultParent); }

    Engine::Ref<Element> TakeNext() {
        while (!m_elements.empty()) {
            Engine::Ref<Element> element = std::move(m_elements.front());
            m_elements.pop_front();
            if (element) {
                return element;
            }
        }
        return m_dynamicSize ? MakeCopy() : nullptr;
    }

    std::deque<Engine::Ref<Element>> m_elements;
    Engine::Asset<Engine::Template> m_model;
    bool m_dynamicSize;
    Parent m_defaultParent;
};

} // namespace LmGameplay
