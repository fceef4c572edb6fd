/*
 * Drives the three auto-translating components, two for text and one for images, through a stepped
 * world and checks when each writes its entry to a fake target and when the scene's own content
 * stays. A test sets the ready flag and language with Profile, builds a component with Make,
 * advances frames with Step and then reads the fake. Order matters: what the profile holds when
 * Make runs decides whether a component can apply at once or has to wait.
 */
#include "LocalisationFixture.h"

#include "core/localisation/AutotranslatedImage.h"
#include "core/localisation/AutotranslatedRichText.h"
#include "core/localisation/AutotranslatedText.h"

namespace {

using Entries = std::vector<LabelTranslation>;

const Entries kEsEn{{"es", "HOLA"}, {"en", "HELLO"}};

engine::SpritePtr Picture(const std::string& name) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    return s;
}

// A null sprite gives "none", so a failed comparison prints a readable name instead of a pointer.
std::string Name(const engine::SpritePtr& s) { return s ? s->name : "none"; }

}  // namespace

// The same apply rules for both text components: first entry of the language wins, none leaves the
// scene's text. Only the rich-text one warns.
TEST_F(LocalisationWorld, TextComponentsApplyTheFirstEntryOfTheLanguage) {
    struct Case {
        Entries entries;
        std::string language;
        std::string shown;
    };
    const std::vector<Case> cases{
        {kEsEn, "en", "HELLO"},
        {kEsEn, "es", "HOLA"},
        {{{"ko", "첫째"}, {"ko", "둘째"}}, "ko", "첫째"},
        {kEsEn, "fr", "scene text"},
        {{}, "ru", "scene text"},
    };
    for (const Case& c : cases) {
        Profile(true, c.language);
        // The world and its earlier labels live on through all the cases, so the log is emptied
        // each round; a late warning from an earlier label would also upset the counts below.
        engine::Log::ClearCaptured();
        auto [plain, p] = Make<FakeLabel, AutotranslatedText>(c.entries);
        auto [rich, r] = Make<FakeLabel, AutotranslatedRichText>(c.entries);
        Step();
        EXPECT_EQ(plain->text, c.shown) << c.language;
        EXPECT_EQ(rich->text, c.shown) << c.language;
        // A row that expects the scene's text is a row without its language: "fr" and "ru" want
        // one warning, the other three want none.
        const bool missing = c.shown == "scene text";
        const std::string warning = "AutotranslatedRichText: Language not found (" + c.language + ")";
        EXPECT_EQ(engine::Log::Count(warning), missing ? 1 : 0) << c.language;
        // The total equals the count of the rich-text warning, which proves that the plain
        // component logs nothing.
        EXPECT_EQ(engine::Log::Captured().size(), missing ? 1u : 0u) << c.language;
    }
}

