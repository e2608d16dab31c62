#pragma once

#include <optional>
#include <type_traits>
#include <utility>

namespace Zelmor {

class PerRunBase {
public:
    PerRunBase(const PerRunBase&) = delete;
    PerRunBase& operator=(const PerRunBase&) = delete;

    /// Forgets every value, newest first. The engine calls it as a run starts and ends.
    static void ResetAll() {
        while (newest) std::exchange(newest, newest->older)->Reset();
    }

protected:
    constexpr PerRunBase() = default;
    ~PerRunBase() = default;

    void Enlist() { older = std::exchange(newest, this); }

private:
    virtual void Reset() = 0;

    static inline PerRunBase* newest = nullptr;
    PerRunBase* older = nullptr;
};

/// A static that every run starts afresh: `static inline PerRun<bool> isInit;` or `PerRun<int> ranking{1};`.
/// The value is made at its first use. A static `Ref` needs none of this: it empties with its run.
template <class T>
class PerRun final : private PerRunBase {
public:
    constexpr PerRun() = default;
    constexpr explicit PerRun(T initial) requires std::is_scalar_v<T> : initial(initial) {}

    T& operator*() {
        if (!value) Make();
        return *value;
    }
    T* operator->() { return &**this; }

private:
    void Make() {
        if constexpr (std::is_scalar_v<T>) {
            value = initial;
        } else {
            value.emplace();
        }
        Enlist();
    }

    void Reset() override { value.reset(); }

    std::conditional_t<std::is_scalar_v<T>, T, bool> initial{};
    std::optional<T> value;
};

}  // namespace Zelmor
