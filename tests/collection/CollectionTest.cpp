// The card album (filling from the save, paging, cards under the pointer) and the world collection
// over the hub (tints by state, collecting an item, closing, an outline of its own for each item).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "core/profile/NrbfReader.h"
#include "core/scenes/ManagerScenes.h"
#include "core/scenes/Transition.h"
#include "engine/anim/Animator.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/Svg.h"
#include "engine/render/Texture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "harness/GameHarness.h"
#include "shell/collection/Collection.h"
#include "shell/collection/EggCollection.h"
#include "shell/dropdown/Desplegable.h"
#include "shell/hub/MenuControler.h"

namespace {

// An object already marked for destruction counts as gone, so a closed overlay reads as null even
// while its name can still be found. A missing component gives null too.
template <typename T>
T* Find(const std::string& object) {
    auto* go = engine::GameObject::Find(object);
    return go && !go->IsMarkedForDestroy() ? go->GetComponent<T>() : nullptr;
}

// Each test owns a temporary data folder, and every Run starts a new game on that same folder.
// Progress therefore passes from one run to the next only through the save file, as between two
// real launches.
class CollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/moonpuffs-collection-XXXXXX";
        ASSERT_TRUE(mkdtemp(tmpl));
        dir_ = tmpl;
        Reset();
    }
    void TearDown() override {
        // The game goes first, while the statics it uses and its data folder are still in place.
        game.reset();
        Reset();
        engine::files::Remove(dir_);
    }
    // These statics outlive a game, so without this a test would start with the world, locks and
    // profile left by the one before.
    static void Reset() {
        MenuControler::moonpuffWorld = MoonpuffWorld::Wild;
        MenuControler::canMove = true;
        Transition::Reset();
        ManagerScenes::Reset();
        ManagerUser::Reset();
    }

    void Run(const std::string& scene) {
        // The old game must be gone before the statics are reset and a second one is built on
        // them.
        game.reset();
        // Reset puts the world back to Wild, so the one chosen by the test is carried across it.
        // Tests set the world before calling Run for this reason.
        const MoonpuffWorld world = MenuControler::moonpuffWorld;
        Reset();
        MenuControler::moonpuffWorld = world;
        testing_support::HarnessOptions o;
        o.scene = scene;
        o.dataDir = dir_;
        game = std::make_unique<testing_support::GameHarness>(o);
        game->Step(4);
    }
    /// A save on disk changed by `edit`, as a later run finds it.
    void SaveWith(const std::function<void(User&)>& edit) {
        // Starting a game loads the save already in the folder, so successive edits within one
        // test add up instead of starting from a blank profile.
        Run("Lobby");
        edit(ManagerUser::UserInfo);
        // Only the file matters from here: the next Run resets the profile in memory.
        ASSERT_TRUE(ManagerUser::DataSave());
    }
    User Saved() const {
        // Read from disk and not from ManagerUser, to prove that a change was really written. A
        // missing or unreadable file yields a default User, not a failure.
        auto bytes = engine::files::ReadBytes(ManagerUser::SaveFilePath()).value_or(std::vector<uint8_t>{});
        return NrbfReader::ReadUser(bytes).value_or(User{});
    }
    EggCollection* OpenAlbum() {
        Run("EggCollection");
        // An ASSERT cannot leave a function that returns a value, so a missing album is reported
        // here and returned as null; callers assert on the pointer.
        EXPECT_TRUE(game->StepUntil([] { return Find<EggCollection>("EggCollection") != nullptr; }, 60));
        game->Step(2);
        return Find<EggCollection>("EggCollection");
    }
    /// The pointer over a world point (the album's camera shows 100 pixels per unit around the middle).
    void HoverWorld(engine::Vec3 p) {
        // The same mapping as the reference screen with y turned over: (0, 3.6) becomes (667, 15),
        // close to the top edge.
        game->app().PointerMove({667 + p.x * 100, 375 - p.y * 100});
        game->Step(2);
    }

    std::string dir_;
    std::unique_ptr<testing_support::GameHarness> game;
};

