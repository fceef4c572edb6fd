#pragma once
// The base of everything that lives in a scene, and the weak handle that reads as empty once its
// target is gone: "when that object no longer exists, do nothing" is then a check, never a crash.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceID() const { return id_; }
    /// The next object made is numbered 1 again: a game booted anew in the same process (tests) numbers
    /// its objects as a fresh run does, so that what is seeded from them (particles) plays the same.
    static void RestartInstanceIDs();
    /// True once Destroy was called on it (it is freed at the end of the frame).
    bool IsMarkedForDestroy() const { return destroyMarked_; }

    /// Listens to an event for as long as this object lives: once it is marked for destruction the
    /// handler is no longer called, and freeing the object removes it. Nothing to unsubscribe.
    template <class... A, class F>
    void Subscribe(Event<A...>& event, F&& handler) {
        subscriptions_.push_back(event.Subscribe([this, h = std::forward<F>(handler)](A... a) {
            if (!destroyMarked_) h(a...);
        }));
    }
    /// The same for a member function of this object (or of a subclass).
    template <class T, class... A>
    void Subscribe(Event<A...>& event, void (T::*fn)(A...)) {
        T* self = static_cast<T*>(this);
        Subscribe(event, [self, fn](A... a) { (self->*fn)(a...); });
    }
    /// Keeps a subscription made elsewhere (through a service) for as long as this object lives.
    void Hold(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }
    /// Ends every subscription made through Subscribe or Hold.
    void EndSubscriptions() { subscriptions_.clear(); }

protected:
    bool destroyMarked_ = false;

private:
    template <class>
    friend class Ref;
    std::shared_ptr<char> life_;
    uint64_t id_;
    std::vector<Subscription> subscriptions_;
};

/// A weak handle to an Object (or a subclass); empty once the object has been freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = static_cast<const Object*>(p)->life_;
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// Alive and not waiting to be destroyed at the end of this frame.
    bool alive() const { T* p = get(); return p && !p->IsMarkedForDestroy(); }
    void reset() { ptr_ = nullptr; life_.reset(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace engine
