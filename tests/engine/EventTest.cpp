/*
 * Checks how events pick and call their handlers, and how handles and bound callbacks behave once
 * their target is destroyed. Listeners record the values they hear in order, so a test can tell
 * who was called, how often and in what sequence.
 */
#include "engine/base/Event.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

struct Listener : Engine::Tracked {
    void Hear(int value) { heard.push_back(value); }
    void HearTwice(int value) { heard.push_back(2 * value); }

    std::vector<int> heard;
};

TEST(Event, AHandlerIsIdentifiedByItsOwnerAndOperation) {
    Engine::Event<int> event;
    Listener first;
    Listener second;
    event.Subscribe(&first, &Listener::Hear);
    event.Subscribe(&first, &Listener::HearTwice);
    // A repeated subscription counts as a second one. Unsubscribing once takes away the later of
    // the two, which is why 3 is still heard before 6.
    event.Subscribe(&first, &Listener::Hear);
    event.Subscribe(&second, &Listener::Hear);

    event.Unsubscribe(&first, &Listener::Hear);
    // This pair was not subscribed, so nothing changes.
    event.Unsubscribe(&second, &Listener::HearTwice);
    event.Raise(3);

    EXPECT_THAT(first.heard, ElementsAre(3, 6));
    EXPECT_THAT(second.heard, ElementsAre(3));
}

TEST(Event, ARaiseCallsItsSnapshotButNoOwnerThatHasGone) {
    Engine::Event<int> event;
    Listener meddler;
    Listener removed;
    Listener added;
    auto destroyed = std::make_unique<Listener>();
    // The first raise still reaches the removed listener but not the added one; the second does
    // the reverse. The destroyed owner is skipped although its handler was subscribed when the
    // raise began.
    event.Subscribe(&meddler, [&](int) {
        event.Unsubscribe(&removed, &Listener::Hear);
        event.Subscribe(&added, &Listener::Hear);
        event.UnsubscribeAll(&meddler);
        destroyed.reset();
    });
    event.Subscribe(&removed, &Listener::Hear);
    event.Subscribe(destroyed.get(), [](int) { ADD_FAILURE() << "The owner has gone"; });

    event.Raise(1);
    event.Raise(2);

    EXPECT_THAT(removed.heard, ElementsAre(1));
    EXPECT_THAT(added.heard, ElementsAre(2));
}

TEST(Ref, TurnsFalseAndThrowsOnceItsTargetHasGone) {
    auto listener = std::make_unique<Listener>();
    const Engine::Ref handle(listener.get());
    const std::function<void(int)> callback = Engine::Bind(listener.get(), &Listener::Hear);
    callback(1);
    EXPECT_THAT(handle->heard, ElementsAre(1));

    listener.reset();

    // A bound callback does nothing once its target has gone, whereas using the handle throws.
    callback(2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle, nullptr);
    EXPECT_THROW(handle->Hear(3), std::logic_error);
}

} // namespace
