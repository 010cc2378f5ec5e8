#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

namespace Engine {

template <class T>
class Ref;

/// Base of everything that a Ref can point at or that can own an event handler: scene objects, components, services.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    /// False once destroyed. The memory of a scene object or component stays valid until the frame is over.
    bool IsAlive() const { return *m_alive; }

protected:
    /// Turns every Ref to this object false ahead of its destructor.
    void Expire() { *m_alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowDeadReference(const std::type_info& reference);

/// A handle that does not own its target. It tests false when empty and once the target is destroyed; using it then
/// throws std::logic_error. T may be incomplete wherever a Ref is only stored, copied or tested. Main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*> Ref(U* target)
            : m_target(target), m_alive(target ? static_cast<const Tracked*>(target)->m_alive : nullptr) {}

        template <class U>
            requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
                : m_target(other.Get()), m_alive(other ? other.m_alive : nullptr) {}

            explicit operator bool() const {
                return m_alive && *m_alive;
            }

            /// The target, or null.
            T* Get() const {
                return *this ? m_target : nullptr;
            }

            T* operator->() const {
                return &**this;
            }
            T& operator*() const {
                if (!*this) {
                    ThrowDeadReference(typeid(Ref));
                }
                return *m_target;
            }

            /// The target as a U; empty when it is not one.
            template <class U>
            Ref<U> As() const {
                return dynamic_cast<U*>(Get());
            }

            /// Dead handles equal each other and null.
            friend bool operator==(const Ref& a, const Ref& b) {
                return a.Get() == b.Get();
            }

        private:
            template <class U>
            friend class Ref;

            T* m_target = nullptr;
            std::shared_ptr<const bool> m_alive;
};

template <class T>
Ref(T*) -> Ref<T>;

using Action = std::function<void()>;

/// A callback that is safe to hand to something that outlives `owner`: once the owner is gone it does nothing.
/// `call` is an operation of the owner, or any callable (which may then capture the owner).
template <class Owner, class Call>
auto Bind(Owner* owner, Call call) {
    return [target = Ref<Owner>(owner), call = std::move(call)](auto&&... args) {
        if (!target) {
            return;
        }
        if constexpr (std::is_member_function_pointer_v<Call>) {
            (target.Get()->*call)(std::forward<decltype(args)>(args)...);
        } else {
            call(std::forward<decltype(args)>(args)...);
        }
    };
}

/// Calls `callback` when it is set.
template <class... Parameters, class... Args>
void CallIfSet(const std::function<void(Parameters...)>& callback, Args&&... args) {
    if (callback) {
        callback(std::forward<Args>(args)...);
    }
}

/// Empties `callback` and then calls what it held, so that the call may set a new one.
template <class... Parameters, class... Args>
void CallOnce(std::function<void(Parameters...)>& callback, Args&&... args) {
    CallIfSet(std::exchange(callback, nullptr), std::forward<Args>(args)...);
}

} // namespace Engine
