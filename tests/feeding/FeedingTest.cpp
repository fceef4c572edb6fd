// Meals: which plates are eaten, the pet's reaction and its sounds, the save after each meal, the
// empty plate and the refrigerator.
#include "FeedingFixture.h"
#include "engine/anim/SkeletonAnimation.h"

namespace {

using ConsumableFood::ReactionFor;

struct ReactionCase {
    int id;
    const char* animation;
    float foodSound, burp;  // seconds after the meal, -1 none
};

class Reactions : public FeedingRoom, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(Reactions, ThePetReactsAndTheSoundsComeOnTime) {
    const ReactionCase& c = GetParam();
    const auto r = ReactionFor(c.id);
    EXPECT_STREQ(r.animation, c.animation);
    EXPECT_FLOAT_EQ(r.foodSound, c.foodSound);
    EXPECT_FLOAT_EQ(r.burp, c.burp);

    Boot();
    Stock({{c.id, 3}});
    // Played() searches everything recorded since this call, so sounds from the boot and the
    // relaid shelf have to be dropped before the meal. A clip that has played stays in the record,
    // so the checks below can only turn from false to true.
    testing_support::ClearCalls();
    auto* plate = Plate(c.id);
    ASSERT_NE(plate, nullptr);
    game->app().QueuePath({Ref(plate->transform().position()), Mouth(), Mouth()}, 12);
    // Timed from the meal itself.
    ASSERT_TRUE(game->StepUntil([&] { return Counts()[size_t(c.id)] == 2; }, 60));
    auto* pet = room()->unicornAnim.get();
    ASSERT_TRUE(pet->valid());
    ASSERT_TRUE(pet->state().GetCurrent(0));
    EXPECT_EQ(pet->state().GetCurrent(0)->animationName(), c.animation);
    const auto& food = list()->audioFood[size_t(c.id)];
    ASSERT_TRUE(food && list()->erupt) << "the food sounds are rendered at build time";
    // Food 15 sounds after 1.38 s and must still be silent in the frame that counts the meal; the
    // foods with a delay of 0 must already have sounded.
    EXPECT_EQ(Played(food), c.foodSound == 0.f);
    game->StepSeconds(0.7f);
    EXPECT_FALSE(Played(list()->erupt));
    game->StepSeconds(0.5f);  // 1.2 s
    // 1.2 s lies between the 0.85 s burp and the 1.38 s food sound: the "erupt" foods have burped,
    // those with -1 have not, and food 15 still waits for its own sound.
    EXPECT_EQ(Played(list()->erupt), c.burp > 0.f);
    EXPECT_EQ(Played(food), c.foodSound < 1.2f);
    game->StepSeconds(0.3f);  // 1.5 s
    EXPECT_TRUE(Played(food));
}

INSTANTIATE_TEST_SUITE_P(Foods, Reactions,
                         ::testing::Values(ReactionCase{0, "ok", 0.f, -1.f}, ReactionCase{2, "erupt", 0.f, 0.85f},
                                           ReactionCase{4, "erupt", 0.f, 0.85f}, ReactionCase{6, "erupt", 0.f, 0.85f},
                                           ReactionCase{10, "erupt", 0.f, 0.85f}, ReactionCase{15, "wrong", 1.38f, -1.f},
                                           ReactionCase{20, "ok", 0.f, -1.f}),
                         [](const auto& info) { return "food_" + std::to_string(info.param.id); });

TEST_F(FeedingRoom, APlateOnThePetIsEatenAndSavedOneAwayOrDuringAScrollIsNot) {
    Boot();
    Stock({{0, 3}, {1, 3}, {7, 3}, {8, 3}, {14, 3}});
    DropAt(Plate(0), Mouth());
    EXPECT_TRUE(engine::Log::Contains("Should drag"));
    EXPECT_EQ(Counts()[0], 2);
    EXPECT_EQ(Saved()[0], 2);
    EXPECT_FALSE(room()->readyToEat);
    game->Step(30);
    auto* apple = Plate(0);
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->counter, 2);
    EXPECT_NEAR(apple->transform().localPosition().x, apple->initialPos.x, 1e-3f);

    // Away from the pet: back to its slot, nothing eaten.
    DropAt(Plate(1), Ref({4.f, -1.f, 0}));
    EXPECT_EQ(Counts()[1], 3);
    ASSERT_NE(Plate(1), nullptr);
    EXPECT_NEAR(Plate(1)->transform().localPosition().x, Plate(1)->initialPos.x, 1e-3f);

    // Held on the pet while the shelf scrolls: let go during the scroll, nothing eaten.
    auto* cookie = Plate(7);
    ASSERT_NE(cookie, nullptr);
    // The repeated mouth points keep the finger down on the pet. Twenty frames end within that
    // hold, as the two asserts confirm, so the scroll begins while a meal is otherwise ready to
    // happen.
    game->app().QueuePath({Ref(cookie->transform().position()), Mouth(), Mouth(), Mouth()}, 12);
    game->Step(20);
    ASSERT_TRUE(cookie->isDragging);
    ASSERT_TRUE(room()->readyToEat);
    list()->MarkMoving();
    list()->LateralMove(true);
    game->Step(30);
    EXPECT_FALSE(cookie->isDragging);
    EXPECT_EQ(Counts()[7], 3);
    // Saved() gives an empty list when there is no readable save, so this index relies on the file
    // that the first meal was checked to have written.
    EXPECT_EQ(Saved()[7], 3);
}

