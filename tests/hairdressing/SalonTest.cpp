// The cat's salon booted headless: paint layers and their caps, the dab rule, buying a style, and
// leaving (once) with the cat's picture and the played flag.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "core/profile/ManagerUser.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "harness/GameHarness.h"
#include "petcare/hairdressing/Controller.h"
#include "petcare/items/JsonItems.h"
#include "petcare/paint/PaintLayer.h"

using HairDressing::Controller;
using HairDressing::States;

namespace {

class Salon : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }
    void Boot() {
        game.reset();
        testing_support::HarnessOptions o;
        o.scene = "Hairdressing";
        game = std::make_unique<testing_support::GameHarness>(o);
        ASSERT_TRUE(game->StepUntil([] { return cc() && cc()->dynamicParent->transform().GetChild(0); }, 60));
        game->Step(3);
        testing_support::ClearCalls();
    }

    static Controller* cc() { return HairDressing::Spray::controller.get(); }
    static engine::Transform* Top(engine::Transform& holder) { return paint::TopLayer(holder); }
    static void Dab(engine::Transform& holder) {
        auto* wig = Top(holder)->gameObject().GetComponent<HairDressing::Wig>();
        ASSERT_NE(wig, nullptr);
        wig->Touch({float(paint::DabCount(Top(holder)->gameObject())), 0});
    }
    std::unique_ptr<testing_support::GameHarness> game;
};

TEST(PaintDabs, ANewDabOnlyBeyondTheGapInXOrY) {
    struct Case {
        std::optional<engine::Vec2> last;
        engine::Vec2 point;
        bool due;
    } cases[] = {
        {std::nullopt, {0, 0}, true},       {engine::Vec2{0, 0}, {0.05f, 0}, false},
        {engine::Vec2{0, 0}, {0.051f, 0}, true}, {engine::Vec2{0, 0}, {0.03f, 0.04f}, false},
        {engine::Vec2{0, 0}, {0, -0.06f}, true}, {engine::Vec2{1, 1}, {0.94f, 1.04f}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paint::FarEnough(c.last, c.point, Controller::kDabGap), c.due) << c.point.x << "," << c.point.y;
}

// Colour choices with or without painting in between: a style (and the tail) keeps at most its base
// and four paint layers, and a colour chosen before painting only recolours the top.
TEST_F(Salon, LayerCapsOnTheWigAndTheTail) {
    struct Case {
        int colours;
        bool paintEach;
        int layers;
    } cases[] = {{3, false, 1}, {1, true, 2}, {4, true, 5}, {9, true, 5}};
    for (const Case& k : cases) {
        Boot();
        Controller* c = cc();
        c->ChangeState(int(States::Paint));
        game->Step();
        engine::Transform* style = c->CurrentStyle();
        engine::Transform* tail = c->tailPivot.get();
        for (int i = 0; i < k.colours; ++i) {
            if (k.paintEach) {
                Dab(*style);
                Dab(*tail);
            }
            c->ChangeItem(1 + i % 2);
            game->Step();
        }
        EXPECT_EQ(paint::LiveChildCount(*style), k.layers) << k.colours << " colours";
        EXPECT_EQ(paint::LiveChildCount(*tail), k.layers) << k.colours << " colours, tail";
        // Only the top can be painted: one Wig and one collider per stack.
        int wigs = 0;
        for (engine::Transform* layer : style->children())
            wigs += int(layer->gameObject().GetComponents<HairDressing::Wig>().size());
        EXPECT_EQ(wigs, 1);
        // The top is the colour last chosen.
        EXPECT_EQ(Top(*style)->gameObject().GetComponent<engine::SpriteRenderer>()->sprite,
                  c->styleSprites[0][size_t(c->colorID)]);
    }
}

// The spray through the child's own input: a drag over the wig leaves dabs on its top layer.
TEST_F(Salon, SprayingTheWigLeavesDabs) {
    game->TapObject("Tab1");
    game->Step(5);
    Controller* c = cc();
    auto* top = Top(*c->CurrentStyle());
    engine::Rect b = top->gameObject().GetComponent<engine::SpriteRenderer>()->bounds();
    auto ref = [](engine::Vec2 w) { return engine::Vec2{667 + w.x * 100, 375 - w.y * 100}; };
    game->Drag(ref({b.x + b.w * 0.2f, b.y + b.h * 0.6f}), ref({b.x + b.w * 0.8f, b.y + b.h * 0.6f}), 30);
    game->Step(5);
    EXPECT_GT(paint::DabCount(top->gameObject()), 5);
    // Over the panel the can stays home.
    const int before = paint::DabCount(top->gameObject());
    game->Drag({300, 300}, {390, 320}, 10);
    game->Step(5);
    EXPECT_EQ(paint::DabCount(top->gameObject()), before);
}

TEST_F(Salon, APricedStyleIsPaidOnceAndThenFree) {
    ManagerUser::UserInfo.starsAmount = 100;
    Controller* c = cc();
    auto price = c->items.Price(0, 3);
    ASSERT_TRUE(price && *price > 0);
    c->ChangeItem(3);
    game->Step();
    EXPECT_EQ(ManagerUser::UserInfo.starsAmount, 100 - *price);
    auto saved = JsonItems::Load("Hairdressing");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Price(0, 3), 0);
    c->ChangeItem(3);
    game->Step();
    EXPECT_EQ(ManagerUser::UserInfo.starsAmount, 100 - *price);
}