TEST_F(CollectionTest, TheAlbumFillsItsFirstSpotsWithTheCardsWon) {
    struct Row {
        int cardsUnlocked;
        int filled;
    };
    // Counts the album cannot hold (an edited save) fill what there is, and nothing reads past it.
    const Row rows[] = {{0, 0}, {3, 3}, {86, 86}, {200, 86}, {-4, 0}};
    for (const Row& row : rows) {
        SaveWith([&](User& u) { u.cardsUnlocked = row.cardsUnlocked; });
        EggCollection* album = OpenAlbum();
        ASSERT_TRUE(album) << row.cardsUnlocked;
        EXPECT_EQ(album->FilledSpots(), row.filled) << row.cardsUnlocked;
        EXPECT_EQ(album->emptyHint.get()->activeSelf(), row.filled == 0) << row.cardsUnlocked;
        // Samples on both sides of the limit: with 3 cards, spots 0 and 2 are filled while 3 and
        // 85 are bare. 85 is the last of the 86 spots.
        for (int i : {0, 2, 3, 85}) {
            auto* spot = album->albumSpots[size_t(i)].get();
            const bool shown = i < row.filled;
            EXPECT_EQ(spot->GetComponent<CardPop>()->hasCard, shown) << row.cardsUnlocked << " spot " << i;
            // A spot with a card is scaled down to 0.4, and a bare one keeps its full size.
            EXPECT_FLOAT_EQ(spot->transform().localScale().x, shown ? 0.4f : 1.f) << row.cardsUnlocked << " spot " << i;
            if (shown) {
                EXPECT_EQ(spot->sprite->name, album->cards[size_t(i)]);
                EXPECT_TRUE(spot->GetComponent<engine::BoxCollider2D>()->isTrigger());
            }
        }
    }
}

TEST_F(CollectionTest, OnlyASpotWithACardRisesUnderThePointer) {
    // Without cards the same spot must ignore the pointer: its animator never enters a state, so
    // the name stays empty, and its sorting order stays that of the album.
    for (int cards : {0, 3}) {
        SaveWith([&](User& u) { u.cardsUnlocked = cards; });
        EggCollection* album = OpenAlbum();
        ASSERT_TRUE(album);
        auto* spot = album->albumSpots[0].get();
        HoverWorld(spot->transform().position());
        auto* anim = spot->GetComponent<engine::Animator>();
        EXPECT_EQ(anim->currentState(), cards ? "HoverCard" : "") << cards;
        // One layer up draws the raised card over its neighbours.
        EXPECT_EQ(spot->sortingOrder, cards ? album->layer + 1 : album->layer) << cards;
        HoverWorld({0, 3.6f, 0});  // above every spot
        EXPECT_EQ(anim->currentState(), cards ? "ExitHover" : "") << cards;
    }
}

TEST_F(CollectionTest, ArrowsPageOneAtATimeToTheLastPage) {
    EggCollection* album = OpenAlbum();
    ASSERT_TRUE(album);
    // activeCollection counts pages from 1 while cabinets counts from 0, so page 11 is
    // cabinets[10]. The page in view is the one resting at x 0.
    EXPECT_EQ(album->PageCount(), 11);
    EXPECT_FALSE(album->leftArrow.get()->gameObject().activeSelf());
    auto settled = [album] { return !album->isMoving; };
    for (int page = 2; page <= 11; ++page) {
        ASSERT_TRUE(game->TapObject("ArrowRight")) << page;
        // Arrows do not turn the page while one is still moving, so each tap waits for the last
        // move to end.
        ASSERT_TRUE(game->StepUntil(settled, 60));
        game->Step();
        EXPECT_EQ(album->activeCollection, page);
    }
    EXPECT_FALSE(album->rightArrow.get()->gameObject().activeSelf());
    EXPECT_TRUE(album->leftArrow.get()->gameObject().activeSelf());
    EXPECT_NEAR(album->cabinets[10].get()->localPosition().x, 0.f, 1e-3f);

    // A second tap while the pages move only clicks.
    ASSERT_TRUE(game->TapObject("ArrowLeft"));
    // Were this tap to count as well, the album would end on page 9 and not 10.
    ASSERT_TRUE(game->TapObject("ArrowLeft"));
    ASSERT_TRUE(game->StepUntil(settled, 60));
    EXPECT_EQ(album->activeCollection, 10);
    EXPECT_NEAR(album->cabinets[9].get()->localPosition().x, 0.f, 1e-3f);
}

