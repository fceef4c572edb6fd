// The flying stars: collections credit exactly their amount star by star, payments are taken in one
// step before their stars fly, and the bursts, the "+N" label and the tap-me star.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "StarsFixture.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "rewards/jackpot/CoinAnimation.h"
#include "rewards/jackpot/StarAnimation.h"
#include "rewards/jackpot/Wallet.h"

namespace {

using Jackpot = StarsWorld;

int ActiveStars(Main* m) {
    int n = 0;
    for (auto& s : m->jackpot->star) n += s->gameObject().activeSelf();
    return n;
}

TEST_F(Jackpot, CollectingAHundredCreditsExactlyAHundredInStepsSavingEachOne) {
    Main* m = MakeRoot(500);
    ASSERT_EQ(int(m->jackpot->star.size()), MainSetup::kFlyingStars);
    m->Collect(100);
    EXPECT_EQ(m->UserInfo->starsAmount, 500);  // nothing lands before its star

    // Each credit is saved as it is made: the balance at every save, in order.
    std::vector<int> saved;
    auto saving = ManagerUser::OnDataSave.Subscribe([&] { saved.push_back(m->UserInfo->starsAmount); });
    std::set<int> flew;
    int shown = 500;
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        // The counter only ever counts up, even when the 90 arrive while single stars are counting.
        int now = std::stoi(CounterText(m));
        EXPECT_GE(now, shown) << "frame " << frame;
        shown = now;
        for (int i = 0; i < MainSetup::kFlyingStars; ++i)
            if (m->jackpot->star[size_t(i)]->gameObject().activeSelf()) flew.insert(i);
    }
    saving.Reset();
    EXPECT_EQ(m->UserInfo->starsAmount, 600);
    EXPECT_EQ(SavedStars(), 600);
    std::map<int, int> steps;  // size of a credit -> how many
    for (size_t i = 0; i < saved.size(); ++i) steps[saved[i] - (i ? saved[i - 1] : 500)] += 1;
    EXPECT_EQ(steps, (std::map<int, int>{{1, 10}, {90, 1}}));
    EXPECT_EQ(int(flew.size()), MainSetup::kFlyingStars);
    EXPECT_EQ(ActiveStars(m), 0);
    EXPECT_EQ(CounterText(m), "600");
    // The "+100" has risen, faded and is left ready for the next one.
    engine::Text* label = m->jackpot->text.get();
    EXPECT_EQ(label->text, "+100");
    EXPECT_FALSE(label->enabled());
    EXPECT_EQ(label->color, engine::Color::White());
    EXPECT_TRUE(engine::Log::ContainsFragment("END POS = ("));
}

TEST_F(Jackpot, StarsStartAFifthOfASecondLaterATenthApartAndFastOnesLandSooner) {
    struct { bool fast; float landsBy; } cases[] = {{false, 0.2f + 0.6f}, {true, 0.2f + 0.2f}};
    for (auto c : cases) {
        SCOPED_TRACE(c.fast ? "fast" : "normal");
        Main* m = Main::Instance();
        if (!m) m = MakeRoot(500);
        m->UserInfo->starsAmount = 500;
        m->StartRoutine(m->jackpot->Collect(3, c.fast));
        StepSeconds(0.18f);
        EXPECT_EQ(ActiveStars(m), 0);
        StepSeconds(0.05f);
        EXPECT_EQ(ActiveStars(m), 1);
        StepSeconds(0.1f);
        EXPECT_EQ(ActiveStars(m), 2);
        // The first landing comes at its flight's end, not before.
        StepSeconds(c.landsBy - 0.33f - 0.05f);
        EXPECT_EQ(m->UserInfo->starsAmount, 500);
        StepSeconds(0.1f);
        EXPECT_EQ(m->UserInfo->starsAmount, 501);
        StepSeconds(1.f);
        EXPECT_EQ(m->UserInfo->starsAmount, 503);
        EXPECT_FALSE(m->jackpot->star[3]->gameObject().activeSelf());
    }
}

TEST_F(Jackpot, FlyingStarsCarryOnAcrossASceneChange) {
    engine::SceneManager::Register("Before", [](engine::Scene) { engine::GameObject::Create("BeforeRoot"); });
    engine::SceneManager::Register("After", [](engine::Scene) { engine::GameObject::Create("AfterRoot"); });
    engine::SceneManager::LoadSceneAsync("Before");
    Step(2);
    Main* m = MakeRoot(500);
    m->Collect(25);
    StepSeconds(0.5f);  // stars in the air
    engine::SceneManager::LoadSceneAsync("After");
    StepSeconds(0.1f);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "After");
    StepSeconds(2.f);
    EXPECT_EQ(m->UserInfo->starsAmount, 525);
    EXPECT_EQ(SavedStars(), 525);
    EXPECT_EQ(CounterText(m), "525");
}

