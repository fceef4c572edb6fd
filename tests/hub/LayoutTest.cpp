// What a child sees on the hub: every control of a page on screen and clear of the star counter, of
// the opened drop-down and of each other; every caption's words fit their plate in all nine languages.
#include "harness/RectCheck.h"
#include "HubFixture.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "core/localisation/AutotranslatedText.h"
#include "core/main/BuildSwitches.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "core/activity/Activity.h"
#include "game/GameRegistry.h"

namespace {

// Measures the built hub in reference units, first the placement of controls on each page, then
// the fit of every caption in each build language, and last what the splash hides. Bounds looks an
// object up by name and returns an empty rectangle when it or its RectTransform is missing, so
// callers check the width before trusting a comparison. The placement test boots the hub once per
// page, while the caption test needs a single boot because the captions of all three pages are
// found in it.
engine::Rect Bounds(const std::string& name) {
    auto* go = engine::GameObject::Find(name);
    auto* rect = go ? engine::RectTransform::Of(*go) : nullptr;
    return rect ? rect->ReferenceBounds() : engine::Rect{};
}

using testing_support::Overlap;
using testing_support::Str;

struct Page {
    MoonpuffWorld world;
    const char* name;
    const char* title;
    const char* pet;
};
const Page kPages[] = {{MoonpuffWorld::Wild, "PageWild", "PageWildTitlePlate", "SlothNamePlate"},
                       {MoonpuffWorld::Hair, "PageHair", "PageHairTitlePlate", "CatNamePlate"},
                       {MoonpuffWorld::Sweet, "PageSweet", "PageSweetTitlePlate", "UnicornNamePlate"}};

// The page on screen with its drop-down open: every control on screen, clear of the counter, the
// panel, the paging arrows and each other.
void ExpectControlsClear(testing_support::GameHarness& game, const Page& page) {
    ASSERT_TRUE(game.TapObject("OptionsButton"));
    game.Step(40);  // the panel has slid open
    const std::vector<std::pair<std::string, engine::Rect>> fixed = {
        {"StarsCloud", Bounds("StarsCloud")},
        {"PanelBackground", Bounds("PanelBackground")},
        {"LanguageText", Bounds("LanguageText")},
        // Where the paging arrows stand (hidden while the panel is open): 128 px, 90 px from each side.
        {"ArrowLeft", engine::Rect{90 - 64, 375 - 64, 128, 128}},
        {"ArrowRight", engine::Rect{1334 - 90 - 64, 375 - 64, 128, 128}},
    };
    for (const auto& [name, r] : fixed) ASSERT_GT(r.w, 0) << name;

    // The page's controls; a game's caption hangs under its own button, so pairs are per group.
    std::vector<std::vector<std::pair<std::string, engine::Rect>>> groups = {
        {{page.title, Bounds(page.title)}},
        {{page.pet, Bounds(page.pet)}},
        {{"Album", Bounds("Album")}, {"AlbumLabelPlate", Bounds("AlbumLabelPlate")}},
    };
    const std::string cards = std::string("Cards") + page.name;
    if (engine::GameObject::Find(cards)) groups.push_back({{cards, Bounds(cards)}});
    for (const activity::Definition& g : activity::All()) {
        if (g.world != page.world) continue;
        groups.push_back({{"Game_" + g.scene, Bounds("Game_" + g.scene)},
                          {"Label_" + g.scene + "Plate", Bounds("Label_" + g.scene + "Plate")}});
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        for (const auto& [name, r] : groups[i]) {
            ASSERT_GT(r.w, 0) << name;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 1334 && r.y + r.h <= 750) << name << " " << Str(r);
            for (const auto& [other, o] : fixed)
                EXPECT_FALSE(Overlap(r, o)) << name << " " << Str(r) << " under " << other << " " << Str(o);
            for (size_t j = i + 1; j < groups.size(); ++j)
                for (const auto& [name2, r2] : groups[j])
                    EXPECT_FALSE(Overlap(r, r2)) << name << " " << Str(r) << " on " << name2 << " " << Str(r2);
        }
    }
}

}  // namespace

TEST_F(HubTest, EveryPageKeepsItsControlsOnScreenAndClearOfTheCounterTheOptionsAndEachOther) {
    for (const Page& page : kPages) {
        SCOPED_TRACE(page.title);
        BootHub(page.world);
        ExpectControlsClear(*game, page);
        game.reset();
        ResetStatics();
    }
}

