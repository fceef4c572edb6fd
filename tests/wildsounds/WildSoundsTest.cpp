// Animal sounds through the running game: right answers over a whole game, the candidate rule of
// each question, wrong answers and the repeat button, and scenes short of animals or sounds.
#include <gtest/gtest.h>

#include <set>

#include "core/profile/ManagerUser.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "harness/GameHarness.h"
#include "minigames/wildsounds/Controller.h"

using WildSounds::Controller;

namespace {

// Boots the whole game into the animal-sounds scene, then checks it from outside: through the live
// controller's fields, the captured log and the recorded calls. Some tests play by tapping named
// objects and stepping frames; others write card flags and button pictures directly and call the
// controller's own methods. The controller is looked up afresh on each call, so a new boot cannot
// leave a test holding the old one.
Controller* cc() { return Controller::cc.get(); }

class WildSoundsGame : public ::testing::Test {
protected:
    void SetUp() override { Boot(1); }
    void Boot(uint64_t seed) {
        // Destroys the old game before the new one is built. Assigning over it would construct the
        // second while the first still lived.
        game.reset();
        testing_support::HarnessOptions o;
        o.scene = "WildSounds";
        o.seed = seed;
        game = std::make_unique<testing_support::GameHarness>(o);
        // The controller pointer is tested first because it may still be null this early; a sound
        // id of 0 or more means a question has been asked.
        ASSERT_TRUE(game->StepUntil([] { return cc() && cc()->activeSound >= 0; }, 60));
        game->Step(30);
    }
    /// The button showing the animal asked now, or -1.
    static int RightButton() {
        // Goes from the asked id to its card, then matches that card's picture against each
        // button. This gives one answer only because no two cards share a picture.
        for (int b = 0; b < cc()->ActiveButtons(); ++b)
            for (const auto& card : cc()->animalCardsound)
                if (card.id == cc()->activeSound && card.img == cc()->ButtonPicture(b)) return b;
        return -1;
    }
    std::unique_ptr<testing_support::GameHarness> game;
};

TEST_F(WildSoundsGame, RightAnswersAskNoAnimalTwicePayEachAndEndThreeSecondsAfterTheLast) {
    const int before = ManagerUser::UserInfo.starsAmount;
    std::set<int> asked;
    for (int q = 0; q < cc()->iterations; ++q) {
        ASSERT_TRUE(game->StepUntil([] { return !cc()->isPlaying; }, 400));
        game->Step(25);  // the new animals pop in
        // The insert reports false for an id already in the set, which is how a repeated question
        // shows up.
        EXPECT_TRUE(asked.insert(cc()->activeSound).second) << "asked twice: " << cc()->activeSound;
        const int b = RightButton();
        ASSERT_GE(b, 0);
        ASSERT_TRUE(game->TapObject("Animal" + std::to_string(b)));
        game->Step();
        EXPECT_EQ(engine::Log::Count("STARS COLLECTEDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD"), q + 1);
    }
    EXPECT_FALSE(engine::Log::Contains("Level End"));
    // 2.8 s after the last answer the game must still be open; 0.4 s more makes 3.2 s, past the
    // three-second mark.
    game->StepSeconds(2.8f);
    EXPECT_FALSE(cc()->gameFinished);
    game->StepSeconds(0.4f);
    EXPECT_TRUE(cc()->gameFinished && cc()->victory);
    EXPECT_TRUE(engine::Log::Contains("Level End"));
    EXPECT_TRUE(game->StepUntil([&] { return ManagerUser::UserInfo.starsAmount == before + cc()->iterations * cc()->starsReward; }, 600));
}

TEST_F(WildSoundsGame, OnlyUnaskedAnimalsOnTheFirstButtonsCanBeAskedAndEveryDealHasOne) {
    auto* c = cc();
    struct Case {
        std::set<int> askedBefore;  ///< ids already asked in this game
        std::set<int> canBeAsked;   ///< given the three buttons show ids 0, 1, 2
    };
    // The third button's animal may be asked only once the first two have been: with 0 and 1
    // asked, 2 is left, but with only 0 asked the answer must be 1.
    for (const Case& k : {Case{{}, {0, 1}}, Case{{0}, {1}}, Case{{1}, {0}}, Case{{0, 1}, {2}}, Case{{0, 2}, {1}}}) {
        // Repeated in case the pick varies; each result must lie in the allowed set, though not
        // every member has to turn up.
        for (int run = 0; run < 20; ++run) {
            for (auto& card : c->animalCardsound) {
                card.played = k.askedBefore.count(card.id) > 0;
                card.placed = card.id < 3;
            }
            for (int b = 0; b < 3; ++b)
                c->animalButtons[size_t(b)]->gameObject().GetComponent<engine::Image>()->sprite = c->animalCardsound[size_t(b)].img;
            // No allowed set holds -1, so a call that picks nothing fails.
            c->activeSound = -1;
            c->GetAnimalSound();
            EXPECT_TRUE(k.canBeAsked.count(c->activeSound)) << c->activeSound;
        }
    }
    // Every animal asked but one: the next deal shows it, and it is the question.
    for (auto& card : c->animalCardsound) {
        card.played = card.id != 7;
        card.placed = false;
    }
    c->PlaceAnimals();
    EXPECT_EQ(c->activeSound, 7);
}

TEST_F(WildSoundsGame, AWrongAnswerKeepsTheQuestionAndTheSpeakerRepeatsIt) {
    const int asked = cc()->activeSound;
    const int right = RightButton();
    // The next button along, wrapping round: with three buttons and the right one at 2, this taps
    // 0.
    const int wrong = (right + 1) % cc()->ActiveButtons();
    testing_support::ClearCalls();
    ASSERT_TRUE(game->TapObject("Animal" + std::to_string(wrong)));
    game->Step(2);
    EXPECT_EQ(cc()->activeSound, asked);
    EXPECT_EQ(cc()->currentLevel, 0);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::FadeTo), 1);
    testing_support::ClearCalls();
    ASSERT_TRUE(game->TapObject("SoundButton"));
    game->Step(2);
    ASSERT_GE(testing_support::CountCalls(testing_support::Fn::PlayEffect), 1);
    EXPECT_EQ(testing_support::Calls().back().object, cc()->animalSounds[size_t(asked)].get());
    // Two null pointers would also compare equal above, so the clip itself must exist.
    ASSERT_TRUE(cc()->animalSounds[size_t(asked)]);
}

