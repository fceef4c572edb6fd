// Events and their subscriptions: a handler lives as long as what holds it, and never longer.
#include <optional>

#include "engine/core/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "test_support.h"

using namespace engine;

namespace {

Event<int> gHeard;  // a process-wide event, as the game's own are

class Listener : public Behaviour {
public:
    std::vector<int>* seen = nullptr;
    void Awake() override { Subscribe(gHeard, &Listener::OnHeard); }
    void OnHeard(int v) { seen->push_back(v); }
};

class Events : public enginetest::EngineFixture {};

}  // namespace

TEST(Subscriptions, EndWithTheirHolderAndOutliveTheirEvent) {
    std::vector<int> seen;
    Event<int> e;
    {
        Subscription s = e.Subscribe([&](int v) { seen.push_back(v); });
        EXPECT_TRUE(s.Active());
        e.Raise(1);
        Subscription moved = std::move(s);  // a move keeps the one handler
        EXPECT_FALSE(s.Active());
        e.Raise(2);
        EXPECT_EQ(e.Count(), 1u);
    }
    e.Raise(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_TRUE(e.Empty());

    // Assigning over a subscription ends the old one; Clear ends it too.
    Subscription s = e.Subscribe([&](int) { seen.push_back(10); });
    s = e.Subscribe([&](int) { seen.push_back(20); });
    e.Raise(0);
    EXPECT_EQ(seen.back(), 20);
    EXPECT_EQ(e.Count(), 1u);
    e.Clear();
    EXPECT_FALSE(s.Active());

    // The event may go first: ending the subscription afterwards touches nothing.
    std::optional<Event<int>> shortLived;
    shortLived.emplace();
    Subscription late = shortLived->Subscribe([](int) {});
    shortLived.reset();
    EXPECT_FALSE(late.Active());
    late.Reset();
}

TEST(Subscriptions, OneEndedDuringARaiseIsNotCalledInIt) {
    Event<> e;
    std::vector<std::string> calls;
    Subscription second;
    Subscription first = e.Subscribe([&] {
        calls.push_back("first");
        second.Reset();  // e.g. the first handler destroys the second's owner
    });
    second = e.Subscribe([&] { calls.push_back("second"); });
    Event<>::Token plain = e.Add([&] { calls.push_back("plain"); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "plain"}));
    e.Remove(plain);
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Subscriptions, ACopiedEventTakesPlainHandlersOnly) {
    Event<> original;
    int plain = 0, scoped = 0;
    original.Add([&] { ++plain; });
    Subscription s = original.Subscribe([&] { ++scoped; });
    Event<> copy = original;  // a component cloned from a template
    copy.Raise();
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(scoped, 0);
    s.Reset();
    EXPECT_EQ(copy.Count(), 1u);
}

TEST_F(Events, AnObjectsSubscriptionsStopAtDestroyAndEndWhenItIsFreed) {
    Boot();
    std::vector<int> seen;
    GameObject* g = GameObject::Create("Listener");
    g->AddComponent<Listener>()->seen = &seen;
    gHeard.Raise(1);
    Destroy(g);
    gHeard.Raise(2);  // marked, not yet freed: no longer called
    EXPECT_EQ(gHeard.Count(), 1u);
    h->Step();
    EXPECT_TRUE(gHeard.Empty());
    gHeard.Raise(3);
    EXPECT_EQ(seen, std::vector<int>{1});
}