TEST_F(CollectionTest, KeypadPlusAddsACardUpToTheLastOne) {
    SaveWith([](User& u) { u.cardsUnlocked = 85; });
    ASSERT_TRUE(OpenAlbum());
    // From 85 the first press reaches 86, and the other two must change nothing.
    for (int i = 0; i < 3; ++i) game->PressKey(engine::Key::KeypadPlus);
    EXPECT_EQ(Saved().cardsUnlocked, 86);
    game->PressKey(engine::Key::KeypadMinus);
    // The open album has followed the save from 85 to 86, and the minus key has taken no card
    // away.
    EXPECT_EQ(Find<EggCollection>("EggCollection")->FilledSpots(), 86);
}

// The overlay opened from each world's page shows that world's items, tinted by state.
TEST_F(CollectionTest, TheWorldCollectionTintsItsWorldsItemsByState) {
    const ItemState states[] = {ItemState::Blocked, ItemState::GoldBlocked, ItemState::ADBlocked, ItemState::Unblocked};
    // Items holds 30 entries per world, one world after another. The states are shifted by one
    // place per world, so an overlay showing another world's items would fail on the tints:
    // Unblocked sits at entry 3 for world 0, 30 for world 1 and 61 for world 2.
    SaveWith([&](User& u) {
        for (int w = 0; w < 3; ++w)
            for (int s = 0; s < 4; ++s) u.Items[size_t(w * 30 + (s + w) % 4)] = states[s];
    });
    const char* pages[] = {"CardsPageWild", "CardsPageHair", "CardsPageSweet"};
    for (int w = 0; w < 3; ++w) {
        MenuControler::moonpuffWorld = MoonpuffWorld(w);
        Run("Menu");
        ASSERT_TRUE(game->TapObject(pages[w])) << w;
        ASSERT_TRUE(game->StepUntil([] { return Find<Collection::Controller>("Cards") != nullptr; }, 30));
        game->Step(2);
        // While the overlay is open the hub is locked and its options button hidden. Closing has
        // to undo both, which is checked at the end of each round.
        EXPECT_FALSE(MenuControler::canMove);
        EXPECT_EQ(Desplegable::Instance()->optionsButton.get()->activeInHierarchy(), false);
        auto* items = Find<Collection::Controller>("Cards")->parentObj.get();
        ASSERT_EQ(items->childCount(), 30);
        for (int s = 0; s < 4; ++s) {
            // A child's position is the item's id within its world, so the shift used when saving
            // finds the same item again.
            auto* img = items->GetChild((s + w) % 4)->gameObject().GetComponent<engine::Image>();
            EXPECT_EQ(img->color, Collection::TintOf(states[s])) << w << " state " << s;
            // The tint alone could match by chance; the sprite's name prefix confirms the world.
            EXPECT_NE(img->sprite->name.find(w == 0 ? "wild_" : w == 1 ? "hair_" : "sweet_"), std::string::npos);
        }
        EXPECT_EQ(Collection::TintOf(ItemState::Blocked), engine::Color(0, 0, 0, 1));
        EXPECT_EQ(Collection::TintOf(ItemState::Unblocked), engine::Color::White());
        ASSERT_TRUE(game->TapObject("CardsClose"));
        game->Step(2);
        EXPECT_EQ(Find<Collection::Controller>("Cards"), nullptr);
        EXPECT_TRUE(MenuControler::canMove);
        EXPECT_TRUE(Desplegable::Instance()->optionsButton.get()->activeInHierarchy());
    }
}