TEST_F(FeedingRoom, AStaleContactNeverEatsTheNextPlateAndAnEmptyPlateIsNeverEaten) {
    Boot();
    Stock({{0, 3}, {1, 2}});
    // What a plate destroyed on the pet leaves behind: a contact that never ended.
    room()->readyToEat = true;
    DropAt(Plate(1), Ref({4.f, -1.f, 0}));
    EXPECT_EQ(Counts()[1], 2);
    EXPECT_FALSE(room()->readyToEat);

    // An empty plate pressed and released with the flag up opens the refrigerator and eats nothing.
    room()->readyToEat = true;
    // auto drops the reference that Counts() returns, so this is a copy; a reference would compare
    // the live list with itself.
    const auto before = Counts();
    ::Consumable::Consumable* empty = list()->consumablesObj[3].get();
    // Two foods are stocked, so index 3 lies past them and holds an empty plate, marked by id -1.
    ASSERT_EQ(empty->id, -1);
    game->Tap(Ref(empty->transform().position()));
    game->Step(3);
    EXPECT_TRUE(engine::Log::Contains("Open Shop"));
    EXPECT_EQ(Counts(), before);
    EXPECT_NE(fridge(), nullptr);
}

TEST_F(FeedingRoom, TheLastUnitLeavesAnEmptyPlateThatOpensTheRefrigeratorWhichBuysAtTheTap) {
    Boot();
    ManagerUser::UserInfo.starsAmount = 250;
    Stock({{0, 1}, {7, 2}});
    ::Consumable::Consumable* slot = Plate(0);
    // The pointer is kept because Plate() finds a plate by its id and canPick. Once the last unit
    // is eaten the same object lives on with id -1, and Plate(0) finds nothing.
    DropAt(slot, Mouth());
    EXPECT_EQ(Counts()[0], 0);
    EXPECT_EQ(Saved()[0], 0);
    EXPECT_EQ(slot->id, -1);
    EXPECT_FALSE(slot->canPick);
    EXPECT_EQ(Plate(0), nullptr);

    game->Step(20);
    engine::Log::ClearCaptured();
    game->Tap(Ref(slot->transform().position()));
    ASSERT_TRUE(game->StepUntil([] { return fridge() != nullptr; }, 10));
    EXPECT_TRUE(engine::Log::Contains("Open Shop"));
    EXPECT_EQ(fridge()->scID, 2);
    game->Step(15);
    EXPECT_TRUE(engine::Log::Contains("Desplegable SetMode: INVISIBLE"));
    ASSERT_TRUE(game->TapObject("Item3"));
    // The purchase is complete at the tap: 250 - 100 = 150 stars, with one unit counted and saved
    // while the refrigerator is still open.
    EXPECT_EQ(ManagerUser::UserInfo.starsAmount, 150);
    EXPECT_EQ(Counts()[3], 1);
    EXPECT_EQ(Saved()[3], 1);
    engine::Log::ClearCaptured();
    game->StepSeconds(2.2f);
    ASSERT_TRUE(game->TapObject("CloseShop"));
    game->Step(3);
    EXPECT_TRUE(engine::Log::Contains("Desplegable SetMode: BACK"));
    EXPECT_EQ(fridge(), nullptr);
    ASSERT_NE(Plate(3), nullptr);
    EXPECT_EQ(Plate(3)->counter, 1);
}

TEST_F(FeedingRoom, ADoubleTapOnTheDoorOrTheDoorAndAnEmptyPlateOpenOneRefrigerator) {
    Boot();
    Stock({{0, 2}});
    auto* door = engine::GameObject::Find("FridgeDoor")->GetComponent<ConsumableFood::OpenRefrigerator>();
    // With no Step() between them the three presses fall in one frame. Only food 0 is stocked, so
    // index 2 is an empty plate, the other way to open the refrigerator.
    door->OnMouseDown();
    door->OnMouseDown();
    list()->consumablesObj[2]->OnMouseDown();
    game->Step(5);
    // Live() counts objects by name, so a second refrigerator would show as 2 even though fridge()
    // can point to just one.
    EXPECT_EQ(Live("Refrigerator"), 1);
    game->StepSeconds(2.2f);
    ASSERT_TRUE(game->TapObject("CloseShop"));
    game->Step(3);
    EXPECT_EQ(Live("Refrigerator"), 0);
    // Closed, it opens again.
    door->OnMouseDown();
    game->Step(5);
    EXPECT_EQ(Live("Refrigerator"), 1);
}

}  // namespace

// A second contact in the frame the last unit is eaten (a finger and the plate's own trigger) leaves
// none of it, not a debt that hides the next purchase.
TEST_F(FeedingRoom, EatingTheLastUnitTwiceLeavesNoneNotLess) {
    Boot();
    Stock({{0, 2}, {7, 2}});
    auto* apple = dynamic_cast<ConsumableFood::Consumable*>(Plate(0));
    ASSERT_NE(apple, nullptr);
    apple->counter = 0;
    apple->UseConsumable();
    EXPECT_EQ(apple->counter, 0);
    EXPECT_EQ(Counts()[0], 0);
    EXPECT_GE(Saved()[0], 0);
}
