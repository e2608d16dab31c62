/*
 * Checks two kinds of event channel: ITXGameEvent calls its listeners last to first, TXGameEventT
 * calls them first to last. Listeners append their name and the raised value to `heard`, so one
 * string shows who was called and in which order. Switching a listener's object on or off
 * registers or removes it.
 */
#include "content/Listen.h"
#include "engine/scene/Resources.h"
#include "framework/events/ITXGameEvent.h"
#include "framework/events/TXGameEventT.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

class ChannelTest : public EngineTest {
protected:
    /// A listener that notes its name when it hears the channel, then does `also`.
    Ref<SceneObject> AddListener(
        const std::string& name, const Action& also = [] {}) {
        auto host = SceneObject::Create(name);
        Listen(host, channel).Add([this, name, also](int value) {
            heard += name + std::to_string(value);
            also();
        });
        return host;
    }

    Ref<ITXGameEvent<int>> channel = Resources::Create<ITXGameEvent<int>>("Channel");
    std::string heard;
};

TEST_F(ChannelTest, CallsEnabledListenersLastFirst) {
    AddListener("a");
    const auto b = AddListener("b");
    AddListener("c");
    channel->Raise(1);
    b->SetActive(false);
    channel->Raise(2);
    b->SetActive(true);
    channel->Raise(3);
    // Switching b back on puts it at the end of the list, so the third raise reaches it first.
    EXPECT_EQ(heard, "c1b1a1c2a2b3c3a3");
}

// The list a, b, c, d becomes b, d, c while d is being called. Walking on by index would meet c
// and then d again; instead c is left out of this raise and b is still reached.
TEST_F(ChannelTest, ListenersLeavingOrComingDuringARaiseDisturbNobodyElse) {
    const auto a = AddListener("a");
    AddListener("b");
    const auto c = AddListener("c");
    AddListener("d", [&] {
        a->SetActive(false);
        c->SetActive(false);
        c->SetActive(true);
    });
    channel->Raise(1);
    EXPECT_EQ(heard, "d1b1");
}

TEST_F(ChannelTest, UnregisteringAStrangerChangesNothing) {
    AddListener("a");
    channel->UnregisterListener(*SceneObject::CreateTemplate("stranger")->AddComponent<ChannelListener<int>>());
    channel->Raise(1);
    EXPECT_EQ(heard, "a1");
}

TEST_F(ChannelTest, ASubscribedChannelCallsTheFirstSubscriberFirstAndAnEmptyOneComplains) {
    const auto subscribed = Resources::Create<TXGameEventT<int>>("Subscribed");
    {
        const ExpectedLog complaint("was raised with nobody subscribed");
        subscribed->Raise(0);
    }
    for (const char* name : {"a", "b"}) {
        World::Author([&] {
            const auto host = SceneObject::Create(name);
            auto listener = host->AddComponent<TXGameEventListenerT<int>>();
            listener->gameEvent = subscribed;
            listener->response.Add([this, name](int value) { heard += name + std::to_string(value); });
        });
    }
    subscribed->Raise(1);
    EXPECT_EQ(heard, "a1b1");
}

}  // namespace
}  // namespace Zelmor
