#pragma once
// Routines: resumable tasks written as C++20 coroutines and owned by a behaviour.
//
//   engine::Routine Blink(float every) {
//       while (true) { co_await engine::WaitSeconds{every}; Toggle(); }
//   }
//   StartRoutine(Blink(2.f));
//
// A started routine runs at once up to its first wait. Waits: NextFrame, WaitSeconds (scaled game
// time), WaitRealtime (unaffected by the time scale), WaitUntil / WaitWhile (checked once per frame),
// another Routine (run in place, as a sub-step) or a RoutineHandle (wait for a routine started
// elsewhere). A routine ends when its behaviour's object is destroyed or deactivated, or when stopped.
// Write routines as member functions or free functions taking their arguments by value: a coroutine
// lambda's captures die with the lambda object.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct NextFrame {};
struct WaitSeconds { float seconds; };
struct WaitRealtime { float seconds; };
// GCC 12 may destroy a temporary of a co_await expression twice. These two keep their condition on the
// heap behind a plain pointer, so the temporary itself has nothing to destroy; the awaiting routine takes
// the condition over. For the same reason, name a lambda that captures values with destructors before
// awaiting something built from it.
struct WaitUntil {
    template <class F>
    WaitUntil(F&& f) : condition(new std::function<bool()>(std::forward<F>(f))) {}
    std::function<bool()>* condition;
};
struct WaitWhile {
    template <class F>
    WaitWhile(F&& f) : condition(new std::function<bool()>(std::forward<F>(f))) {}
    std::function<bool()>* condition;
};

class Routine;
class Behaviour;
struct RoutineState;

/// A routine that has been started; empty or finished handles are harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle& o) const { return state_.lock() == o.state_.lock(); }
    std::shared_ptr<RoutineState> lock() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

namespace detail {
struct Wait {
    enum Kind { None, Frame, Scaled, Real, Until, While, Other, Child } kind = None;
    long frame = 0;
    double until = 0;
    std::function<bool()> condition{};
    std::weak_ptr<RoutineState> other{};
};
}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::Wait wait;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealtime w);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        std::suspend_always await_transform(Routine&& sub);
        std::suspend_always await_transform(Routine& sub);
        std::suspend_always await_transform(const RoutineHandle& h);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { if (h_) h_.destroy(); h_ = o.h_; o.h_ = {}; }
        return *this;
    }
    ~Routine() { if (h_) h_.destroy(); }
    explicit operator bool() const { return static_cast<bool>(h_); }
    Handle Release() { Handle h = h_; h_ = {}; return h; }

private:
    Handle h_;
};

/// The scheduler's record of one started routine (a stack: a routine and the sub-routines it awaits).
struct RoutineState {
    std::vector<Routine::Handle> stack;
    Behaviour* owner = nullptr;
    bool running = false;
    bool stopped = false;
    bool finished = false;
    ~RoutineState();
    /// Advances it as far as it can go this frame.
    void Step();
    /// Stops it; its frames are freed now, or after its current step if it is the one running.
    void Kill();
};

}  // namespace engine
