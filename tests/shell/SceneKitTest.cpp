// The scene kit's factories: the opening every activity shares, bodies built in the order physics
// needs, buttons that click before they act, and numbered art.
#include <algorithm>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "core/level/Level.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "shell/hand/Hand.h"
#include "shell/kit/Plan.h"
#include "shell/kit/SceneKit.h"

namespace {

// Builds objects with the kit's factories in a test world and reads back their components, names
// and positions, stepping frames where a result takes time to show. KitLevel adds nothing to
// Level; it only gives kit::Open a controller type to create. Buttons are pressed by calling
// onClick directly, so no pointer input or hit testing is involved. The plan test at the end needs
// no world: a recording player stands in for the screen, and the order of its entries is what is
// checked.
class KitLevel : public Level {};

class SceneKitTest : public ShellWorld {};

TEST_F(SceneKitTest, TheOpeningNamesTheRootAfterTheSceneAndFillsTheController) {
    activity::Definition def{.scene = "Kit", .gameID = 2, .gameName = "KitGame"};
    // No root name is given here, so the scene's name "Kit" is used; the second call passes .root
    // and gets "Wired" from the same definition.
    auto [root, controller] = kit::Open<KitLevel>(def, {.backdrop = "art/worlds/salon.svg"});
    EXPECT_EQ(root->name, "Kit");
    EXPECT_EQ(controller->gameName, "KitGame");
    EXPECT_NE(engine::GameObject::Find("Background"), nullptr);

    auto [wired, c2] = kit::Open<KitLevel>(def, {.root = "Wired", .inactive = true, .tag = "Board"});
    EXPECT_EQ(wired->name, "Wired");
    EXPECT_FALSE(wired->activeSelf()) << "a root wired before Awake starts inactive";
    EXPECT_EQ(wired->tag, "Board");
}

TEST_F(SceneKitTest, ABodyGetsItsRigidbodyBeforeItsCollider) {
    auto* g = engine::GameObject::Create("Body");
    auto* c = kit::AddBody(*g, {.shape = kit::BodyDef::Shape::Circle, .radius = 0.3f, .trigger = true,
                                .rigidbody = true, .freezeRotation = true});
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isTrigger());
    // Components are listed in the order they were added, so finding the rigidbody at index 1
    // shows that it came before the collider.
    const auto& parts = g->components();
    ASSERT_EQ(parts.size(), 3u);  // transform, rigidbody, collider
    EXPECT_NE(dynamic_cast<engine::Rigidbody2D*>(parts[1].get()), nullptr);
    // A default definition asks for no shape: no collider is made and the result is null, which
    // callers must allow for.
    EXPECT_EQ(kit::AddBody(*engine::GameObject::Create("Bare"), {}), nullptr);
}

TEST_F(SceneKitTest, AFittedBodyTakesItsPicturesSizeAndAnUnfittedOneItsOwn) {
    auto* plate = kit::Sprite("Plate", nullptr, {.art = "art/ui/plate.svg", .w = 200, .h = 100});
    // The cast is unchecked and relies on Shape::Box producing a BoxCollider2D. The 200 by 100
    // picture should give a 2 by 1 collider, that is 100 picture units to one world unit.
    auto* fitted = static_cast<engine::BoxCollider2D*>(
        kit::AddBody(plate->gameObject(), {.shape = kit::BodyDef::Shape::Box, .fitPicture = true}));
    auto* other = kit::Sprite("Other", nullptr, {.art = "art/ui/plate.svg", .w = 200, .h = 100});
    auto* sized = static_cast<engine::BoxCollider2D*>(
        kit::AddBody(other->gameObject(), {.shape = kit::BodyDef::Shape::Box, .size = {0.5f, 0.5f}}));
    Step();
    EXPECT_NEAR(fitted->size().x, 2.f, 1e-3f);
    EXPECT_NEAR(fitted->size().y, 1.f, 1e-3f);
    EXPECT_NEAR(sized->size().x, 0.5f, 1e-6f);
}

TEST_F(SceneKitTest, AButtonRunsItsActionOnEveryPress) {
    auto* canvas = engine::ui::CreateCanvas("Canvas");
    int pressed = 0;
    auto* b = kit::Button("Go", &canvas->transform(), {.onPress = [&] { ++pressed; }});
    b->onClick();
    b->onClick();
    EXPECT_EQ(pressed, 2);
}

TEST_F(SceneKitTest, ABurstShowsOnlyWhatIsEmitted) {
    auto* burst = kit::Particles("Burst", nullptr, {.settings = kit::ParticleDef::BurstSettings(), .sheet = ""});
    // Thirty idle frames would expose a system that emits by itself.
    Step(30);
    EXPECT_EQ(burst->particleCount(), 0);
    // The count is read one frame later, so the 12 particles must also outlive that frame.
    burst->Emit(12);
    Step();
    EXPECT_EQ(burst->particleCount(), 12);
}