TEST_F(WildSoundsGame, ASceneShortOfAnimalsOrSoundsIsLoggedAndPlaysAShorterGame) {
    auto* c = cc();
    c->animalCardsound.resize(2);
    // The boot has already dealt and asked, so the flags are cleared before Start runs again.
    for (auto& card : c->animalCardsound) card.placed = card.played = false;
    engine::Log::ClearCaptured();
    c->Start();
    EXPECT_TRUE(engine::Log::Contains("WildSounds: 2 animals for 3 buttons"));
    EXPECT_TRUE(engine::Log::Contains("WildSounds: 2 animal sounds for 6 questions; the game is shortened"));
    EXPECT_EQ(c->ActiveButtons(), 2);
    // No animal is asked twice, so two animals allow two questions.
    EXPECT_EQ(c->iterations, 2);
    EXPECT_FALSE(c->animalButtons[2]->gameObject().activeSelf());
    EXPECT_GE(c->activeSound, 0);
}

TEST_F(WildSoundsGame, EveryAnimalHasAPictureAndAClipOfItsOwn) {
    std::set<std::vector<float>> clips;
    std::set<const engine::Sprite*> pictures;
    for (const auto& card : cc()->animalCardsound) {
        ASSERT_LT(size_t(card.id), cc()->animalSounds.size());
        const auto& clip = cc()->animalSounds[size_t(card.id)];
        ASSERT_TRUE(clip) << card.name;
        EXPECT_GT(clip->length(), 0.3f) << card.name;
        // Clips are compared by their samples, so the same sound held in two clip objects is still
        // caught.
        EXPECT_TRUE(clips.insert(clip->samples()).second) << card.name << " sounds like another animal";
        ASSERT_TRUE(card.img && !card.img->placeholder) << card.name;
        EXPECT_TRUE(pictures.insert(card.img.get()).second) << card.name;
    }
    EXPECT_GE(clips.size(), 12u);
}

}  // namespace
