#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "support/ExpectedLog.h"
#include "support/FakePublisher.h"
#include "support/TemporaryFolder.h"

namespace Zelmor {

/// A running engine with an empty world and a save folder of its own.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    void RunFrames(int count);
    void RunSeconds(float seconds);
    /// Quits in an orderly way and starts a new run, with `settings` as they are now, on the same save folder.
    void Restart();
    /// The names of the journal's entries of this kind, in order.
    std::vector<std::string> Journaled(JournalKind kind) const;

    /// A component on an object of its own. `configure` runs before its creation step.
    template <class T>
    static Ref<T> Spawn(const std::function<void(T&)>& configure = {}) {
        const auto object = SceneObject::Create("Spawned");
        object->SetActive(false);
        Ref<T> component = object->AddComponent<T>();
        if (configure) configure(*component);
        object->SetActive(true);
        return component;
    }

    TemporaryFolder saveFolder;
    EngineSettings settings;
    std::vector<JournalEntry> journal;  // all that has left the game
    std::optional<FakePublisher> publisher{std::in_place};
    std::optional<Engine> engine;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

inline auto IsNear(Vector3 expected) {
    return IsNear(expected, 1e-3F);
}

}  // namespace Zelmor

namespace glm {

template <length_t N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* out) {
    for (length_t axis = 0; axis < N; ++axis) *out << (axis == 0 ? "(" : ", ") << vector[axis];
    *out << ')';
}

}  // namespace glm
