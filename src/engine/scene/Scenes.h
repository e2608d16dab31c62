#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Service.h"

namespace Zelmor {

/// A load that was asked for. Harmless when empty, done or replaced by a later load.
class SceneLoad {
public:
    SceneLoad() = default;

    /// A held load creates nothing. Once released, it ends on a later frame.
    void Hold() const;
    void Release() const;
    bool IsPending() const;
    bool IsHeld() const;

private:
    friend class Scenes;

    explicit SceneLoad(std::uint64_t id) : id(id) {}

    std::uint64_t id = 0;
};

/// Scenes by build index. One is active at a time, and loading replaces it; only persistent roots survive.
class Scenes : public Service<Scenes> {
public:
    static constexpr int kNone = -1;

    /// `build` makes the scene's objects, under `World::Author`, at every load.
    static void Register(int buildIndex, std::string name, Action build);
    /// Takes two frames, and replaces a load that is still pending.
    static SceneLoad Load(int buildIndex);

    static int ActiveIndex() { return Get().activeIndex; }
    static std::string ActiveName();

    /// Each carries a build index. They come in this order, the last two once the new objects are created and enabled.
    static Event<int>& Unloaded() { return Get().unloaded; }
    static Event<int>& ActiveChanged() { return Get().activeChanged; }
    static Event<int>& Loaded() { return Get().loaded; }

    /// Swaps scenes if a load is due.
    void Update();
    /// Swaps at once; for the first scene of a run.
    void Open(int buildIndex);

private:
    friend class SceneLoad;

    struct Scene {
        std::string name;
        Action build;
    };

    struct Pending {
        std::uint64_t id;
        int buildIndex;
        std::int64_t dueFrame;
        bool isHeld = false;
    };

    const Scene& SceneAt(int buildIndex) const;
    Pending* Find(std::uint64_t id);
    void Unload();

    std::map<int, Scene> scenes;
    std::optional<Pending> pending;
    int activeIndex = kNone;
    Event<int> unloaded;
    Event<int> activeChanged;
    Event<int> loaded;
};

}  // namespace Zelmor
