/*
 * Checks how an event treats duplicate, removed and destroyed listeners, and changes made while it
 * is being raised.
 */
#include "engine/core/Event.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

struct Counter : Component {
    void Add(int amount) { total += amount; }
    void Reset() { total = 0; }

    int total = 0;
};

using EventTest = EngineTest;

TEST_F(EventTest, AllowsDuplicatesRemovesByIdentityAndForgetsDestroyedOwners) {
    const auto counter = Spawn<Counter>();
    Event<int> event;
    event.Add(counter, &Counter::Reset);
    event.Add(counter, &Counter::Add);
    event.Add(counter, &Counter::Add);
    counter->Owner().SetActive(false);
    event.Invoke(2);
    // Reset, then 2 added twice; an inactive owner still listens.
    EXPECT_EQ(counter->total, 4);

    event.Remove(counter, &Counter::Add);
    event.Invoke(3);
    // Remove takes out only one of the two duplicates.
    EXPECT_EQ(counter->total, 3);

    DestroyImmediate(counter);
    event.Invoke(1);
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(EventTest, IsSafeToChangeWhileRaised) {
    const auto removed = Spawn<Counter>();
    const auto added = Spawn<Counter>();
    Event<int> event;
    event.Add([&](int) {
        event.RemoveAll(removed);
        event.Add(added, &Counter::Add);
    });
    event.Add(removed, &Counter::Add);
    event.Invoke(1);
    event.Invoke(10);
    EXPECT_EQ(removed->total, 0);
    // A listener added during a raise waits for the next one: 10, not 11 or 20.
    EXPECT_EQ(added->total, 10);
}

}  // namespace
}  // namespace Zelmor
