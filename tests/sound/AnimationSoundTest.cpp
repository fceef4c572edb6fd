// Animations that play sounds: a skeleton's named events and an animator's keyframe events.
#include "SoundFixture.h"

#include "core/sound/AnimationSoundEvent.h"
#include "core/sound/SkeletalEventSound.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/UI.h"

namespace {

using MS = ManagerSound;

class AnimationSound : public SoundWorld {
protected:
    // Long enough that every sound played during a test is still playing at its end, so that the
    // players alive count the plays.
    static engine::AudioClipPtr LongClip(const std::string& name) { return Clip(name, 30.f); }
    static size_t Effects() { return MS::TypePlayers(MS::TYPE_EFFECT).size(); }
};

}  // namespace

TEST_F(AnimationSound, ASkeletonsEventPlaysItsSoundOncePerPassOnEitherFigure) {
    // The sloth's "wet" lasts 1.6 s and raises "Dry" at 0.2 s of each pass; "ok" raises two others.
    for (const bool ui : {false, true}) {
        SCOPED_TRACE(ui ? "UI figure" : "world figure");
        engine::GameObject* go;
        if (ui) {
            auto* canvas = engine::ui::CreateCanvas("Canvas");
            go = &engine::ui::CreateRect("Sloth", &canvas->transform(), {420, 520})->gameObject();
            go->AddComponent<engine::SkeletonGraphic>("art/pets/sloth/skeleton.json", "wet");
        } else {
            go = engine::GameObject::Create("Sloth");
            go->AddComponent<engine::SkeletonAnimation>("art/pets/sloth/skeleton.json", "wet");
        }
        auto* sounds = go->AddComponent<SkeletalEventSound>();
        sounds->events = {{"Dry", LongClip("shake")}, {"Dry", LongClip("never")}};
        Step();
        EXPECT_EQ(Effects(), 0u);
        StepSeconds(0.3f);
        ASSERT_EQ(Effects(), 1u);
        EXPECT_EQ(MS::TypePlayers(MS::TYPE_EFFECT)[0]->source->clip()->name(), "shake");  // the first entry
        StepSeconds(1.6f);  // a second pass
        EXPECT_EQ(Effects(), 2u);

        // Events with no entry play nothing.
        auto& state = ui ? go->GetComponent<engine::SkeletonGraphic>()->state()
                         : go->GetComponent<engine::SkeletonAnimation>()->state();
        state.SetAnimation(0, "ok", false);
        StepSeconds(1.f);
        EXPECT_EQ(Effects(), 2u);

        // Gone with its object's figure still playing: the figure's later events reach nobody.
        engine::Destroy(sounds);
        Step();
        state.SetAnimation(0, "wet", true);
        StepSeconds(0.5f);
        EXPECT_EQ(Effects(), 2u);
        EXPECT_TRUE(state.onEvent.Empty());
        engine::Destroy(go);
        MS::StopAll();
        Step(2);
    }
}

TEST_F(AnimationSound, AnAnimatorsKeyframesPlayTheSoundTheyName) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->length = 1.f;
    clip->AddEvent({0.25f, "PlaySound"});
    clip->AddEvent({0.5f, "PlaySound2"});
    clip->AddEvent({0.75f, "Wave"});  // for another receiver
    auto* go = engine::GameObject::Create("Bath");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->AddState("In", clip);
    auto* sounds = go->AddComponent<AnimationSoundEvent>();
    sounds->sound = LongClip("splash");
    sounds->sound2 = LongClip("voice");
    animator->Play("In");
    StepSeconds(1.2f);
    std::vector<std::string> played;
    for (auto* p : MS::TypePlayers(MS::TYPE_EFFECT)) played.push_back(p->source->clip()->name());
    EXPECT_EQ(played, (std::vector<std::string>{"splash", "voice"}));
}
