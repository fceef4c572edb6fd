// The manicure booted headless: scrubbing a nail clean pays once, paint layers and their cap, the
// paint loop's end, the working sound after Escape, the right-hand bracelets' prices, and leaving
// with each pet's picture and flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/main/Main.h"
#include "core/profile/ManagerUser.h"
#include "core/sound/ManagerSound.h"
#include "core/sound/ManagerSoundSource.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "harness/GameHarness.h"
#include "petcare/items/JsonItems.h"
#include "petcare/manicure/Controller.h"
#include "petcare/paint/PaintLayer.h"

using Manicure::Controller;
using Manicure::Nail;
using Manicure::States;

namespace {

// Boots a manicure scene headless and drives it through its controller: states and items are
// changed by direct calls, and strokes are played by calling a nail's Touch with a position and a
// time step. Results are read from the nail's layers, the captured log, the recorded service calls
// and the profile. The helpers look the controller and the top nail up again at each call, because
// a boot replaces the scene and a new colour on a painted nail moves the work to a new layer.
class ManicureRoom : public ::testing::Test {
protected:
    void SetUp() override { Boot("ManicureSloth"); }
    void Boot(const std::string& scene) {
        // The old game has to be gone before the next is built; assigning alone would construct
        // the second while the first still lives.
        game.reset();
        testing_support::HarnessOptions o;
        o.scene = scene;
        game = std::make_unique<testing_support::GameHarness>(o);
        // The controller does not exist during the first steps, so it is tested for null before
        // its dynamic parent is asked for a child.
        ASSERT_TRUE(game->StepUntil([] { return cc() && cc()->dynamicParent->transform().GetChild(0); }, 60));
        game->Step(3);
        // Calls made while booting are dropped, so the tests count only what they cause
        // themselves.
        testing_support::ClearCalls();
    }
    static Controller* cc() { return Nail::controller.get(); }
    static engine::Transform* FirstNail() { return cc()->leftHand->GetChild(0); }
    static Nail* TopNail() { return paint::TopLayer(*FirstNail())->gameObject().GetComponent<Nail>(); }
    int Logged(const std::string& line) {
        const auto& lines = engine::Log::Captured();
        return int(std::count_if(lines.begin(), lines.end(), [&](const engine::LogLine& l) { return l.text == line; }));
    }
    std::unique_ptr<testing_support::GameHarness> game;
};

// Several contacts that add up to the nail's cleaning time clean it once; scrubbing on pays nothing.
// The clean state travels with the nail's top layer when a colour starts a new one.
TEST_F(ManicureRoom, ScrubbingCleansANailOncePaysOnce) {
    Nail* nail = TopNail();
    // Rounded down plus one, so this many touches outlast the cleaning time. With a cleanTime of 1
    // it is 51: a contact of 25 touches lasts 0.5 s and cleans nothing alone, while three contacts
    // last 1.5 s and run on past the moment of cleaning.
    const int steps = int(nail->cleanTime / 0.02f) + 1;
    for (int contact = 0; contact < 3; ++contact) {
        nail->cleaning = true;
        for (int i = 0; i < steps / 2; ++i) nail->Touch({0, 0}, 0.02f);
        nail->cleaning = false;
    }
    EXPECT_EQ(Logged("Nail cleaned"), 1);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::Collect), 1);

    cc()->ChangeState(int(States::Paint));
    // This touch paints the nail; a colour change on an unpainted layer would recolour it and no
    // copy would appear.
    TopNail()->Touch({0, 0}, 0.02f);
    cc()->ChangeItem(2);
    game->Step();
    Nail* copy = TopNail();
    ASSERT_NE(copy, nail);
    EXPECT_TRUE(copy->isCleaned);
    cc()->ChangeState(int(States::Polish));
    // The copy gets a full cleaning time of its own, so a lost clean state would show as a second
    // log line and a second payment.
    copy->cleaning = true;
    for (int i = 0; i < steps; ++i) copy->Touch({0, 0}, 0.02f);
    EXPECT_EQ(Logged("Nail cleaned"), 1);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::Collect), 1);
}

// The Paint tab's rows: a plain colour tints the brush and the nail's plain art; the rainbow row
// paints the nails' own rainbow art, untinted, with its own brush.
TEST_F(ManicureRoom, APlainColourTintsTheNailAndTheRainbowPaintsItsOwnArt) {
    Main::Instance()->UserInfo->starsAmount = 100;  // the rainbow is priced
    Controller* c = cc();
    c->ChangeState(int(States::Paint));
    game->Step();
    struct Case {
        int item;
        // The rainbow stands between two plain colours, so the last case shows that plain art,
        // tint and brush come back after it.
        bool rainbow;
    } cases[] = {{2, false}, {6, true}, {8, false}};
    for (const Case& k : cases) {
        c->ChangeItem(k.item);
        game->Step();
        auto* top = paint::TopLayer(*FirstNail())->gameObject().GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(top->sprite, k.rainbow ? c->moonpuffNails[0] : c->normalNails[0]) << k.item;
        EXPECT_EQ(top->color, k.rainbow ? engine::Color::White() : c->polishes[size_t(k.item)].colour) << k.item;
        EXPECT_EQ(c->draggingObj->sprite, k.rainbow ? c->nailPainterMoonpuff : c->nailPainter) << k.item;
        TopNail()->Touch({float(k.item), 0}, 0.02f);  // painted: the next colour starts a layer of its own
    }
    // The first colour goes onto the layer that was there; the second and third each find it
    // painted and add one.
    EXPECT_EQ(paint::LiveChildCount(*FirstNail()), 3);
}

