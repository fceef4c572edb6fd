// Price lists and their buttons: what a press costs, what is written, and how a bad saved copy is
// mended without charging the child twice.
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "petcare/items/JsonItems.h"
#include "petcare/items/Lateral.h"
#include "petcare/items/SelectableItems.h"
#include "petcare/items/SidePanel.h"
#include "stars/StarsFixture.h"

namespace {

// Fixture for the price list tests. It adds to StarsWorld a ready button, a look at the saved copy
// and the list as it ships, so a test can compare what a press did in memory with what reached the
// disk.
class Items : public StarsWorld {
protected:
    /// A button in a canvas of its own, at index `index` of its tab.
    SelectableItems* MakeButton(int index) {
        world->BeginConstruction();
        auto* canvas = engine::ui::CreateCanvas("Panel");
        auto* b = CreateItemButton("Item", &canvas->transform(), {120, 120}, {}, index);
        world->EndConstruction();
        Step();
        return b;
    }
    // The saved copy of list `name`, parsed. A missing file and one that FromJson rejects both
    // give nullopt, so an empty result alone does not prove that nothing was written.
    static std::optional<JsonItems> OnDisk(const std::string& name) {
        auto text = engine::files::ReadText(JsonItems::SavedPath(name));
        return text ? JsonItems::FromJson(*text) : std::nullopt;
    }
    // The list as the resource holds it, for use as the expected value. The result of Peek is
    // dereferenced unchecked, so `resource` has to name one that exists.
    static JsonItems Seed(const std::string& resource) { return *ItemSeed(resource).Peek(); }
};

// Prices of all tabs lie in one flat array, and a tab's offset is the index of its first item.
// With offsets {0, 3}, item 2 of tab 1 is coins[3 + 2], the entry this test sets and reads back. A
// press that is paid for sets that entry to 0, which makes the item free from then on.
TEST_F(Items, PickItemsChargesThePriceInTheListOnce) {
    struct Case {
        const char* what;
        int32_t price;      // entry of tab 1, item 2
        int32_t shown;      // what the button showed before the press
        int stars;
        bool answer;
        int starsAfter;
        int32_t entryAfter;
        bool saved;
    };
    // The boundary is the exact balance: 30 stars buy a 30 star item and leave 0, while 29 are
    // refused with balance and entry untouched. An entry of -1 is no price to pay: the press is
    // refused and the entry stays -1.
    const Case cases[] = {
        {"free", 0, 0, 100, true, 100, 0, false},
        {"exact", 30, 30, 30, true, 0, 0, true},
        {"one short", 30, 30, 29, false, 29, 30, false},
        {"advert", -1, -1, 100, false, 100, -1, false},
        // The entry, not the button's memory of it, is the price.
        {"shown free, priced now", 40, 0, 100, true, 60, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world, data folder and root for every case.
        TearDown();
        // The test framework has already run SetUp once before the body and runs TearDown once
        // after it, so each case tears down first and then sets up; the other order would leave
        // the pairs unbalanced.
        SetUp();
        Main* m = MakeRoot(c.stars);
        auto* button = MakeButton(2);
        // Three entries for tab 0 and four for tab 1. The neighbours cost 5, so a press that
        // worked out the wrong index would charge or clear a different number.
        JsonItems list{{5, 5, 5, 5, 5, c.shown, 5}, {0, 3}};
        button->SetItems(1, list);
        EXPECT_EQ(button->priceTag()->activeSelf(), c.shown > 0);
        EXPECT_FALSE(button->adBadge()->activeSelf());  // adverts are off in this build
        // Changed after SetItems, so the button still shows the earlier price. In the last case it
        // shows free while the entry says 40, and the press has to take 100 - 40 = 60.
        list.coins[5] = c.price;
        engine::Log::ClearCaptured();

        EXPECT_EQ(button->PickItems(1, list, "Test"), c.answer);
        // The whole price leaves the balance at the tap, and is on disk already.
        EXPECT_EQ(m->UserInfo->starsAmount, c.starsAfter);
        EXPECT_EQ(SavedStars(), c.starsAfter);
        EXPECT_EQ(list.coins[5], c.entryAfter);
        // The entry just before the bought one keeps its price.
        EXPECT_EQ(list.coins[4], 5);
        auto disk = OnDisk("Test");
        // The file appears when a price was paid. A free item changes nothing worth saving, and a
        // refused press must not leave a copy behind.
        EXPECT_EQ(disk.has_value(), c.saved);
        if (disk) {
            EXPECT_EQ(disk->coins[5], 0);
        }
        EXPECT_EQ(engine::Log::Contains("Rewarded not loaded"), c.price < 0);
        if (c.answer) {
            EXPECT_FALSE(button->priceTag()->activeSelf());
        }

        // Pressed again: free now, nothing paid or written.
        int before = m->UserInfo->starsAmount;
        // After a paid press the file is there already, so its presence could not reveal a second
        // write. The log is emptied here and searched for the save message instead.
        engine::Log::ClearCaptured();
        if (c.answer) {
            EXPECT_TRUE(button->PickItems(1, list, "Test"));
            EXPECT_EQ(m->UserInfo->starsAmount, before);
            EXPECT_FALSE(engine::Log::ContainsFragment("File content(json): "));
        }
    }
}

// An item index is checked against its own tab, not against the whole list. Item 3 of tab 0 would
// land on coins[0 + 3], the 50 star entry of tab 1, and tab 7 does not exist; both presses succeed
// without charging.
TEST_F(Items, ButtonsPastTheirTabAreFreeAndTouchNothing) {
    Main* m = MakeRoot(100);
    auto* button = MakeButton(3);
    // Tab 0 holds three items; item 3 would be tab 1's first.
    JsonItems list{{0, 0, 0, 50}, {0, 3}};
    button->SetItems(0, list);
    EXPECT_FALSE(button->priceTag()->activeSelf());
    EXPECT_TRUE(button->PickItems(0, list, "Test"));
    EXPECT_TRUE(button->PickItems(7, list, "Test"));
    EXPECT_EQ(list.coins[3], 50);
    EXPECT_EQ(m->UserInfo->starsAmount, 100);
    EXPECT_FALSE(OnDisk("Test"));
}

TEST_F(Items, PricesOfEveryLengthFitOnOneLineOfTheTagOnEveryButtonSize) {
    MakeMain();
    for (float size : {110.f, 136.f, 170.f}) {
        world->BeginConstruction();
        auto* canvas = engine::ui::CreateCanvas("Panel" + std::to_string(int(size)));
        auto* b = CreateItemButton("Item", &canvas->transform(), {size, size}, {}, 0);
        world->EndConstruction();
        Step();
        for (int price : {60, 100, 1000, 9999}) {
            SCOPED_TRACE(std::to_string(int(size)) + " px, " + std::to_string(price));
            b->SetItems(0, JsonItems{{price}, {0}});
            // The number is expected as the second child of the price tag, so reordering the tag's
            // children breaks this lookup.
            auto* label = b->priceTag()->transform().GetChild(1)->gameObject().GetComponent<engine::Text>();
            ASSERT_EQ(label->text, std::to_string(price));
            const engine::Vec2 box = engine::RectTransform::Of(label->gameObject())->sizeDelta();
            // Comparing the height as well as the width catches a price that fits the width by
            // wrapping onto a second line.
            const engine::Vec2 drawn = label->preferredSize();
            EXPECT_LE(drawn.x, box.x);
            EXPECT_LE(drawn.y, box.y);
            // Keeps the fit from being reached by shrinking the digits too far.
            EXPECT_GE(label->resolvedFontSize(), 20) << "still readable";
        }
    }
}

TEST_F(Items, FirstVisitSeedsAndSavesTheNextReadsTheCopy) {
    MakeRoot();
    JsonItems first = JsonItems::Open("Cook", "ItemsCookFood");
    EXPECT_TRUE(engine::Log::Contains("File <ItemsCook> not found. LOAD"));
    EXPECT_TRUE(engine::Log::Contains("Loading items from Res: ItemsCookFood"));
    EXPECT_EQ(first, Seed("ItemsCookFood"));
    EXPECT_EQ(OnDisk("Cook"), first);
    // Written pretty, `coins` first.
    auto text = *engine::files::ReadText(JsonItems::SavedPath("Cook"));
    EXPECT_LT(text.find("\"coins\""), text.find("\"offset\""));
    EXPECT_NE(text.find("[\n"), std::string::npos);

    // A bought item makes the saved copy differ from a fresh seed. The log is cleared before the
    // second Open because the first visit's seed message would otherwise still be found.
    first.SetPrice(2, 4, 0);
    first.Save("Cook");
    engine::Log::ClearCaptured();
    JsonItems second = JsonItems::Open("Cook", "ItemsCookFood");
    EXPECT_TRUE(engine::Log::Contains("LOAD COMPLETED"));
    EXPECT_FALSE(engine::Log::ContainsFragment("Loading items from Res"));
    EXPECT_EQ(second.Price(2, 4), 0);
}

TEST_F(Items, OneSeedParsedOnceGivesEachListItsOwnCopy) {
    MakeRoot();
    ItemSeed seed("ItemsCook");
    JsonItems candy = JsonItems::Open("CandyFood", seed);
    JsonItems decoration = JsonItems::Open("DecorationFood", seed);
    JsonItems topping = JsonItems::Open("ToppingFood", seed);
    EXPECT_EQ(engine::Log::Count("Loading items from Res: ItemsCook"), 1);
    // Changes candy's list in memory without saving it. Decoration must still see 30, and the
    // three files, written when the lists were opened, must still equal the seed.
    candy.SetPrice(1, 3, 0);
    EXPECT_EQ(decoration.Price(1, 3), 30);
    for (const char* name : {"CandyFood", "DecorationFood", "ToppingFood"}) EXPECT_EQ(OnDisk(name), Seed("ItemsCook")) << name;
}

// Open mends a saved copy in two ways. Text that cannot be read as a valid list gives way to the
// plain seed, while a readable list of the wrong shape gets the seed's shape and keeps its
// purchases.
TEST_F(Items, SavedCopiesThatDoNotFitAreRebuiltKeepingWhatWasBought) {
    const JsonItems seed = Seed("ItemsCook");  // offsets 0 0 8 13, 21 entries
    JsonItems bought = seed;
    // Tab 1 starts at 0, so this is coins[3], priced 30 in the seed. It lies within the 19 entries
    // kept below and so survives the shortening.
    bought.SetPrice(1, 3, 0);
    JsonItems fewer = bought;
    fewer.coins.resize(19);  // the last tab two items short
    struct Case {
        const char* what;
        std::string file;
        JsonItems expected;
        bool rewritten;
    };
    // An offset of 5 in a list of two entries counts as unreadable. Unknown keys do no harm: the
    // list still fits, so the file is left as it was.
    const Case cases[] = {
        {"empty object", "{}", seed, true},
        {"truncated", bought.ToJson().substr(0, 40), seed, true},
        {"not numbers", R"({"coins": ["a"], "offset": [0]})", seed, true},
        {"offset outside", R"({"coins": [0, 0], "offset": [0, 5]})", seed, true},
        {"fewer items", fewer.ToJson(), bought, true},
        {"fewer tabs", JsonItems{bought.coins, {0, 0, 8}}.ToJson(), bought, true},
        {"extra keys", R"({"version": 3, "coins": )" + nlohmann::json(bought.coins).dump() +
                           R"(, "offset": [0, 0, 8, 13], "note": "x"})", bought, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world, data folder and root for every case.
        TearDown();
        SetUp();
        MakeRoot();
        ASSERT_TRUE(engine::files::WriteAtomic(JsonItems::SavedPath("CandyFood"), c.file));
        JsonItems opened = JsonItems::Open("CandyFood", "ItemsCook");
        EXPECT_EQ(opened, c.expected);
        auto disk = engine::files::ReadText(JsonItems::SavedPath("CandyFood"));
        // Compares raw text, not parsed lists, so a rewrite that kept the same prices but dropped
        // the extra keys would still be noticed.
        EXPECT_EQ(*disk != c.file, c.rewritten);
        if (c.rewritten) {
            EXPECT_EQ(JsonItems::FromJson(*disk), c.expected);
        }
    }
}

// A tab may start at the very end (an empty last tab), never past it; a tab's items never read past
// the list.
TEST_F(Items, OffsetsReachTheEndOfTheListButNeverPassIt) {
    // Tab 0 holds entries 0 and 1, and tab 1 starts at 2, the size of the list, so it is empty.
    // Asking it for a price gives nullopt, which differs from the 0 of a free item.
    auto end = JsonItems::FromJson(R"({"coins": [5, 0], "offset": [0, 2]})");
    ASSERT_TRUE(end);
    EXPECT_EQ(end->TabSize(1), 0);
    EXPECT_EQ(end->Price(1, 0), std::nullopt);
    EXPECT_EQ(end->Price(0, 1), 0);
    // Offset 3 passes the end of two entries, and offsets that run backwards from 1 to 0 are
    // refused too.
    EXPECT_FALSE(JsonItems::FromJson(R"({"coins": [5, 0], "offset": [0, 3]})"));
    EXPECT_FALSE(JsonItems::FromJson(R"({"coins": [5, 0], "offset": [1, 0]})"));
}

// With neither a saved copy nor a seed, Open still returns a list that can be used: the press
// succeeds, the balance stays at 100 and no file is created, so a later visit finds no false copy.
TEST_F(Items, NoCopyAndNoSeedPlaysFreeInMemory) {
    Main* m = MakeRoot(100);
    JsonItems list = JsonItems::Open("Nowhere", "ItemsNowhere");
    EXPECT_TRUE(engine::Log::Contains("File <ItemsNowhere> not found. RESOURCE LOAD"));
    EXPECT_TRUE(engine::Log::ContainsFragment("ItemsNowhere kept in memory"));
    auto* button = MakeButton(0);
    EXPECT_TRUE(button->PickItems(0, list, "Nowhere"));
    EXPECT_EQ(m->UserInfo->starsAmount, 100);
    EXPECT_FALSE(engine::files::Exists(JsonItems::SavedPath("Nowhere")));
}

TEST_F(Items, LateralLogsTheHalfWidthOfTheView) {
    engine::Device::SetScreenSize(1334, 750);
    world->BeginConstruction();
    auto* cam = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    // Half the view's height. Half its width is 3.75 * 1334 / 750 = 6.67, the margin expected
    // below.
    cam->orthographicSize = 3.75f;
    auto* lateral = engine::GameObject::Create("Lateral")->AddComponent<Lateral>();
    world->EndConstruction();
    Step();
    EXPECT_NEAR(lateral->margin, 6.67f, 1e-4f);
    EXPECT_TRUE(engine::Log::Contains("MARGIN: 6.67"));
}

}  // namespace

TEST_F(Items, TheSidePanelShowsAButtonPerPictureAndOpensEachTabAtTheTop) {
    world->BeginConstruction();
    auto* canvas = engine::ui::CreateCanvas("Canvas");
    std::vector<int> tabs, items;
    // Each callback receives the position of the pressed button in its row, so the second tab
    // reports 1 and the fourth item reports 3.
    SidePanel panel = BuildSidePanel(&canvas->transform(),
                                     {.tabIcons = {"a.svg", "b.svg"}, .list = {.cell = {170, 100}}, .items = 5,
                                      .onTab = [&](int i) { tabs.push_back(i); }, .onItem = [&](int i) { items.push_back(i); }});
    world->EndConstruction();
    Step();
    ASSERT_EQ(panel.tabs->transform().childCount(), 2);
    ASSERT_EQ(panel.items->transform().childCount(), 5);
    panel.tabs->transform().GetChild(1)->gameObject().GetComponent<engine::Button>()->onClick();
    panel.items->transform().GetChild(3)->gameObject().GetComponent<engine::Button>()->onClick();
    EXPECT_EQ(tabs, std::vector<int>{1});
    EXPECT_EQ(items, std::vector<int>{3});

    auto* scroll = panel.items->gameObject().GetComponentInParent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    ShowItems(*panel.items, std::vector<engine::SpritePtr>(5), 1500);
    // Position 0 is the bottom and 1 the top. Without this scroll the last check could pass just
    // because the list had never moved.
    scroll->SetVerticalNormalizedPosition(0.f);  // the child scrolled to the end of a long tab
    const std::vector<engine::SpritePtr> three(3);
    ShowItems(*panel.items, three, 1000);
    // Buttons without a picture are hidden, not removed, so a longer tab can use them again.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(panel.items->transform().GetChild(i)->gameObject().activeSelf(), i < 3) << i;
    EXPECT_EQ(panel.items->sizeDelta().y, 1000.f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f) << "a tab opens at the top of its list";
}
