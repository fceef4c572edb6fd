// The art review scenes: each builds and draws without an error line, the kit shows every sprite on
// some page without overlaps, and the figures move on through their animations.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/GameRegistry.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "shell/gallery/ArtGallery.h"
#include "harness/GameHarness.h"

namespace {

using namespace engine;
using testing_support::GameHarness;
using testing_support::HarnessOptions;

// Joins the texts of the error lines, so that comparing with an empty string prints the offending
// messages when a test fails.
std::string ErrorLines() {
    std::string out;
    for (const LogLine& l : Log::Captured())
        if (l.level == LogLevel::Error) out += l.text + "\n";
    return out;
}

HarnessOptions At(const std::string& scene) {
    HarnessOptions o;
    o.scene = scene;
    return o;
}

// A missing object gives a text that names it, so the comparison fails with a readable message
// instead of a null access.
std::string TextOf(const std::string& object) {
    GameObject* g = GameObject::Find(object);
    return g ? g->GetComponent<Text>()->text : "<missing " + object + ">";
}

}  // namespace

TEST(ArtGallery, EachSceneBuildsAndDrawsWithoutErrors) {
    struct Case { const char* scene; std::vector<const char*> shown; };
    const Case cases[] = {
        {"ArtKit", {"Kit:panel", "KitLabel:panel_blue", "Header"}},
        {"ArtPets", {"Figure:Sloth", "Figure:Cat", "Figure:Unicorn", "Figure:Puff", "Figure:Puppy", "Figure:Egg", "Animation:Puppy"}},
        {"ArtWorlds", {"World:jungle", "World:salon", "World:sweets", "World:lobby", "World:splash_studio", "World:splash_emblem"}},
        {"ArtCards", {"Card:card_00", "Card:card_85", "CardLabel:card_85"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Each scene gets a harness of its own, which is gone before the next case begins.
        GameHarness h(At(c.scene));
        h.Step(5);
        EXPECT_EQ(h.ActiveSceneName(), c.scene);
        for (const char* name : c.shown) EXPECT_TRUE(LocateOnScreen(name).has_value()) << name;
        EXPECT_EQ(ErrorLines(), "");
    }
}

TEST(ArtGallery, KitShowsEverySpriteOnSomePageAndWrapsRound) {
    GameHarness h(At("ArtKit"));
    h.Step(2);
    const auto pages = gallery::LayoutKitPages(gallery::KitSprites());
    // The paging checks below need a second page to turn to, so the test stops here if everything
    // fits on one.
    ASSERT_GT(pages.size(), 1u);
    // rfind with position 0 matches only at the very start, so this is a prefix test and the
    // header may go on after the page count.
    EXPECT_EQ(TextOf("Header").rfind("ArtKit  page 1 / " + std::to_string(pages.size()), 0), 0u) << TextOf("Header");

    std::set<std::string> seen;
    // The test lays out the pages itself and expects the scene to show the same split. Each page
    // is checked before the key is pressed, so the press after the last page is the one that wraps
    // to the first.
    for (size_t p = 0; p < pages.size(); ++p) {
        for (const auto& k : pages[p]) {
            auto at = LocateOnScreen("Kit:" + k.sprite.label);
            if (at) seen.insert(k.sprite.label);
            EXPECT_TRUE(at.has_value()) << k.sprite.label << " on page " << p + 1;
        }
        h.PressKey(Key::Right);
        h.Step();
    }
    // seen is a set, so its size equals the sprite count only if every sprite was found and no two
    // share a label.
    EXPECT_EQ(seen.size(), gallery::KitSprites().size());
    // Round again to the first page; a tap turns it as well.
    EXPECT_EQ(TextOf("Header").rfind("ArtKit  page 1 /", 0), 0u) << TextOf("Header");
    h.Tap({667, 400});
    h.Step();
    EXPECT_EQ(TextOf("Header").rfind("ArtKit  page 2 /", 0), 0u) << TextOf("Header");
    // From page 2 the first press goes back to page 1 and the second wraps round to the last page.
    h.PressKey(Key::Left);
    h.PressKey(Key::Left);
    h.Step();
    EXPECT_EQ(TextOf("Header").rfind("ArtKit  page " + std::to_string(pages.size()) + " /", 0), 0u) << TextOf("Header");
    EXPECT_EQ(ErrorLines(), "");
}

TEST(ArtGallery, KitPagesKeepSpritesAndLabelsApartAndOnScreen) {
    // The activities' own art folders come from the activity table.
    game::RegisterActivities();
    const auto sprites = gallery::KitSprites();
    // Every folder of the kit contributes, each sprite at the size its file asks for.
    std::set<std::string> labels;
    for (const auto& s : sprites) {
        EXPECT_GT(s.size.x, 0) << s.path;
        labels.insert(s.label);
    }
    // A repeated label would make the set smaller than the list. The scene's objects are looked up
    // by "Kit:" and the label, so a label has to point to one sprite.
    EXPECT_EQ(labels.size(), sprites.size()) << "labels name one sprite each";
    for (const char* label : {"btn_play", "curtain", "hub/icon_bath", "minigames/tictactoe/board", "egg/egg_top",
                              "pets/shared/eyes_open", "pets/cat/hair_5", "characters/puppy/ear"})
        EXPECT_TRUE(labels.count(label)) << label;

    for (const auto& page : gallery::LayoutKitPages(sprites)) {
        std::vector<Rect> boxes;
        for (const auto& k : page) {
            const Vec2 s = k.sprite.size;
            // The layout gives centres and the box needs its top left corner. A 100 by 60 sprite
            // centred at (200, 100) gives x 150, y 70, width 100 and height 80, the last 20 being
            // the label's strip.
            Rect r(k.centre.x - s.x / 2, k.centre.y - s.y / 2, s.x, s.y + 20);  // the label below
            // A sprite alone on its page is not held to the screen edges. On a shared page each
            // box, label included, must lie within 1334 by 750.
            if (page.size() > 1) {
                EXPECT_GE(r.x, 0) << k.sprite.label;
                EXPECT_GE(r.y, 0) << k.sprite.label;
                EXPECT_LE(r.x + r.w, 1334) << k.sprite.label;
                EXPECT_LE(r.y + r.h, 750) << k.sprite.label;
            }
            // Each box is compared with those placed before it, so every pair on the page is
            // tested once. The comparisons are strict: a box that ends at x = 100 and one that
            // begins there do not overlap.
            for (const Rect& o : boxes)
                EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h) << k.sprite.label;
            boxes.push_back(r);
        }
    }
}

TEST(ArtGallery, FiguresPlayTheirAnimationsInTurn) {
    // These lengths are the totals that the captions below show after the slash.
    EXPECT_EQ(gallery::ShowcaseAnimations("art/pets/sloth/skeleton.json").size(), 19u);
    EXPECT_EQ(gallery::ShowcaseAnimations("art/characters/puff/skeleton.json").size(), 9u);
    EXPECT_EQ(gallery::ShowcaseAnimations("art/ui/egg/skeleton.json"), (std::vector<std::string>{"idle", "open"}));

    GameHarness h(At("ArtPets"));
    h.Step(2);
    EXPECT_EQ(TextOf("Animation:Sloth"), "idle  (1/19)");
    EXPECT_EQ(TextOf("Animation:Puff"), "idle  (1/9)");
    // Passes the end of idle by about 0.2 s, enough to be inside the second animation but well
    // short of its end.
    h.StepSeconds(2.6f);  // idle is 2.4 s
    EXPECT_EQ(TextOf("Animation:Sloth"), "happy  (2/19)");
    EXPECT_EQ(TextOf("Animation:Egg"), "open  (2/2)");
    // About 3.9 s have now passed, beyond the 3.6 s that idle and happy take together, so the
    // third animation is showing.
    h.StepSeconds(1.3f);  // happy is 1.2 s
    EXPECT_EQ(TextOf("Animation:Cat"), "ok  (3/19)");
    EXPECT_EQ(ErrorLines(), "");
}