TEST_F(Jackpot, ClosingTheGameMidFlightLosesNoStar) {
    Main* m = MakeRoot(500);
    m->Collect(100);
    StepSeconds(0.9f);  // some stars have landed, most are still in the air or waiting
    int landed = m->UserInfo->starsAmount - 500;
    EXPECT_GT(landed, 0);
    EXPECT_LT(landed, 100);
    EXPECT_EQ(m->jackpot->owed(), 100 - landed);
    world.reset();
    EXPECT_EQ(SavedStars(), 600);
}

// A shop as the later screens write one: check the balance, pay, hand the item over.
struct Shop {
    Main* main;
    int price;
    int granted = 0;
    void Tap() {
        if (main->UserInfo->starsAmount >= price) {
            if (main->PayItem(price)) ++granted;
        } else {
            main->OnAnswerWrongLevel(nullptr);
        }
    }
};

TEST_F(Jackpot, TwoQuickPurchasesWithStarsForOneGrantOneAndTakeItsPriceAtOnce) {
    Main* m = MakeRoot(150);
    Shop shop{m, 100};
    shop.Tap();
    shop.Tap();  // the same frame
    Step();
    shop.Tap();  // while the first payment's stars fly
    EXPECT_EQ(shop.granted, 1);
    EXPECT_EQ(m->UserInfo->starsAmount, 50);
    EXPECT_EQ(SavedStars(), 50);
    EXPECT_EQ(Refusals(), 2);

    // The counter still shows the stars as they leave, one by one, and never the price twice.
    std::vector<int> shown;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        shown.push_back(std::stoi(CounterText(m)));
    }
    EXPECT_GE(shown.front(), 140);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i], shown[i - 1]);
    EXPECT_TRUE(std::find_if(shown.begin(), shown.end(), [](int v) { return v < 150 && v > 140; }) != shown.end());
    EXPECT_EQ(shown.back(), 50);
    EXPECT_EQ(m->UserInfo->starsAmount, 50);
    EXPECT_EQ(ActiveStars(m), 0);
}

TEST_F(Jackpot, APaymentTheBalanceCannotCoverIsRefusedWhicheverWayItIsStarted) {
    Main* m = MakeRoot(30);
    EXPECT_FALSE(m->PayItem(100));
    m->StartRoutine(m->jackpot->PayStars(31));
    Step(5);
    EXPECT_EQ(m->UserInfo->starsAmount, 30);
    EXPECT_EQ(Refusals(), 2);
    EXPECT_EQ(Saves(), 0);
    EXPECT_EQ(ActiveStars(m), 0);

    // Started directly, the flying payment takes its price up front as well.
    m->StartRoutine(m->jackpot->PayStars(25));
    EXPECT_EQ(m->UserInfo->starsAmount, 5);
    EXPECT_EQ(SavedStars(), 5);
    StepSeconds(2.f);
    EXPECT_EQ(m->UserInfo->starsAmount, 5);
    EXPECT_EQ(CounterText(m), "5");
    EXPECT_TRUE(m->PayItem(0));  // nothing to pay
    EXPECT_EQ(m->UserInfo->starsAmount, 5);
}

TEST_F(Jackpot, BurstsAtAScreenPointAppearAtItsWorldPoint) {
    world->BeginConstruction();
    auto* camObj = engine::GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform().SetPosition({0, 0, -10});
    camObj->AddComponent<engine::Camera>();
    world->EndConstruction();
    MakeRoot();
    Step();
    Wallet* w = Wallet::instance.get();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->starsPS(), nullptr);
    // The middle of the 1334 x 750 screen is the camera's point; 100 pixels are one world unit.
    w->StarsExplosionUI(30, {667 + 100, 375 + 50, 0});
    EXPECT_NEAR(w->starsPS()->transform().position().x, 1.f, 1e-3);
    EXPECT_NEAR(w->starsPS()->transform().position().y, 0.5f, 1e-3);
    EXPECT_EQ(w->starsPS()->particleCount(), 30);
    w->StarsExplosionBig(42);
    EXPECT_EQ(w->starsPSBig()->particleCount(), 42);
    // Screens that know reference pixels (top-left origin) burst through the root's services.
    services::StarsExplosionUI(10, {667 - 200, 375 + 100});
    EXPECT_NEAR(w->starsPS()->transform().position().x, -2.f, 1e-3);
    EXPECT_NEAR(w->starsPS()->transform().position().y, -1.f, 1e-3);
    EXPECT_EQ(w->starsPS()->particleCount(), 40);
}

