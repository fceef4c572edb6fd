// The finish screen after a tic-tac-toe game: its phases, the last cards, one payment per screen and
// one screen at a time, and pets by game id.
#include "GameFixture.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/Texture.h"

namespace {

// Ends a running game through its controller and follows the finish screen through the egg, the
// coins and the last phase with its pets. Finish() returns null when the popup does not appear in
// time, so tests assert on the pointer before using it. The screen belongs to one game: after
// RestartCallback() a test waits for the old controller to be gone and a new one to run its
// routines, then calls Finish() again for a new pointer.
class FinishScreenTest : public TicTacToeGame {
protected:
    /// Ends the game and waits for the popup.
    FinishScreen* Finish(bool won) {
        cc()->End(won);
        // The screen can exist before its tint is switched on, so both are awaited.
        if (!game->StepUntil([] { return FinishScreen::Current() && FinishScreen::Current()->tint->activeSelf(); }, 120))
            return nullptr;
        return FinishScreen::Current();
    }
    static int SavedCards() {
        // The live profile is set aside while the file is loaded over it and then put back, so
        // looking at the disk does not alter the game in progress.
        User kept = ManagerUser::UserInfo;
        ManagerUser::Reset();
        ManagerUser::DataLoad();
        int n = ManagerUser::UserInfo.cardsUnlocked;
        ManagerUser::UserInfo = kept;
        return n;
    }
};

TEST_F(FinishScreenTest, TheLastCardIsRevealedAndSavedThenTheEggHasNothingLeft) {
    // One short of the full 86, so this win reveals the last card and the next one finds nothing
    // left to reveal.
    ManagerUser::UserInfo.cardsUnlocked = 85;
    ManagerUser::DataSave();
    FinishScreen* fs = Finish(true);
    ASSERT_TRUE(fs);
    EXPECT_TRUE(fs->eggCard->activeSelf());
    EXPECT_FALSE(fs->coins->activeSelf());
    fs->RewardPhase();
    fs->RewardPhase();  // a second tap on the egg starts nothing more
    ASSERT_TRUE(game->StepUntil([&] { return fs->revealDone(); }, 400));
    EXPECT_EQ(ManagerUser::UserInfo.cardsUnlocked, 86);
    EXPECT_EQ(SavedCards(), 86) << "saved when the card shows, before any payment";
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::Collect), 0);

    fs->CoinPhase();
    ASSERT_TRUE(game->StepUntil([&] { return fs->coins->activeSelf(); }, 60));
    EXPECT_EQ(fs->reward->text, "50");
    EXPECT_EQ(fs->adreward->text, "50");
    EXPECT_TRUE(engine::Log::Contains("Base reward is = 50"));
    EXPECT_TRUE(engine::Log::Contains("Bonus reward is = 50"));
    EXPECT_FALSE(fs->coins->transform().GetChild(1)->gameObject().activeSelf()) << "no advert offer";

    // Taken before the payment, because the stars arrive later than the GetReward call that sends
    // them.
    const int stars = ManagerUser::UserInfo.starsAmount;
    // Two calls in a row, as from a double tap, may start only one collection.
    fs->GetReward(false);
    fs->GetReward(false);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::Collect), 1);
    ASSERT_TRUE(game->StepUntil([&] { return fs->playAgain->activeSelf(); }, 200));
    fs->GetReward(false);  // the last phase arms the panel again; it still pays once
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::Collect), 1);
    // Credited as the flying stars land.
    EXPECT_TRUE(game->StepUntil([&] { return ManagerUser::UserInfo.starsAmount == stars + 50; }, 200));
    // Half a second more gives a second, late credit time to show up; the balance must still be
    // only 50 higher.
    game->StepSeconds(0.5f);
    EXPECT_EQ(ManagerUser::UserInfo.starsAmount, stars + 50);

    // The next win: every card is collected, the reward comes at once and the egg reveals nothing.
    engine::Ref<TicTacToe::Controller> old(cc());
    fs->RestartCallback();
    // The reference turns false once the old controller is destroyed. Waiting on cc() alone could
    // be satisfied by the game that is just ending.
    ASSERT_TRUE(game->StepUntil([&] { return !old && cc() && cc()->runningRoutines() > 0; }, 60));
    // From here the calls belong to the second win only, which is what the single DataSave below
    // relies on.
    testing_support::ClearCalls();
    fs = Finish(true);
    ASSERT_TRUE(fs);
    fs->RewardPhase();  // the tap in the moment the egg is still shown
    ASSERT_TRUE(game->StepUntil([&] { return fs->coins->activeSelf(); }, 60));
    // A reveal wrongly started by the tap gets a second to appear before the egg and the card are
    // checked.
    game->StepSeconds(1.f);
    EXPECT_FALSE(fs->eggCard->activeSelf());
    EXPECT_FALSE(fs->rewardCard->activeSelf());
    EXPECT_EQ(ManagerUser::UserInfo.cardsUnlocked, 86);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::DataSave), 1) << "only the victory's own save";
}

