/*
 * Swaps the active scene for another, normally some frames after the request. `Load` only fills
 * the single pending slot, and `Update` passes it to `Open` once it is due and not held. A
 * `SceneLoad` carries just an id that is looked up at every call, so a handle to a finished or
 * replaced load finds nothing.
 */
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace Zelmor {
namespace {

constexpr int kFramesPerLoad = 2;

// Starts above 0, the id of an empty handle, so that such a handle never matches a load.
std::uint64_t nextLoadId = 1;

void Announce(Event<int>& notice, int buildIndex) {
    Guarded(typeid(Scenes), [&] { notice.Invoke(buildIndex); });
}

}  // namespace

void SceneLoad::Hold() const {
    if (auto* load = Scenes::Get().Find(id)) load->isHeld = true;
}

void SceneLoad::Release() const {
    if (auto* load = Scenes::Get().Find(id)) load->isHeld = false;
}

bool SceneLoad::IsPending() const {
    return Scenes::Get().Find(id) != nullptr;
}

bool SceneLoad::IsHeld() const {
    const auto* load = Scenes::Get().Find(id);
    return load && load->isHeld;
}

void Scenes::Register(int buildIndex, std::string name, Action build) {
    Get().scenes[buildIndex] = {std::move(name), std::move(build)};
}

SceneLoad Scenes::Load(int buildIndex) {
    Scenes& self = Get();
    // Called for its exception alone: an unknown index fails here, at the caller, and leaves an
    // earlier pending load in place.
    self.SceneAt(buildIndex);
    // A load asked for on frame 10 is due from frame 12.
    self.pending = Pending{nextLoadId++, buildIndex, Time::FrameCount() + kFramesPerLoad};
    return SceneLoad(self.pending->id);
}

std::string Scenes::ActiveName() {
    return ActiveIndex() == kNone ? "" : Get().SceneAt(ActiveIndex()).name;
}

void Scenes::Update() {
    if (!pending || pending->isHeld || Time::FrameCount() < pending->dueFrame) return;
    // The slot is emptied before the scene opens, so a load requested while it is being built
    // stays pending instead of being wiped.
    Open(std::exchange(pending, std::nullopt)->buildIndex);
}

void Scenes::Open(int buildIndex) {
    const Scene& scene = SceneAt(buildIndex);
    if (activeIndex != kNone) Unload();
    activeIndex = buildIndex;
    World::Author([&] { Guarded(typeid(Scenes), scene.build); });
    Announce(activeChanged, buildIndex);
    Announce(loaded, buildIndex);
}

const Scenes::Scene& Scenes::SceneAt(int buildIndex) const {
    const auto scene = scenes.find(buildIndex);
    if (scene == scenes.end()) throw std::out_of_range(fmt::format("no scene has the build index {}", buildIndex));
    return scene->second;
}

Scenes::Pending* Scenes::Find(std::uint64_t id) {
    return pending && pending->id == id ? &*pending : nullptr;
}

void Scenes::Unload() {
    std::vector<Ref<SceneObject>> roots = World::Roots();
    std::erase_if(roots, [](const auto& root) { return root->IsPersistent(); });
    World::Get().DestroyTrees(roots);
    // `Open` sets the new index only after this, so listeners get the index of the scene that went
    // away.
    Announce(unloaded, activeIndex);
}

}  // namespace Zelmor