// An item's entry is world * 30 + id: Sweet with id 5 gives 2 * 30 + 5 = 65. With no world chosen
// the item counts as one of Wild's, so id 7 stays entry 7.
TEST_F(CollectionTest, TappingAnItemCollectsItInTheWorldShown) {
    struct Row {
        MoonpuffWorld world;
        int id;
        ItemState before;
        int index;
    };
    const Row rows[] = {{MoonpuffWorld::Sweet, 5, ItemState::Blocked, 65},
                        {MoonpuffWorld::Hair, 5, ItemState::GoldBlocked, 35},
                        {MoonpuffWorld::Wild, 29, ItemState::ADBlocked, 29},
                        {MoonpuffWorld::None, 7, ItemState::Blocked, 7}};
    for (const Row& row : rows) {
        SaveWith([&](User& u) { u.Items[size_t(row.index)] = row.before; });
        MenuControler::moonpuffWorld = row.world;
        Run("Lobby");
        // The overlay is laid over the lobby without passing through the hub, so the world it
        // shows comes only from the static set above.
        services::LoadAdditiveMerge("Cards");
        game->Step(3);
        auto* cards = Find<Collection::Controller>("Cards");
        ASSERT_TRUE(cards);
        auto* item = cards->parentObj.get()->GetChild(row.id)->gameObject().GetComponent<engine::Image>();
        // Taken before collecting, since the picture must keep this colour although the save
        // changes.
        const engine::Color shown = item->color;
        cards->UnblockCollective(row.id);
        EXPECT_EQ(Saved().Items[size_t(row.index)], ItemState::Unblocked) << row.index;
        EXPECT_EQ(item->color, shown) << row.index;  // refreshed on the next opening only
    }
    // An item already collected is left as it is: nothing is written.
    const auto before = engine::files::ReadBytes(ManagerUser::SaveFilePath());
    // Id 7 was collected by the last row, whose game is still running with no world chosen, so
    // this call meets an item that is already Unblocked.
    Find<Collection::Controller>("Cards")->UnblockCollective(7);
    EXPECT_EQ(engine::files::ReadBytes(ManagerUser::SaveFilePath()), before);
}

// An item not found yet shows as its black shape: within a world no two items share an outline.
// Compared as 40 px masks of what each picture covers; two outlines that differ on fewer than one
// pixel in twelve of what they cover are the same shape.
TEST(CollectionItems, EveryItemOfAWorldHasAnOutlineOfItsOwn) {
    // Masks of 1600 pixels, coarse enough that comparing all 435 pairs of a world stays cheap.
    constexpr int kPx = 40;
    for (const char* world : {"wild", "hair", "sweet"}) {
        std::vector<std::vector<bool>> masks;
        for (int i = 0; i < 30; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "%s_%02d.svg", world, i);
            const std::string path = engine::paths::DataPath() + "/art/rewards/collection/" + name;
            const auto r = engine::svg::RasterizeFile(path, kPx, kPx);
            // Stops at the first picture that cannot be drawn, as the masks would otherwise be
            // incomplete.
            ASSERT_TRUE(r.texture) << name << ": " << r.error;
            std::vector<bool> mask;
            // Only opacity counts, so two pictures that differ in colour alone have equal masks.
            for (const engine::Color32& p : r.texture->pixels()) mask.push_back(p.a > 128);
            masks.push_back(std::move(mask));
        }
        for (size_t a = 0; a < masks.size(); ++a)
            for (size_t b = a + 1; b < masks.size(); ++b) {
                int differ = 0, covered = 0;
                for (size_t k = 0; k < masks[a].size(); ++k) {
                    // Pixels covered by exactly one of the two pictures, against those covered by
                    // at least one on the next line.
                    differ += masks[a][k] != masks[b][k];
                    covered += masks[a][k] || masks[b][k];
                }
                // The one-in-twelve limit without a division: with 600 pixels covered, 50
                // differing ones still fail and 51 pass. Two blank pictures fail as well, since 0
                // is not greater than 0.
                EXPECT_GT(differ * 12, covered) << world << " items " << a << " and " << b << " share an outline";
            }
    }
}

}  // namespace