// Nothing on the finish screen leaves a child waiting: the card takes its tap from the moment the
// hand points at it, the hand moves on to the collect control, and the cheering pet has the stage.
TEST_F(FinishScreenTest, TheHandShowsWhatToTapAndTheCardAnswersFromThen) {
    FinishScreen* fs = Finish(true);
    ASSERT_TRUE(fs && fs->hand);
    auto handOn = [&](engine::GameObject* spot) {
        engine::Vec3 h = fs->hand->transform().position(), p = spot->transform().position();
        return fs->hand->gameObject().activeInHierarchy() && std::abs(h.x - p.x) < 0.01f && std::abs(h.y - p.y) < 0.01f;
    };
    EXPECT_FALSE(fs->hand->gameObject().activeInHierarchy()) << "the egg has its own caption";
    ASSERT_TRUE(game->TapObject("EggCard"));
    ASSERT_TRUE(game->StepUntil([&] { return fs->rewardCard->activeSelf(); }, 400));
    // While the card comes up it is not yet to be tapped, and no hand says it is.
    game->StepSeconds(0.5f);
    ASSERT_TRUE(game->TapObject("RewardCard"));
    game->Step(10);
    EXPECT_FALSE(fs->coins->activeSelf());
    EXPECT_FALSE(fs->hand->gameObject().activeInHierarchy());
    // In full colour: the hand points at the card, and the very next tap moves on.
    ASSERT_TRUE(game->StepUntil([&] { return fs->revealDone(); }, 40));
    EXPECT_TRUE(handOn(fs->cardHandSpot));
    ASSERT_TRUE(game->TapObject("RewardCard"));
    ASSERT_TRUE(game->StepUntil([&] { return fs->coins->activeSelf(); }, 60)) << "well before the card's 2 s";
    EXPECT_TRUE(handOn(fs->collectHandSpot));
    ASSERT_TRUE(game->TapObject("Collect"));
    game->Step(2);
    EXPECT_FALSE(fs->hand->gameObject().activeInHierarchy());
    ASSERT_TRUE(game->StepUntil([&] { return fs->playAgain->activeSelf(); }, 200));
    // The game's host leaves the stage to the cheering pet.
    EXPECT_FALSE(cc()->anim->gameObject().activeSelf());
}

TEST_F(FinishScreenTest, ASecondEndOpensNoSecondScreenAndPaysOnce) {
    cc()->winReward = 30;
    FinishScreen* fs = Finish(true);
    ASSERT_TRUE(fs);
    game->PressKey(engine::Key::W);  // the keyboard test key, pressed again
    game->Step(3);
    EXPECT_EQ(LiveFinishScreens(), 1);
    // The second end must keep the very same screen, not replace it with a new one.
    EXPECT_EQ(FinishScreen::Current(), fs);
    EXPECT_TRUE(engine::Log::Contains("Finish screen already open"));
    fs->CoinPhase();
    ASSERT_TRUE(game->StepUntil([&] { return fs->coins->activeSelf(); }, 60));
    ASSERT_TRUE(game->TapObject("Collect"));
    ASSERT_TRUE(game->StepUntil([&] { return fs->playAgain->activeSelf(); }, 200));
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::Collect), 1);
}