TEST_F(Salon, ChangingStylesGivesTheBaseOneColliderAndOneWig) {
    Controller* c = cc();
    for (int s : {1, 0, 1, 0}) {
        c->ChangeItem(s);
        game->StepSeconds(0.6f);
    }
    engine::GameObject& base = c->hairPivot->GetChild(1)->GetChild(0)->gameObject();
    EXPECT_EQ(base.GetComponents<HairDressing::Wig>().size(), 1u);
    EXPECT_EQ(base.GetComponents<engine::Collider2D>().size(), 1u);
    EXPECT_EQ(c->hairID(), 0);
}

// Each decoration goes to the slot of its kind and replaces only what that slot wore.
TEST_F(Salon, DecorationsGoToTheSlotOfTheirKind) {
    Controller* c = cc();
    c->ChangeState(int(States::Decorate));
    game->Step();
    auto slot = [&](int i) { return c->cat->GetChild(i)->gameObject().GetComponent<engine::SpriteRenderer>()->sprite; };
    struct Case {
        int item, slot;
    } cases[] = {{0, 0}, {3, 1}, {6, 2}, {1, 0}, {4, 1}};  // the free bows, crowns and flower
    for (const Case& k : cases) {
        c->ChangeItem(k.item);
        game->Step();
        EXPECT_EQ(slot(k.slot), c->decorateSprites[size_t(k.item)]) << "item " << k.item;
    }
    EXPECT_EQ(slot(0), c->decorateSprites[1]);
    EXPECT_EQ(slot(1), c->decorateSprites[4]);
    EXPECT_EQ(slot(2), c->decorateSprites[6]);
}

TEST_F(Salon, LeavingTwiceTakesOnePictureAndGoesHomeOnce) {
    const std::string picture = engine::files::Join(game->dataDir(), "Cat.png");
    Controller* c = cc();
    c->FakeBack();
    game->Step(2);
    ASSERT_TRUE(engine::files::Exists(picture));
    std::remove(picture.c_str());
    game->TapObject("Back");
    c->ChangeState(int(States::Paint));
    game->StepSeconds(3.f);
    EXPECT_FALSE(engine::files::Exists(picture));
    EXPECT_EQ(c->currState, States::Decorate);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::TransitionLoad), 1);
    ASSERT_TRUE(game->StepUntil([&] { return game->ActiveSceneName() == "Menu"; }, 120));
    ManagerUser::DataLoad();
    EXPECT_TRUE(ManagerUser::UserInfo.catPlayed);
}

}  // namespace

// Both salons' side panels stand against the screen's left edge and reach its top and bottom, on
// every screen shape (the panels are the same build in both rooms).
TEST(SalonPanel, StandsAgainstTheLeftEdgeFromTopToBottomOnEveryShape) {
    for (const char* scene : {"Hairdressing", "Manicure"}) {
        for (auto [w, h] : {std::pair{1000, 750}, {1334, 750}, {1500, 750}}) {
            SCOPED_TRACE(std::string(scene) + " at " + std::to_string(w) + "x" + std::to_string(h));
            testing_support::HarnessOptions o;
            o.scene = scene;
            o.width = w;
            o.height = h;
            testing_support::GameHarness game(o);
            ASSERT_TRUE(game.StepUntil([] { return engine::GameObject::Find("PanelBacking") != nullptr; }, 120));
            game.Step(3);
            const engine::Rect r =
                engine::RectTransform::Of(*engine::GameObject::Find("PanelBacking"))->ReferenceBounds();
            EXPECT_NEAR(r.x, 0.f, 1.f);
            EXPECT_LE(r.y, 0.5f);
            EXPECT_GE(r.y + r.h, float(h) - 0.5f);
        }
    }
}
