#pragma once
// Multicast callback lists. Raising one with no subscriber does nothing; subscribers may add or
// remove handlers while it is being raised (the raise works on a snapshot, and a handler removed
// during the raise is not called after its removal).
//
// Subscribe returns a Subscription that ends with its holder: keep it as a member of whatever the
// handler reaches, and the handler can never outlive it. Add with a token is for subscribers that
// live as long as the event.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// One handler's place in one event; ends (removes the handler) when destroyed or Reset. It may outlive
/// its event, which then has nothing to remove.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& o) noexcept
        : list_(std::move(o.list_)), remove_(o.remove_), has_(o.has_), token_(o.token_) {
        o.remove_ = nullptr;
    }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            list_ = std::move(o.list_);
            remove_ = o.remove_;
            has_ = o.has_;
            token_ = o.token_;
            o.remove_ = nullptr;
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    /// Removes the handler now; nothing when it has ended already or its event is gone.
    void Reset() {
        if (remove_)
            if (auto list = list_.lock()) remove_(list.get(), token_);
        list_.reset();
        remove_ = nullptr;
    }
    /// True while the handler is still in its event (a Clear of the event ends it too).
    bool Active() const {
        if (!remove_) return false;
        auto list = list_.lock();
        return list && has_(list.get(), token_);
    }

private:
    template <class...>
    friend class Event;
    using Remover = void (*)(void* list, uint64_t token);
    using Finder = bool (*)(const void* list, uint64_t token);
    Subscription(std::weak_ptr<void> list, Remover remove, Finder has, uint64_t token)
        : list_(std::move(list)), remove_(remove), has_(has), token_(token) {}
    std::weak_ptr<void> list_;
    Remover remove_ = nullptr;
    Finder has_ = nullptr;
    uint64_t token_ = 0;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    Event() = default;
    /// A copy (a component cloned from a template) takes the plain handlers; subscriptions belong to
    /// the event they were made on.
    Event(const Event& o) : list_(std::make_shared<List>()) {
        for (auto& e : o.list_->entries)
            if (!e->scoped) list_->entries.push_back(std::make_shared<Entry>(*e));
        list_->next = o.list_->next;
    }
    Event& operator=(const Event& o) {
        if (this != &o) *this = Event(o);
        return *this;
    }
    Event(Event&& o) noexcept : list_(std::move(o.list_)) { o.list_ = std::make_shared<List>(); }
    Event& operator=(Event&& o) noexcept {
        list_ = std::move(o.list_);
        o.list_ = std::make_shared<List>();
        return *this;
    }

    /// Adds a handler for as long as the returned subscription is kept.
    Subscription Subscribe(Handler h) {
        Token t = AddKeyed(nullptr, nullptr, std::move(h), true);
        return Subscription(std::weak_ptr<void>(list_), &RemoveFrom, &Holds, t);
    }

    /// Adds a free handler; keep the token to remove it.
    Token Add(Handler h) { return AddKeyed(nullptr, nullptr, std::move(h), false); }

    /// Adds a member function of an object; Remove(obj, fn) takes it away again.
    template <class T>
    Token Add(T* obj, void (T::*fn)(Args...)) {
        return AddKeyed(obj, KeyOf(fn), [obj, fn](Args... a) { (obj->*fn)(a...); }, false);
    }
    void Remove(Token t) { RemoveFrom(list_.get(), t); }
    /// Removes the most recent subscription of this member function on this object (as delegates do).
    template <class T>
    void Remove(T* obj, void (T::*fn)(Args...)) {
        const void* key = KeyOf(fn);
        auto& v = list_->entries;
        for (auto it = v.rbegin(); it != v.rend(); ++it)
            if ((*it)->owner == obj && (*it)->method == key) {
                (*it)->removed = true;
                v.erase(std::next(it).base());
                return;
            }
    }
    /// Removes every handler that an object added.
    void RemoveAll(const void* obj) {
        std::erase_if(list_->entries, [obj](const EntryPtr& e) { return e->owner == obj && (e->removed = true); });
    }
    void Clear() {
        for (auto& e : list_->entries) e->removed = true;
        list_->entries.clear();
    }
    bool Empty() const { return list_->entries.empty(); }
    size_t Count() const { return list_->entries.size(); }

    void Raise(Args... args) const {
        if (list_->entries.empty()) return;
        auto snapshot = list_->entries;
        for (auto& e : snapshot)
            if (!e->removed) e->fn(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        Token token;
        const void* owner;
        const void* method;
        Handler fn;
        bool scoped = false;   ///< held by a Subscription
        bool removed = false;  ///< taken out (a raise in progress skips it)
    };
    using EntryPtr = std::shared_ptr<Entry>;
    struct List {
        std::vector<EntryPtr> entries;
        Token next = 0;
    };
    static void RemoveFrom(void* list, uint64_t t) {
        std::erase_if(static_cast<List*>(list)->entries,
                      [t](const EntryPtr& e) { return e->token == t && (e->removed = true); });
    }
    static bool Holds(const void* list, uint64_t t) {
        for (auto& e : static_cast<const List*>(list)->entries)
            if (e->token == t) return true;
        return false;
    }
    template <class F>
    static const void* KeyOf(F fn) {
        // Member pointers cannot be compared across types; one static per instantiation gives a key.
        static std::list<F> seen;  // a list keeps the addresses stable
        for (auto& f : seen)
            if (f == fn) return &f;
        seen.push_back(fn);
        return &seen.back();
    }
    Token AddKeyed(const void* owner, const void* method, Handler h, bool scoped) {
        list_->entries.push_back(std::make_shared<Entry>(Entry{++list_->next, owner, method, std::move(h), scoped}));
        return list_->next;
    }
    // Shared so that a subscription can tell when its event is gone.
    std::shared_ptr<List> list_ = std::make_shared<List>();
};

}  // namespace engine
