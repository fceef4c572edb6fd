// The first visit of each room: the hand shows the shower, then a soap, and is gone once the child
// has taken both; the next visit of the same room shows nothing.
#include "BathFixture.h"

#include <filesystem>

#include "engine/io/Prefs.h"
#include "petcare/bath/BathHint.h"
#include "shell/hand/Hand.h"

namespace {

class RoomHint : public BathRoom, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "moonpuffs-hint-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(dir);
    }
    void Visit() {
        game.reset();
        testing_support::HarnessOptions o;
        o.scene = GetParam();
        o.dataDir = dir;
        game = std::make_unique<testing_support::GameHarness>(o);
        ASSERT_TRUE(game->StepUntil([] { return list() && !list()->consumables.empty(); }, 80));
        game->Step(40);
    }
    static Bath::BathHint* Hint() {
        auto* root = engine::GameObject::Find(GetParam() == std::string("Bath") ? "Bath" : "Lake");
        return root ? root->GetComponent<Bath::BathHint>() : nullptr;
    }
    static bool HandShown() {
        Hand* h = Hint() ? Hint()->hand.get() : nullptr;
        return h && h->gameObject().activeInHierarchy();
    }
    std::string dir;
};

TEST_P(RoomHint, AFirstVisitShowsTheShowerThenASoapAndLaterVisitsNothing) {
    Visit();
    ASSERT_TRUE(Hint());
    EXPECT_EQ(Hint()->step(), Bath::BathHint::Step::Shower);
    EXPECT_TRUE(HandShown());
    // Not over the cabinet, and back once it closes.
    ASSERT_TRUE(game->TapObject("ShopButton"));
    ASSERT_TRUE(game->StepUntil([] { return cabinet() != nullptr; }, 120));
    game->Step(2);
    EXPECT_FALSE(HandShown());
    ASSERT_TRUE(game->StepUntil([&] { return game->TapObject("CloseShop"); }, 120));
    ASSERT_TRUE(game->StepUntil([] { return cabinet() == nullptr; }, 120));
    game->Step(2);
    EXPECT_TRUE(HandShown());

    // Taking the shower: the hand steps away while the child showers, then points at a soap.
    const engine::Vec2 head = Ref(room()->shower->transform().position());
    game->app().PointerDown(head);
    game->Step(3);
    EXPECT_EQ(Hint()->step(), Bath::BathHint::Step::Soap);
    EXPECT_FALSE(HandShown());
    game->app().PointerMove(Pet());
    game->Step(20);
    game->app().PointerUp(Pet());
    game->Step(90);
    EXPECT_TRUE(HandShown()) << "a soap is shown next";

    Consumable::Consumable* soap = nullptr;
    for (auto& r : list()->consumables)
        if (auto* c = r.get(); c && c->canPick && c->counter > 0) {
            soap = c;
            break;
        }
    HoldOnPet(soap, 0.5f);
    EXPECT_EQ(Hint()->step(), Bath::BathHint::Step::Done);
    EXPECT_FALSE(HandShown());

    Visit();
    ASSERT_TRUE(Hint());
    EXPECT_EQ(Hint()->step(), Bath::BathHint::Step::Done) << "learnt on the first visit";
    EXPECT_FALSE(HandShown());
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomHint, ::testing::Values("Bath", "Lake"));

}  // namespace