TEST_F(LocalisationWorld, RichTextMissingFrenchKeepsSceneTextAndWarns) {
    Profile(true, "fr");
    auto [label, c] = Make<FakeLabel, AutotranslatedRichText>(kEsEn);
    // Three frames and still a single warning: the component gives up after the first miss instead
    // of trying again each frame.
    Step(3);
    EXPECT_EQ(label->text, "scene text");
    ASSERT_EQ(engine::Log::Captured().size(), 1u);
    EXPECT_EQ(engine::Log::Captured()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(engine::Log::Captured()[0].text, "AutotranslatedRichText: Language not found (fr)");
}

TEST_F(LocalisationWorld, TextsCreatedBeforeTheProfileApplyOneFrameAfterItIsReady) {
    // "en" has an entry here, so a component that ignored the ready flag would show HELLO during
    // the five frames.
    Profile(false, "en");
    auto [plain, p] = Make<FakeLabel, AutotranslatedText>(Entries{{"en", "HELLO"}, {"ko", "안녕"}});
    auto [rich, r] = Make<FakeLabel, AutotranslatedRichText>(Entries{{"en", "HELLO"}, {"ko", "안녕"}});
    Step(5);
    EXPECT_EQ(plain->text, "scene text");
    EXPECT_EQ(rich->text, "scene text");

    Profile(true, "ko");  // the load finished with the saved language
    Step();
    EXPECT_EQ(plain->text, "안녕");
    EXPECT_EQ(rich->text, "안녕");
    // No routine is left running, so nothing can write to the label later.
    EXPECT_EQ(p->runningRoutines(), 0);
    EXPECT_EQ(r->runningRoutines(), 0);
}

TEST_F(LocalisationWorld, PlainTextAppliesOnCreationRichTextOnStart) {
    Profile(true, "en");
    auto [plain, p] = Make<FakeLabel, AutotranslatedText>(kEsEn);
    auto [rich, r] = Make<FakeLabel, AutotranslatedRichText>(kEsEn);
    // Read before any Step: the plain text is written while the object is built, the rich one
    // needs its first frame.
    EXPECT_EQ(plain->text, "HELLO");
    EXPECT_EQ(rich->text, "scene text");
    Step();
    EXPECT_EQ(rich->text, "HELLO");
}

TEST_F(LocalisationWorld, UpdateTextAppliesNowAndTheWaitNoLongerOverwrites) {
    Profile(false, "en");
    auto [plain, p] = Make<FakeLabel, AutotranslatedText>(Entries{{"en", "HELLO"}, {"ko", "안녕"}});
    auto [rich, r] = Make<FakeLabel, AutotranslatedRichText>(Entries{{"en", "HELLO"}, {"ko", "안녕"}});
    Step();
    // A direct call does not wait for the ready flag; it takes the language the profile holds now,
    // "en".
    p->UpdateText();
    r->UpdateText();
    EXPECT_TRUE(p->marked);
    EXPECT_EQ(plain->text, "HELLO");
    EXPECT_EQ(rich->text, "HELLO");

    // Both components have a "ko" entry, so a wait that was still alive would replace HELLO here.
    Profile(true, "ko");
    Step(2);
    EXPECT_EQ(plain->text, "HELLO");
    EXPECT_EQ(rich->text, "HELLO");
}

TEST_F(LocalisationWorld, MarkedTextNeverAppliesByItself) {
    Profile(true, "en");
    // Built by hand instead of with Make, because marked has to be set before EndConstruction,
    // when a plain text would already apply.
    world->BeginConstruction();
    auto* go = engine::GameObject::Create("Label");
    auto* label = go->AddComponent<FakeLabel>();
    auto* t = go->AddComponent<AutotranslatedText>(kEsEn);
    t->marked = true;
    world->EndConstruction();
    Step(2);
    EXPECT_EQ(label->text, "scene text");
}

TEST_F(LocalisationWorld, TextSwitchedOffWhileWaitingStillAppliesWhenShownAgain) {
    Profile(false, "en");
    auto [plain, p] = Make<FakeLabel, AutotranslatedText>(kEsEn);
    auto [rich, r] = Make<FakeLabel, AutotranslatedRichText>(kEsEn);
    Step();
    // The profile becomes ready while both objects are inactive, so the wait has to be taken up
    // again on activation.
    p->gameObject().SetActive(false);
    r->gameObject().SetActive(false);
    Profile(true, "es");
    Step();
    p->gameObject().SetActive(true);
    r->gameObject().SetActive(true);
    Step();
    EXPECT_EQ(plain->text, "HOLA");
    EXPECT_EQ(rich->text, "HOLA");
}

TEST_F(LocalisationWorld, ImageAppliesOnStartOrAfterTheProfileIsReady) {
    using Image = AutotranslatedImage;
    auto es = Picture("title_es"), ko = Picture("title_ko"), scene = Picture("title_scene");
    const std::vector<Image::Translation> entries{{"es", es}, {"ko", ko}};

    Profile(true, "ko");
    auto [shown, a] = Make<FakeImage, Image>(entries);
    // Set after Make and before the first frame, so title_ko below can only come from a write made
    // during Step.
    shown->sprite = scene;
    Step();
    EXPECT_EQ(Name(shown->sprite), "title_ko");

    Profile(true, "fr");
    auto [kept, b] = Make<FakeImage, Image>(entries);
    kept->sprite = scene;
    Step(2);
    EXPECT_EQ(Name(kept->sprite), "title_scene");
    // Unlike the rich text, an image without an entry for the language keeps quiet.
    EXPECT_TRUE(engine::Log::Captured().empty());

    // Still loading after the first frame: the default language's picture must not stick.
    Profile(false, "en");
    // The "en" entry carries the title_es picture, so a write made too early would show up by
    // name.
    auto [late, c] = Make<FakeImage, Image>(std::vector<Image::Translation>{{"en", es}, {"ko", ko}});
    late->sprite = scene;
    Step(3);
    EXPECT_EQ(Name(late->sprite), "title_scene");
    Profile(true, "ko");
    Step();
    EXPECT_EQ(Name(late->sprite), "title_ko");
}
