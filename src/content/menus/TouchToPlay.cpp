/*
 * Lets a touch stand in for the start and next-level clicks by holding one awaited channel: a flow
 * event sets it, and the next touch raises it.
 */
#include "content/menus/TouchToPlay.h"

#include "content/Authored.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "engine/input/Input.h"

namespace Zelmor {
namespace {

class TouchToPlay : public Component {
public:
    void OnCreated() override { Input::FingerDown().Add(this, &TouchToPlay::OnTouch); }
    void Await(const Ref<TXGameEvent>& channel) { awaited = channel; }

private:
    void OnTouch() {
        // The channel is cleared before it is raised, so a listener may set a new one during the
        // call, and a second touch does nothing until then.
        if (awaited) std::exchange(awaited, nullptr)->Raise();
    }

    Ref<TXGameEvent> awaited;
};

}  // namespace

void AddTouchToPlay(const Ref<SceneObject>& host) {
    const auto& channels = Authored<FlowChannels>();
    const auto touch = host->AddComponent<TouchToPlay>();
    Listen(host, channels.onGameManagerStarted).Add(touch, &TouchToPlay::Await, channels.startClicked);
    Listen(host, channels.levelCompletedEvent).Add(touch, &TouchToPlay::Await, channels.nextLevelClicked);
}

}  // namespace Zelmor