// Id 1 shows the pet at index 1. Ids 7 and -1 lie outside the list, and as no index equals -1, the
// loop then requires every pet to be hidden.
TEST_F(FinishScreenTest, ThePetShownFollowsTheGameIdAndOutOfRangeShowsNone) {
    struct Case {
        int gameID;
        int shown;  // -1: none
    };
    for (Case k : {Case{1, 1}, Case{7, -1}, Case{-1, -1}}) {
        // Set anew in each round, because the restart at the end of the loop replaces the
        // controller.
        cc()->gameID = k.gameID;
        FinishScreen* fs = Finish(true);
        ASSERT_TRUE(fs);
        // Goes straight to the last phase, so neither the egg nor the coins have to be played
        // through.
        fs->StartLastPhase();
        ASSERT_TRUE(game->StepUntil([&] { return fs->playAgain->activeSelf(); }, 10));
        for (int i = 0; i < int(fs->moonpuff.size()); ++i)
            EXPECT_EQ(fs->moonpuff[size_t(i)]->activeSelf(), i == k.shown) << "game id " << k.gameID << " pet " << i;
        engine::Ref<TicTacToe::Controller> old(cc());
        fs->RestartCallback();
        ASSERT_TRUE(game->StepUntil([&] { return !old && cc() && cc()->runningRoutines() > 0; }, 60));
    }
}

TEST_F(FinishScreenTest, TheEggCracksOnItsOwnEventBeforeTheCardShows) {
    FinishScreen* fs = Finish(true);
    ASSERT_TRUE(fs && fs->egg && fs->crack);
    game->StepSeconds(0.3f);
    ASSERT_TRUE(game->TapObject("EggCard"));
    EXPECT_EQ(fs->egg->animationName(), "open");
    // The two waits bracket the event: at 0.5 s after the tap there is no crack sound and no card,
    // and at 0.9 s the sound has played once.
    game->StepSeconds(0.5f);  // the shell still shakes
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::PlayEffect, fs->crack.get()), 0);
    EXPECT_FALSE(fs->rewardCard->activeSelf());
    game->StepSeconds(0.4f);  // past the rig's "crack"
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::PlayEffect, fs->crack.get()), 1);
    // The count is checked again after the whole reveal, so an event that fires a second time
    // later on would be caught.
    ASSERT_TRUE(game->StepUntil([&] { return fs->revealDone(); }, 400));
    EXPECT_TRUE(fs->rewardCard->activeSelf());
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::PlayEffect, fs->crack.get()), 1) << "cracks once";
}

TEST_F(FinishScreenTest, APhotographedPetShowsItsPictureAndTheOthersTheirRigs) {
    // The width of 40 is what later identifies the cat's texture as the one read from this file.
    auto png = engine::Texture::Create(40, 30, engine::Color32(200, 100, 50, 255))->EncodeToPNG();
    const std::string cat = engine::files::Join(engine::paths::PersistentDataPath(), "Cat.png");
    ASSERT_TRUE(engine::files::WriteAtomic(cat, png));
    // A file that is not a picture leaves the unicorn drawn as its rig.
    ASSERT_TRUE(engine::files::WriteAtomic(engine::files::Join(engine::paths::PersistentDataPath(), "Unicorn.png"),
                                           std::vector<uint8_t>{1, 2, 3}));
    FinishScreen* fs = Finish(true);
    ASSERT_TRUE(fs);
    // The pets are picked by position below, so the list must hold exactly three: sloth, cat,
    // unicorn.
    ASSERT_EQ(fs->moonpuff.size(), 3u);
    auto* sloth = fs->moonpuff[0]->GetComponent<engine::SkeletonGraphic>();
    auto* catPet = fs->moonpuff[1]->GetComponent<engine::SkeletonGraphic>();
    auto* unicorn = fs->moonpuff[2]->GetComponent<engine::SkeletonGraphic>();
    ASSERT_TRUE(sloth && catPet && unicorn);
    ASSERT_TRUE(catPet->overrideTexture);
    EXPECT_EQ(catPet->overrideTexture->width(), 40);
    // The sloth has no file and the unicorn's three bytes do not decode as a picture; both cases
    // must end without an override texture.
    EXPECT_FALSE(sloth->overrideTexture);
    EXPECT_FALSE(unicorn->overrideTexture);
    EXPECT_TRUE(sloth->valid() && unicorn->valid()) << "the rigs play instead";
}

}  // namespace