TEST_F(SceneKitTest, AFigurePlaysItsAnswerOnceAndIdlesAgain) {
    auto* figure = kit::Host({});
    kit::PlayOnce(figure, "ok");
    ASSERT_TRUE(figure->state().GetCurrent(0));
    EXPECT_EQ(figure->state().GetCurrent(0)->animationName(), "ok");
    // Waits for the clip's own length plus 0.2 seconds, enough for the follow-up animation to have
    // taken over track 0.
    StepSeconds(figure->state().GetCurrent(0)->AnimationEnd() + 0.2f);
    ASSERT_TRUE(figure->state().GetCurrent(0));
    EXPECT_EQ(figure->state().GetCurrent(0)->animationName(), "idle");
    // A null figure must be accepted; the check is simply that the call returns.
    kit::PlayOnce(nullptr, "ok");
}

TEST_F(SceneKitTest, NumberedArtIsPaddedToItsWidth) {
    // Eleven pictures with a width of 2 run from 00 to 10, so the first shows the padding and the
    // last shows that two digits stay as they are.
    auto two = kit::Numbered("art/none/pic_", 11, 10, 10, 2);
    ASSERT_EQ(two.size(), 11u);
    EXPECT_NE(two[0]->name.find("pic_00"), std::string::npos) << two[0]->name;
    EXPECT_NE(two[10]->name.find("pic_10"), std::string::npos) << two[10]->name;
    // Without a width the index is not padded: the second picture is x1, not x01.
    auto one = kit::Numbered("art/none/x", 2, 10, 10);
    EXPECT_NE(one[1]->name.find("x1"), std::string::npos) << one[1]->name;
}

}  // namespace

TEST_F(SceneKitTest, TabsPressWithTheirOwnIndexTopDown) {
    auto* canvas = engine::ui::CreateCanvas("Canvas");
    std::vector<int> pressed;
    auto tabs = kit::Tabs(&canvas->transform(), {.names = {"A", "B", "C"}, .icons = {"a.svg", "b.svg", "c.svg"},
                                                 .top = 100, .step = 50, .onTab = [&](int i) { pressed.push_back(i); }});
    ASSERT_EQ(tabs.size(), 3u);
    // Pressing the last tab before the first shows that each button keeps its own index; handlers
    // sharing one counter would report the same number twice.
    tabs[2]->onClick();
    tabs[0]->onClick();
    EXPECT_EQ(pressed, (std::vector<int>{2, 0}));
    EXPECT_EQ(tabs[1]->gameObject().name, "B");
    EXPECT_GT(tabs[0]->transform().position().y, tabs[2]->transform().position().y) << "the first tab is on top";
}

TEST_F(SceneKitTest, TheBackButtonStaysInTheTopLeftCorner) {
    auto* canvas = engine::ui::CreateCanvas("Canvas");
    int pressed = 0;
    auto* back = kit::BackButton("Back", &canvas->transform(), {.inset = {60, -54}, .onPress = [&] { ++pressed; }});
    auto* corner = engine::RectTransform::Of(back->gameObject());
    // Anchor (0, 1) is the top left corner and y grows upward, so the inset {60, -54} lies 60 to
    // the right of the corner and 54 below it. Being anchored there, the button follows the corner
    // when the canvas changes size.
    EXPECT_EQ(corner->anchorMin().x, 0.f);
    EXPECT_EQ(corner->anchorMin().y, 1.f);
    EXPECT_EQ(corner->anchoredPosition().x, 60.f);
    EXPECT_EQ(corner->anchoredPosition().y, -54.f);
    back->onClick();
    EXPECT_EQ(pressed, 1);
}

TEST_F(SceneKitTest, AScrollListLaysItsCellsInOneColumnInsideAMaskedView) {
    auto* canvas = engine::ui::CreateCanvas("Canvas");
    auto* content = kit::ScrollList("View", &canvas->transform(), {.cell = {80, 40}, .spacing = {0, 10}, .paddingTop = 5});
    // ScrollList returns the content that cells are added to, not the view; the mask and the
    // scroll component sit on its parent.
    auto* view = content->transform().parent();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->gameObject().GetComponent<engine::Mask>(), nullptr);
    auto* scroll = view->gameObject().GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // The scroll component must move the very object handed back, or cells added to it would stay
    // put.
    EXPECT_EQ(scroll->content.get(), content);
    EXPECT_FALSE(scroll->horizontal);
    auto* grid = content->gameObject().GetComponent<engine::GridLayoutGroup>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->constraintCount, 1);
    EXPECT_EQ(grid->cellSize.y, 40.f);
}

TEST_F(SceneKitTest, ATintTakesTheObjectsOwnPictureBeforeAChilds) {
    auto* own = kit::Sprite("Own", nullptr, {.order = 1});
    auto* inner = kit::Sprite("Inner", &own->transform(), {.order = 2});
    kit::Tint(own->gameObject(), engine::Color::Black());
    EXPECT_EQ(own->color, engine::Color::Black());
    // The tint stops at the object's own picture, so the child keeps its default white.
    EXPECT_EQ(inner->color, engine::Color::White());

    auto* holder = kit::Part("Holder", nullptr);
    // The holder has no picture of its own, which sends the tint on to the child.
    auto* picture = kit::Sprite("Picture", &holder->transform(), {});
    kit::Tint(*holder, engine::Color::Black());
    EXPECT_EQ(picture->color, engine::Color::Black()) << "an object without a picture colours its child's";
    kit::Tint(*kit::Part("Bare", nullptr), engine::Color::Black());  // nothing to colour, no harm
}

