#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Zelmor {

/// What a routine waits for. Every wait lasts at least until the next frame, except `EndOfFrame` and `Frames(0)`.
struct Wait {
    enum class Kind { Frames, EndOfFrame, Seconds, RealSeconds };

    Kind kind = Kind::Frames;
    double amount = 0;

    bool await_ready() const { return kind == Kind::Frames && amount <= 0; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}
};

inline Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count)};
}
inline Wait NextFrame() {
    return Frames(1);
}
/// After this frame's after-frame steps.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
/// Ignores the time scale.
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// Work that spans frames. It does nothing until it is started (`Component::StartRoutine`) or awaited by another
/// routine. Take arguments by value, and write it as a function: a lambda's captures would not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// Frames are kept for the next routine of the same size, so that starting one in a steady frame does not
        /// allocate.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) const noexcept {
                return finished.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return frame.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class Routines;

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// Tests now, then once a frame, until the condition holds.
Routine Until(std::function<bool()> condition);

/// A started routine. Harmless when empty or once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    friend class Routines;

    explicit RoutineHandle(std::uint64_t id) : id(id) {}

    std::uint64_t id = 0;
};

}  // namespace Zelmor
