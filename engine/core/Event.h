#pragma once
// Multicast callback lists. Raising one with no subscriber does nothing; subscribers may add or
// remove handlers while it is being raised (the raise works on a snapshot).
#include <cstdint>
#include <functional>
#include <list>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    /// Adds a free handler; keep the token to remove it.
    Token Add(Handler h) { return AddKeyed(nullptr, nullptr, std::move(h)); }

    /// Adds a member function of an object; Remove(obj, fn) takes it away again.
    template <class T>
    Token Add(T* obj, void (T::*fn)(Args...)) {
        return AddKeyed(obj, KeyOf(fn), [obj, fn](Args... a) { (obj->*fn)(a...); });
    }
    void Remove(Token t) { std::erase_if(entries_, [t](const Entry& e) { return e.token == t; }); }
    /// Removes the most recent subscription of this member function on this object (as delegates do).
    template <class T>
    void Remove(T* obj, void (T::*fn)(Args...)) {
        const void* key = KeyOf(fn);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->owner == obj && it->method == key) { entries_.erase(std::next(it).base()); return; }
    }
    /// Removes every handler that an object added.
    void RemoveAll(const void* obj) { std::erase_if(entries_, [obj](const Entry& e) { return e.owner == obj; }); }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    size_t Count() const { return entries_.size(); }

    void Raise(Args... args) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& e : snapshot) e.fn(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        Token token;
        const void* owner;
        const void* method;
        Handler fn;
    };
    template <class F>
    static const void* KeyOf(F fn) {
        // Member pointers cannot be compared across types; one static per instantiation gives a key.
        static std::list<F> seen;  // a list keeps the addresses stable
        for (auto& f : seen)
            if (f == fn) return &f;
        seen.push_back(fn);
        return &seen.back();
    }
    Token AddKeyed(const void* owner, const void* method, Handler h) {
        entries_.push_back({++next_, owner, method, std::move(h)});
        return next_;
    }
    std::vector<Entry> entries_;
    Token next_ = 0;
};

}  // namespace engine