TEST_F(SceneKitTest, AMaskWithARangeMasksOnlyTheOrdersInIt) {
    auto* g = kit::Part("Window", nullptr);
    // The back order is left out of the range and the front order belongs to it: with back 30 and
    // front 32, only 31 and 32 are masked.
    auto* ranged = kit::AddMask(*g, {.art = "art/none/window.svg", .w = 10, .h = 10, .range = true, .back = 30, .front = 32});
    EXPECT_FALSE(ranged->Affects(0, 30));
    EXPECT_TRUE(ranged->Affects(0, 31));
    EXPECT_TRUE(ranged->Affects(0, 32));
    EXPECT_FALSE(ranged->Affects(0, 33));
    // Without .range no bounds apply, and even an order of -500 is masked.
    auto* open = kit::AddMask(*kit::Part("Open", nullptr), {.art = "art/none/window.svg", .w = 10, .h = 10});
    EXPECT_TRUE(open->Affects(0, -500));
}

TEST_F(SceneKitTest, TheCanvasHintHandWaitsHiddenOnItsOwnCanvasAboveTheRoom) {
    auto* root = engine::GameObject::Create("Room");
    Hand* hand = kit::CanvasHintHand(&root->transform(), 25);
    ASSERT_NE(hand, nullptr);
    // The hand starts inactive, so whoever wants to show the hint has to activate it first.
    EXPECT_FALSE(hand->gameObject().activeSelf());
    auto* canvas = engine::GameObject::Find("HandCanvas");
    ASSERT_NE(canvas, nullptr);
    // The canvas hangs under the room's root instead of standing alone in the scene; the 25 passed
    // in becomes its sorting order.
    EXPECT_EQ(canvas->transform().parent(), &root->transform());
    EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->sortingOrder, 25);
}

// A player that sees only the objects it is told are on screen, and writes down what it does.
class PlanPlayer : public activity::Player {
public:
    // The test fills onScreen by hand; did collects the actions as text in the order they happen.
    std::vector<std::string> onScreen, did;
    // Time stands still unless the test sets this: Wait only records its frames and does not
    // advance the count.
    long frame = 0;
    void Tap(engine::Vec2) override {}
    // The other ways of touching the screen do nothing and leave no entry, so a plan using them
    // would show up as a gap in did.
    bool Tap(const engine::GameObject*) override { return false; }
    bool TapNamed(const std::string& name) override {
        // A miss returns false without writing anything, so a failed try can be seen only through
        // the wait that follows it.
        if (std::find(onScreen.begin(), onScreen.end(), name) == onScreen.end()) return false;
        did.push_back("tap " + name);
        return true;
    }
    void Drag(engine::Vec2, engine::Vec2, int) override {}
    void Path(const std::vector<engine::Vec2>&, int) override {}
    void Hold(engine::Vec2, int) override {}
    void Key(engine::Key) override {}
    void Wait(int frames) override { did.push_back("wait " + std::to_string(frames)); }
    std::optional<engine::Vec2> Where(const engine::GameObject*) const override { return std::nullopt; }
    engine::Vec2 WorldToReference(engine::Vec3) const override { return {}; }
    long Frame() const override { return frame; }
    void Finish() override { did.push_back("finish"); }
};

TEST(KitPlan, StepsRunInOrderOnceTheRoomIsReadyAndAMissingTargetIsTriedAgain) {
    PlanPlayer p;
    // The second argument says how many frames to wait before the plan may begin, 0 meaning ready.
    // At frame 0 it returns 15, at frame 5 it returns 0. The returned step remembers its place in
    // the plan, so the same object has to be called each time.
    auto step = kit::RunPlan({kit::TapStep("Tab1", 30), kit::TapStep("Item2", 20), kit::FinishStep()},
                             [](activity::Player& pl) { return pl.Frame() < 2 ? 15 : 0; });
    step(p);  // not ready yet
    p.frame = 5;
    p.onScreen = {"Tab1"};
    // A tap that lands records two entries, the tap and then the step's own pause: "tap Tab1",
    // "wait 30".
    step(p);
    // The miss gives "wait 10" and leaves the plan where it is, so the next call tries Item2 again
    // instead of skipping it.
    step(p);  // Item2 is not on screen yet
    p.onScreen.push_back("Item2");
    step(p);
    step(p);
    step(p);  // the plan is over
    // Six calls make eight entries: the two successful taps give two each, and the unready start,
    // the miss, the finish and the call after the end give one each.
    EXPECT_EQ(p.did, (std::vector<std::string>{"wait 15", "tap Tab1", "wait 30", "wait 10", "tap Item2", "wait 20",
                                                "finish", "wait 10"}));
}
