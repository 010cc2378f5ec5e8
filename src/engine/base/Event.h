#pragma once

#include "engine/base/Ref.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace Engine {

/// A list of handlers, each identified by its owner and operation. Main thread only.
///
/// Raising calls a snapshot of the list in subscription order: a handler added during a raise waits for the next one,
/// and one removed during a raise still runs in it. A handler whose owner is gone never runs and is dropped, so an
/// owner need not unsubscribe when it is destroyed. An exception from a handler reaches the raiser.
template <class... Args>
class Event {
public:
    /// Subscribing twice gives two calls for each raise.
    template <class Owner, class Operation>
        requires std::is_member_function_pointer_v<Operation>
    void Subscribe(Owner* owner, Operation operation) {
        Add({owner, KeyOf(operation), [owner, operation](Args... args) { (owner->*operation)(args...); }});
    }

    /// A handler without a name, which lasts until its owner is gone or calls UnsubscribeAll.
    void Subscribe(const Tracked* owner, std::function<void(Args...)> handler) { Add({owner, {}, std::move(handler)}); }

    /// Removes the last such subscription, if there is one.
    template <class Operation>
    void Unsubscribe(const Tracked* owner, Operation operation) {
        const auto last = std::find_if(m_handlers.rbegin(), m_handlers.rend(), [&](const auto& handler) {
            return handler->owner.Get() == owner && handler->operation == KeyOf(operation);
        });
        if (last != m_handlers.rend()) {
            m_handlers.erase(std::next(last).base());
        }
    }

    void UnsubscribeAll(const Tracked* owner) {
        std::erase_if(m_handlers, [owner](const auto& handler) { return handler->owner.Get() == owner; });
    }

    bool HasSubscribers() const {
        return std::ranges::any_of(m_handlers, [](const auto& handler) { return bool(handler->owner); });
    }

    /// A handler may destroy the event itself.
    void Raise(Args... args) const {
        const auto snapshot = m_handlers;
        for (const auto& handler : snapshot) {
            if (handler->owner) {
                handler->call(args...);
            }
        }
    }

private:
    using OperationKey = std::array<std::byte, 2 * sizeof(void*)>;

    struct Handler {
        Ref<const Tracked> owner;
        OperationKey operation;
        std::function<void(Args...)> call;
    };

    template <class Operation>
    static OperationKey KeyOf(Operation operation) {
        static_assert(sizeof(Operation) <= sizeof(OperationKey));
        OperationKey key{};
        std::memcpy(key.data(), &operation, sizeof(Operation));
        return key;
    }

    void Add(Handler handler) {
        UnsubscribeAll(nullptr);
        m_handlers.push_back(std::make_shared<const Handler>(std::move(handler)));
    }

    std::vector<std::shared_ptr<const Handler>> m_handlers;
};

} // namespace Engine