TEST_F(ManicureRoom, ANailKeepsAtMostSixLayers) {
    struct Case {
        int colours;
        bool paintEach;
        // Unpainted changes reuse the single layer. Painted ones add one each to the first: 2
        // colours give 3 layers, 5 give 6, and 12 would give 13 but stop at 6.
        int layers;
    } cases[] = {{4, false, 1}, {2, true, 3}, {5, true, 6}, {12, true, 6}};
    for (const Case& k : cases) {
        Boot("ManicureSloth");
        cc()->ChangeState(int(States::Paint));
        for (int i = 0; i < k.colours; ++i) {
            if (k.paintEach) TopNail()->Touch({float(i), 0}, 0.02f);
            // Items 1 and 2 take turns, so each change really brings another colour than the one
            // before.
            cc()->ChangeItem(1 + i % 2);
            game->Step();
        }
        EXPECT_EQ(paint::LiveChildCount(*FirstNail()), k.layers) << k.colours << " colours";
        // The layers underneath are only pictures: the Nail component is found on one layer,
        // however many there are.
        int nails = 0;
        for (engine::Transform* layer : FirstNail()->children()) nails += int(layer->gameObject().GetComponents<Nail>().size());
        EXPECT_EQ(nails, 1);
    }
}

// One stroke's looping paint sound ends with the stroke.
TEST_F(ManicureRoom, ThePaintLoopStopsWhenTheStrokeEnds) {
    cc()->ChangeState(int(States::Paint));
    auto loops = [] {
        int n = 0;
        // The controller's own working sound is left out, so only players started for the stroke
        // are counted.
        for (ManagerSoundSource* s : ManagerSound::TypePlayers(ManagerSound::TYPE_EFFECT))
            if (s != cc()->brush() && s->clip == cc()->paintNail) ++n;
        return n;
    };
    Nail* nail = TopNail();
    // The collider sits on the parent of the dragged picture. It is handed straight to the trigger
    // methods, so the stroke does not depend on moving the tool through the physics.
    auto* tool = cc()->draggingObj->transform().parent()->gameObject().GetComponent<engine::Collider2D>();
    ASSERT_NE(tool, nullptr);
    for (int stroke = 0; stroke < 3; ++stroke) {
        nail->OnTriggerEnter2D(*tool);
        // The point moves on by 0.2 with each touch, from 1.0 to 1.8 in stroke 1, and five touches
        // must still share one loop.
        for (int i = 0; i < 5; ++i) nail->Touch({float(stroke) + 0.2f * float(i), 0}, 0.02f);
        EXPECT_EQ(loops(), 1);
        nail->OnTriggerExit2D(*tool);
        game->Step();
        EXPECT_EQ(loops(), 0);
    }
}

TEST_F(ManicureRoom, TheWorkingSoundComesBackAfterEscape) {
    ASSERT_NE(cc()->brush(), nullptr);
    game->PressKey(engine::Key::Escape);
    game->Step(3);
    ASSERT_NE(cc()->brush(), nullptr);
    EXPECT_TRUE(cc()->brush()->started());
}

TEST_F(ManicureRoom, APricedRightBraceletIsPaidOnceARefusalSignalsOnce) {
    Controller* c = cc();
    c->ChangeState(int(States::Bracelet));
    // The right-hand prices follow the left ones from kRightOffset on, while PickRightItem takes
    // an index counted from that offset. The last priced one is kept; -1 means none, and the
    // assertion below stops before it is used as an index.
    int priced = -1;
    for (int i = 0; i + Controller::kRightOffset < int(c->items.coins.size()); ++i)
        if (c->items.coins[size_t(i + Controller::kRightOffset)] > 0) priced = i;
    ASSERT_GE(priced, 0);
    const int price = c->items.coins[size_t(priced + Controller::kRightOffset)];

    // One star short: the pick is refused with one FadeTo and takes nothing.
    ManagerUser::UserInfo.starsAmount = price - 1;
    c->PickRightItem(priced);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::FadeTo), 1);
    EXPECT_EQ(ManagerUser::UserInfo.starsAmount, price - 1);

    // With exactly the price in hand the first pick leaves 0 stars. The second must find the
    // bracelet already paid for, or it would be refused and raise the FadeTo count to 2.
    ManagerUser::UserInfo.starsAmount = price;
    c->PickRightItem(priced);
    c->PickRightItem(priced);
    EXPECT_EQ(ManagerUser::UserInfo.starsAmount, 0);
    // Loaded from storage again, to show that the zeroed price was saved and not just changed in
    // memory.
    auto saved = JsonItems::Load("ManicureSloth");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coins[size_t(priced + Controller::kRightOffset)], 0);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::FadeTo), 1);
}

TEST_F(ManicureRoom, LeavingTakesThePetsPictureOnceAndSetsItsFlag) {
    struct Case {
        const char* scene;
        const char* picture;
        // A pointer to member lets one loop check a different flag for each scene.
        bool User::*flag;
    } cases[] = {{"ManicureSloth", "Sloth.png", &User::slothPlayed}, {"Manicure", "Unicorn.png", &User::unicornPlayed}};
    for (const Case& k : cases) {
        Boot(k.scene);
        const std::string picture = engine::files::Join(game->dataDir(), k.picture);
        cc()->FakeBack();
        game->Step(2);
        ASSERT_TRUE(engine::files::Exists(picture)) << k.scene;
        // With the first picture deleted, a later attempt to leave that took another would bring
        // the file back.
        std::remove(picture.c_str());
        game->TapObject("Back");
        cc()->FakeBack();
        game->StepSeconds(3.f);
        EXPECT_FALSE(engine::files::Exists(picture));
        EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::TransitionLoad), 1);
        // The profile is loaded again, so the flag checked is the one that was saved.
        ManagerUser::DataLoad();
        EXPECT_TRUE(ManagerUser::UserInfo.*k.flag) << k.scene;
    }
}

}  // namespace
