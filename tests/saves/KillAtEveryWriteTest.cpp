// A run killed at any write of a purchase or of a daily gift leaves a save whose stars and items
// agree: the next start sees the stars paid equal to the price times the units received (the old
// state or the new one, never the stars without the item). A kill is the disk standing still from
// the n-th rename on; the next start is the game's own load on what is left. The same holds when the
// writes are carried out by the writer thread, as in a played run.
#include <fcntl.h>

#include <atomic>

#include <filesystem>
#include <functional>

#include "core/main/Main.h"
#include "core/profile/ManagerUser.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/object/GameObject.h"
#include "harness/GameHarness.h"
#include "petcare/bath/Controller.h"
#include "petcare/cabinet/CabinetController.h"
#include "petcare/feeding/Controller.h"
#include "petcare/hairdressing/Controller.h"
#include "petcare/items/JsonItems.h"
#include "petcare/manicure/Controller.h"

namespace {

namespace files = engine::files;

// From the killAt-th rename on, nothing reaches the disk any more.
struct Killer : files::SystemCalls {
    std::atomic<int> renames = 0;
    std::atomic<int> killAt = 0;  // 0: never
    bool dead() const { return killAt > 0 && renames >= killAt; }
    int Open(const char* path, int flags, int mode) override {
        if (dead() && (flags & (O_WRONLY | O_RDWR))) return -1;
        return SystemCalls::Open(path, flags, mode);
    }
    long Write(int fd, const void* data, size_t size) override { return dead() ? -1 : SystemCalls::Write(fd, data, size); }
    int Rename(const char* from, const char* to) override {
        ++renames;
        return dead() ? -1 : SystemCalls::Rename(from, to);
    }
    int Unlink(const char* path) override { return dead() ? -1 : SystemCalls::Unlink(path); }
};

struct PurchasePath {
    const char* name;
    const char* scene;
    /// Stars that leave the balance per unit received (negative: a gift that pays).
    std::function<int()> price;
    /// From the scene's start to just before the tap (writes here are not counted).
    std::function<void(testing_support::GameHarness&)> setUp;
    std::function<void(testing_support::GameHarness&)> buy;
    /// Units held, read from the loaded profile and the saved item lists.
    std::function<int()> units;
};

Cabinet::CabinetController* Shop() { return Cabinet::CabinetController::cc.get(); }

void OpenBathCabinet(testing_support::GameHarness& g) {
    engine::GameObject::Find("ShopButton")->GetComponent<Bath::OpenShop>()->OnMouseDown();
    ASSERT_TRUE(g.StepUntil([] { return Shop() != nullptr; }, 30));
    g.Step(15);
}

void OpenRefrigerator(testing_support::GameHarness& g) {
    engine::GameObject::Find("FridgeDoor")->GetComponent<ConsumableFood::OpenRefrigerator>()->OnMouseDown();
    ASSERT_TRUE(g.StepUntil([] { return Shop() != nullptr; }, 30));
    g.Step(15);
}

// The first priced item of a list, as a tab and index.
std::pair<int, int> FirstPriced(const JsonItems& items) {
    for (int t = 0; t < int(items.offset.size()); ++t)
        for (int i = 0; i < items.TabSize(t); ++i)
            if (items.Price(t, i).value_or(0) > 0) return {t, i};
    return {-1, -1};
}

int SavedPrice(const char* list, const char* seed, std::pair<int, int> at) {
    return JsonItems::Open(list, seed).Price(at.first, at.second).value_or(-1);
}

HairDressing::Controller* Salon() { return HairDressing::Spray::controller.get(); }
Manicure::Controller* Nails() { return Manicure::Nail::controller.get(); }

int ManicureRightPriced() {
    auto& coins = Nails()->items.coins;
    for (size_t i = Manicure::Controller::kRightOffset; i < coins.size(); ++i)
        if (coins[i] > 0) return int(i);
    return -1;
}

const PurchasePath kPaths[] = {
    {"bath_cabinet", "Bath", [] { return 100; }, OpenBathCabinet,
     [](testing_support::GameHarness& g) { ASSERT_TRUE(g.TapObject("Item2")); },
     [] { return ManagerUser::UserInfo.bathConsumables[2]; }},
    {"refrigerator", "Feeding", [] { return 100; }, OpenRefrigerator,
     [](testing_support::GameHarness& g) { ASSERT_TRUE(g.TapObject("Item3")); },
     [] { return ManagerUser::UserInfo.foodConsumables[3]; }},
    {"item_list", "Hairdressing",
     [] { return Salon()->items.Price(0, FirstPriced(Salon()->items).second).value_or(0); },
     [](testing_support::GameHarness&) { ASSERT_GE(FirstPriced(Salon()->items).first, 0); },
     [](testing_support::GameHarness&) { Salon()->ChangeItem(FirstPriced(Salon()->items).second); },
     // The list as the next start opens it: its price there is 0 once bought.
     [] {
         static std::pair<int, int> at;
         if (Salon()) at = {0, FirstPriced(Salon()->items).second};
         return SavedPrice("Hairdressing", "ItemsHairdressing", at) == 0 ? 1 : 0;
     }},
    {"bracelet", "ManicureSloth",
     [] { return Nails()->items.coins[size_t(ManicureRightPriced())]; },
     [](testing_support::GameHarness&) {
         Nails()->ChangeState(int(Manicure::States::Bracelet));
         ASSERT_GE(ManicureRightPriced(), 0);
     },
     [](testing_support::GameHarness&) { Nails()->PickRightItem(ManicureRightPriced() - Manicure::Controller::kRightOffset); },
     [] {
         static int at = -1;
         if (Nails()) at = ManicureRightPriced();
         auto list = JsonItems::Open("ManicureSloth", "ItemsManicure");
         return at >= 0 && size_t(at) < list.coins.size() && list.coins[size_t(at)] == 0 ? 1 : 0;
     }},
    // Day 1 of the gift: 150 stars and a card, or neither.
    {"daily_gift", "Menu", [] { return -150; },
     [](testing_support::GameHarness& g) {
         ASSERT_TRUE(g.StepUntil([] { return engine::GameObject::Find("Day1") != nullptr; }, 120));
         g.Step(30);
     },
     [](testing_support::GameHarness& g) { ASSERT_TRUE(g.TapObject("Day1")); },
     [] { return ManagerUser::UserInfo.cardsUnlocked; }},
};

struct Outcome {
    int writes = 0;  // renames from the tap until the run settled
    int stars = 0, units = 0;
};

class KillAtEveryWrite : public ::testing::TestWithParam<PurchasePath> {
protected:
    void TearDown() override {
        files::SetWritingInBackground(false);
        files::SetSystemCalls(nullptr);
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }

    /// Boots the scene, buys once with the disk dying at the killAt-th write of the purchase (0: never),
    /// then loads what is left as the next start would.
    Outcome Run(const PurchasePath& p, int killAt, bool background, int& starsBefore, int& unitsBefore) {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
        char tmpl[] = "/tmp/moonpuffs-kill-XXXXXX";
        dir_ = mkdtemp(tmpl);
        Killer killer;
        files::SetSystemCalls(&killer);
        Outcome out;
        {
            testing_support::HarnessOptions o;
            o.scene = p.scene;
            o.dataDir = dir_;
            o.dailyGift = std::string(p.name) == "daily_gift";
            auto game = std::make_unique<testing_support::GameHarness>(o);
            game->Step(60);
            p.setUp(*game);
            ManagerUser::UserInfo.starsAmount = 1000;
            ManagerUser::DataSave();
            starsBefore = ManagerUser::UserInfo.starsAmount;
            unitsBefore = p.units();
            const int price = p.price();
            EXPECT_NE(price, 0);
            const int start = killer.renames;
            if (killAt > 0) killer.killAt = start + killAt;
            files::SetWritingInBackground(background);
            p.buy(*game);
            game->StepSeconds(3);
            files::Flush();
            out.writes = killer.renames - start;
            files::SetWritingInBackground(false);
            game.reset();
        }
        files::SetSystemCalls(nullptr);
        ManagerUser::Reset();
        engine::paths::SetPersistentDataPath(dir_);
        engine::Prefs::Reload();
        out.stars = ManagerUser::DataLoad().starsAmount;
        out.units = p.units();
        return out;
    }

    void Sweep(const PurchasePath& p, bool background) {
        int stars0 = 0, units0 = 0;
        const Outcome whole = Run(p, 0, background, stars0, units0);
        ASSERT_EQ(whole.units, units0 + 1) << "the purchase itself went through";
        const int unitPrice = stars0 - whole.stars;
        ASSERT_GT(whole.writes, 0);
        // The purchase's own writes, and one more; MOONPUFFS_KILL_SWEEP=N goes N writes further.
        const char* sweep = std::getenv("MOONPUFFS_KILL_SWEEP");
        const int last = std::min(whole.writes, 8) + (sweep ? std::atoi(sweep) : 1);
        for (int k = 1; k <= last; ++k) {
            SCOPED_TRACE("killed at write " + std::to_string(k) + " of " + std::to_string(whole.writes));
            int s0 = 0, u0 = 0;
            Outcome o = Run(p, k, background, s0, u0);
            EXPECT_TRUE(o.units == u0 || o.units == u0 + 1) << o.units << " from " << u0;
            EXPECT_EQ(s0 - o.stars, unitPrice * (o.units - u0)) << "stars " << s0 << " -> " << o.stars;
        }
    }

    std::string dir_;
};

TEST_P(KillAtEveryWrite, LeavesTheStarsPaidEqualToWhatWasReceived) { Sweep(GetParam(), false); }

TEST_P(KillAtEveryWrite, ByTheWriterThreadLeavesTheStarsPaidEqualToWhatWasReceived) { Sweep(GetParam(), true); }


INSTANTIATE_TEST_SUITE_P(Purchases, KillAtEveryWrite, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