// A world with more games than today's six: the page still lays them out clear of everything, each
// button large enough for a child's finger, and a tap on the last one opens its game.
TEST_F(HubTest, APageWithMoreGamesThanTodaysKeepsThemClearAndOpensEach) {
    struct Case {
        int extra;
        MoonpuffWorld world;
    };
    for (const Case c : {Case{1, MoonpuffWorld::Wild}, Case{3, MoonpuffWorld::Hair}, Case{6, MoonpuffWorld::Sweet}}) {
        SCOPED_TRACE(c.extra);
        activity::Clear();
        game::RegisterActivities();
        const activity::Definition model = *activity::Find("Tic-Tac-Toe");
        std::string last;
        for (int i = 0; i < c.extra; ++i) {
            last = "Extra" + std::to_string(i);
            activity::Register({.scene = last, .label = model.label, .icon = model.icon, .world = c.world,
                                .order = 100 + i, .gameName = last, .build = model.build,
                                .autoplay = model.autoplay});
        }
        BootHub(c.world);
        const Page& page = kPages[c.world == MoonpuffWorld::Wild ? 0 : c.world == MoonpuffWorld::Hair ? 1 : 2];
        ExpectControlsClear(*game, page);
        for (const activity::Definition& g : activity::All()) {
            if (g.world != c.world) continue;
            const engine::Rect r = Bounds("Game_" + g.scene);
            EXPECT_GE(std::min(r.w, r.h), 80.f) << g.scene << " " << Str(r) << ": too small for a finger";
        }
        ASSERT_TRUE(game->TapObject("OptionsButton"));  // the panel closes again
        game->Step(40);
        const engine::Rect r = Bounds("Game_" + last);
        game->Tap({r.x + r.w / 2, r.y + r.h / 2});
        EXPECT_TRUE(game->StepUntil([&] { return game->ActiveSceneName() == last; }, 400)) << last << " did not open";
        game.reset();
        ResetStatics();
    }
    activity::Clear();
}

TEST_F(HubTest, EveryCaptionFitsItsPlateInEveryLanguageWithoutBreakingAWord) {
    BootHub();
    std::vector<std::string> names = {"PageWildTitle", "PageHairTitle", "PageSweetTitle", "SlothName",
                                      "CatName",       "UnicornName",   "AlbumLabel"};
    for (const activity::Definition& g : activity::All())
        if (g.world != MoonpuffWorld::None) names.push_back("Label_" + g.scene);
    for (const std::string& name : names) {
        auto* go = engine::GameObject::Find(name);
        ASSERT_TRUE(go) << name;
        auto* text = go->GetComponent<engine::Text>();
        auto* labels = go->GetComponent<AutotranslatedText>();
        ASSERT_TRUE(text && labels) << name;
        const engine::Rect box = engine::RectTransform::Of(*go)->rect();
        for (const std::string& code : BuildSwitches::Languages()) {
            // Stays empty when the caption has no entry for this language, which the assertion
            // after the loop reports.
            std::string words;
            for (const auto& t : labels->translations)
                if (t.Language == code) words = t.Text;
            ASSERT_FALSE(words.empty()) << name << " " << code;
            text->text = words;
            // Taken while the whole caption is set, because the words are measured one by one at
            // this same size further down.
            const int size = text->resolvedFontSize();
            const engine::Vec2 block = text->preferredSize();
            EXPECT_GE(size, 16) << name << " " << code << ": \"" << words << "\" too small to read";
            EXPECT_LE(block.x, box.w + 0.5f) << name << " " << code << ": \"" << words << "\"";
            EXPECT_LE(block.y, box.h + 0.5f) << name << " " << code << ": \"" << words << "\"";
            // A wrapped caption breaks between words, never inside one.
            const bool fit = text->bestFit;
            const int fontSize = text->fontSize;
            // With best fit on, a long word could shrink until it passed, and with wrapping on its
            // width could be hidden by a break. Both go off so that the word shows its full width
            // at the caption's own size.
            text->bestFit = false;
            text->wrap = false;
            text->fontSize = size;
            // Words are split at white space, so a caption written without spaces counts as one
            // word and must fit on a single line.
            std::istringstream in(words);
            for (std::string word; in >> word;) {
                text->text = word;
                EXPECT_LE(text->preferredSize().x, box.w + 0.5f) << name << " " << code << ": \"" << word << "\" split";
            }
            // The same Text measures the next language, whose size has to be resolved with the
            // caption's own settings again.
            text->bestFit = fit;
            text->wrap = true;
            text->fontSize = fontSize;
        }
    }
}

TEST_F(HubTest, TheSplashShowsNeitherOptionsNorStarsEvenWhenTheDropDownArrivesAfterIt) {
    Boot("Splash");
    // The drop-down loads alongside the first scene and may start a few frames later.
    ASSERT_TRUE(game->StepUntil([] { return engine::GameObject::Find("Desplegable") != nullptr; }, 30));
    game->Step(10);
    for (const char* name : {"BackButton", "OptionsButton", "StarsCloud"}) {
        auto* go = engine::GameObject::Find(name);
        // An object that doesn't exist yet passes just like a hidden one, and a hidden parent is
        // enough to count as hidden.
        EXPECT_TRUE(!go || !go->activeInHierarchy()) << name << " shows over the logos";
    }
}