TEST_F(Jackpot, AWalletWithoutItsBurstsSaysSoAndDoesNothing) {
    world->BeginConstruction();
    auto* w = engine::GameObject::Create("Wallet")->AddComponent<Wallet>();
    world->EndConstruction();
    Step();
    EXPECT_TRUE(engine::Log::Contains("Was null!"));
    w->StarsExplosion(30, {1, 1, 0}, true);
    w->StarsExplosionUI(30, {10, 10, 0});
    EXPECT_EQ(w->starsPS(), nullptr);
}

TEST_F(Jackpot, TheTapMeStarPaysOneStarHoweverOftenItIsTapped) {
    Main* m = MakeRoot(500);
    world->BeginConstruction();
    auto* star = engine::GameObject::Create("Star")->AddComponent<StarAnimation>();
    world->EndConstruction();
    StepSeconds(0.3f);
    EXPECT_EQ(star->transform().localScale().x, 1.f);
    star->StarClicked();
    Step();
    star->StarClicked();
    StepSeconds(0.5f);
    EXPECT_FALSE(star->gameObject().activeSelf());
    EXPECT_EQ(m->UserInfo->starsAmount, 501);
}

TEST_F(Jackpot, BonusPicturesRiseWithAPlusOneAndAreLeftHiddenAndWhite) {
    Main* m = MakeRoot();
    auto card = engine::Sprites::Load("art/ui/card_back.svg", 100, 0);
    m->jackpot->BonusCard(card);
    m->jackpot->BonusItem(card);
    engine::Image* c = m->jackpot->bonusCard.get();
    EXPECT_TRUE(c->enabled());
    EXPECT_EQ(c->sprite, card);
    StepSeconds(1.6f);
    for (engine::Image* i : {c, m->jackpot->bonusItem.get()}) {
        EXPECT_FALSE(i->enabled());
        EXPECT_EQ(i->color, engine::Color::White());
    }
    EXPECT_EQ(m->jackpot->text->text, "+1");
    EXPECT_FALSE(m->jackpot->text->enabled());
}

TEST_F(Jackpot, ABonusCardRisesFromThePointerAndBesideAnItemRisingWithIt) {
    Main* m = MakeRoot();
    auto look = engine::Sprites::Load("art/ui/card_back.svg", 100, 0);
    const float width = float(engine::Device::ScreenWidth()), height = float(engine::Device::ScreenHeight());
    struct Case {
        float x;  // the pointer, from the left
        bool withItem;
        float cardX;  // where the card starts
    };
    const float beside = CollectJackpot::kBesideItem;
    for (const Case& c : {Case{300, false, 300}, Case{1100, false, 1100}, Case{1100, true, 1100 - beside},
                          Case{300, true, 300 + beside}}) {
        SCOPED_TRACE(std::to_string(c.x) + (c.withItem ? " with an item" : ""));
        ASSERT_LT(c.x, width);
        engine::Input::FeedPointerMove({c.x, 300});
        Step();
        if (c.withItem) m->jackpot->BonusItem(look);
        m->jackpot->BonusCard(look);
        const engine::Vec3 card = m->jackpot->bonusCard->transform().position();
        EXPECT_FLOAT_EQ(card.x, c.cardX);
        EXPECT_FLOAT_EQ(card.y, height - 300);
        if (c.withItem) {
            EXPECT_FLOAT_EQ(m->jackpot->bonusItem->transform().position().x, c.x);
        }
        StepSeconds(1.6f);  // both have risen and gone
    }
}

TEST_F(Jackpot, ScoreCoinsFlyTheirPathAndBurstAtTheEnd) {
    Main* m = MakeRoot();
    Step();
    Wallet* w = Wallet::instance.get();
    w->minCoins = w->maxCoins = 3;
    w->duration = 0.5f;
    w->coinTemplate = engine::Prefab{[](engine::Transform* parent) {
        auto* g = engine::GameObject::Create("Coin", parent);
        g->AddComponent<CoinAnimation>();
        return g;
    }};
    w->ScorePoints({0, 0, 0}, 50, 0.f);
    w->starsPS()->Clear();
    w->starsPS()->settings().startLifetime = 10;  // count the end bursts, not how long they last
    Step(2);
    EXPECT_NE(engine::GameObject::Find("Coin"), nullptr);
    StepSeconds(1.f);
    EXPECT_EQ(engine::GameObject::Find("Coin"), nullptr);
    EXPECT_EQ(w->starsPS()->particleCount(), 3 * 7);
    (void)m;
}

}  // namespace
