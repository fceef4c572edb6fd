/*
 * Runs the rounds of a listening game: it deals animal pictures to the buttons, picks one of those
 * animals to ask, and judges the touch that answers. PlaceAnimals fills the buttons and ends in
 * GetAnimalSound, which plays the new question and reopens input by clearing isPlaying. CheckSound
 * sets isPlaying on a right answer and calls Next; Next2 moves the bar and starts the delayed
 * routine that deals again. Two flags on the cards carry state between rounds: placed lasts for
 * one deal, played for the whole game.
 */
#include "minigames/wildsounds/Controller.h"

#include <algorithm>

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/hand/Hand.h"
#include "shell/progress/ProgressBarUI.h"

namespace WildSounds {

void Controller::Awake() { cc = this; }

void Controller::OnDestroy() {
    // A newer controller may have taken over cc by the time this one is destroyed; clearing it
    // only for itself keeps that one reachable.
    if (cc.get() == this) cc = nullptr;
}

void Controller::Start2() {
    if (auto* m = Main::Instance()) m->Greetings();
    activeSound = -1;
    lastSound = -1;
    // A deal places each button's animal without repeats, and each question needs an animal with a
    // sound never asked before: a scene short of either plays fewer buttons or fewer questions.
    activeButtons_ = int(animalButtons.size());
    if (int(animalCardsound.size()) < activeButtons_) {
        engine::Log::Error("WildSounds: " + std::to_string(animalCardsound.size()) + " animals for " +
                           std::to_string(animalButtons.size()) + " buttons");
        activeButtons_ = int(animalCardsound.size());
        for (size_t i = size_t(activeButtons_); i < animalButtons.size(); ++i) animalButtons[i]->gameObject().SetActive(false);
    }
    // Counts the cards whose id leads to a loaded clip. With 4 of them and 6 iterations the game
    // is cut to 4 questions; with none it is cut to 0, and PlaceAnimals at level 0 then returns
    // without dealing.
    int withSound = 0;
    for (const auto& card : animalCardsound)
        if (card.id >= 0 && card.id < int(animalSounds.size()) && animalSounds[size_t(card.id)]) ++withSound;
    if (withSound < iterations) {
        engine::Log::Error("WildSounds: " + std::to_string(withSound) + " animal sounds for " + std::to_string(iterations) +
                           " questions; the game is shortened");
        iterations = withSound;
    }
    PlaceAnimals();
    // Needs the deal before it: the hand looks for the button that shows activeSound, which stays
    // -1 until GetAnimalSound has run.
    ShowHint();
    engine::Log::Info("REWARD IS " + std::to_string(starsReward));
}

// The picture is the only link from a button to its animal. Callers compare this sprite with the
// img of the cards, so two cards that share a sprite could not be told apart.
engine::SpritePtr Controller::ButtonPicture(int buttonId) const {
    if (buttonId < 0 || buttonId >= int(animalButtons.size())) return nullptr;
    auto* img = animalButtons[size_t(buttonId)]->gameObject().GetComponent<engine::Image>();
    return img ? img->sprite : nullptr;
}

void Controller::PlaceAnimals() {
    if (currentLevel == iterations || activeButtons_ == 0) return;
    bool anyFree = std::any_of(animalCardsound.begin(), animalCardsound.end(), [](const SoundCard& c) { return !c.placed; });
    if (anyFree) {
        const int count = int(animalCardsound.size());
        for (int b = 0; b < activeButtons_; ++b) {
            // The last button of a deal whose shown animals have all been asked takes one not asked
            // yet, so that every deal has a question to ask.
            bool needUnasked = b == activeButtons_ - 1;
            // A dealt button that shows an unasked animal lifts the restriction. With 3 buttons,
            // if buttons 0 and 1 both show asked animals, button 2 draws from the unasked ones; if
            // button 1 shows an unasked one, button 2 draws from every unplaced card.
            for (int j = 0; j < b && needUnasked; ++j)
                if (ButtonPicture(j))
                    for (const auto& c : animalCardsound)
                        if (c.placed && c.img == ButtonPicture(j) && !c.played) needUnasked = false;
            std::vector<int> pool;
            for (int i = 0; i < count; ++i)
                if (!animalCardsound[size_t(i)].placed && (!needUnasked || !animalCardsound[size_t(i)].played)) pool.push_back(i);
            if (pool.empty())
                for (int i = 0; i < count; ++i)
                    if (!animalCardsound[size_t(i)].placed) pool.push_back(i);
            if (pool.empty()) break;
            SoundCard& card = animalCardsound[size_t(pool[size_t(engine::Random::Range(0, int(pool.size())))])];
            engine::Button* button = animalButtons[size_t(b)];
            if (auto* img = button->gameObject().GetComponent<engine::Image>()) {
                img->sprite = card.img;
                if (card.img)
                    if (auto* rt = img->rectTransform()) rt->SetSizeDelta({card.img->rect.w * size, card.img->rect.h * size});
            }
            Appear(button, true);
            card.placed = true;
        }
    }
    GetAnimalSound();
}

void Controller::GetAnimalSound() {
    buttonSounds.clear();
    for (int b = 0; b < activeButtons_; ++b) {
        engine::Button* button = animalButtons[size_t(b)];
        if (!button->gameObject().activeInHierarchy()) continue;
        engine::SpritePtr picture = ButtonPicture(b);
        for (const auto& card : animalCardsound)
            if (picture && card.img == picture && !card.played) {
                buttonSounds.push_back(card.id);
                engine::Log::Info(card.name + "NOT REPRODUCED YET");
            }
    }
    if (activeSound != -1) lastSound = activeSound;
    // The deal guarantees a candidate; a scene that breaks it anyway asks nothing rather than hanging.
    if (buttonSounds.empty()) {
        engine::Log::Error("WildSounds: no animal left to ask");
        return;
    }
    auto isAsked = [this](int id) {
        for (const auto& c : animalCardsound)
            if (c.id == id && c.played) return true;
        return false;
    };
    // The last candidate is taken only when it is the only one.
    const int top = std::max(1, int(buttonSounds.size()) - 1);
    activeSound = buttonSounds[size_t(engine::Random::Range(0, top))];
    // The candidates were filtered by card, while this test goes by id, so it matters when cards
    // share an id. The cap on tries ends the search when every candidate is rejected.
    for (int tries = 0; (activeSound == lastSound || isAsked(activeSound)) && tries < 1000; ++tries)
        activeSound = buttonSounds[size_t(engine::Random::Range(0, top))];
    // The animal counts as asked from the moment its sound is chosen, not when it is answered, so
    // later questions pass over it.
    for (auto& c : animalCardsound)
        if (c.id == activeSound) c.played = true;
    if (activeSound >= 0 && activeSound < int(animalSounds.size())) services::PlayEffect(animalSounds[size_t(activeSound)]);
    isPlaying = false;
}

void Controller::CheckSound(int buttonId) {
    if (isPlaying || gameFinished) return;
    engine::SpritePtr picture = ButtonPicture(buttonId);
    Main* m = Main::Instance();
    for (const auto& card : animalCardsound) {
        if (!picture || card.img != picture || card.id != activeSound) continue;
        engine::Log::Info(card.name + "NAME");
        // Returns the shown animals to the pool for the next deal. played stays set, so an asked
        // animal can come back as a wrong choice but not as the question.
        for (auto& c : animalCardsound) c.placed = false;
        engine::Log::Info("WELL done!!!");
        if (m) {
            m->Yeah();
            m->OnAnswerGoodLevel(this, starsReward);
        }
        // Shuts out further touches until GetAnimalSound asks again, so one question cannot pay
        // twice.
        isPlaying = true;
        engine::Log::Info("STARS COLLECTEDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD");
        Next();
        if (Hand* h = hand.get()) h->gameObject().SetActive(false);
        return;
    }
    if (m) m->OnAnswerWrongLevel(this);
}

void Controller::PlayAnimalSound() {
    if (activeSound >= 0 && activeSound < int(animalSounds.size())) services::PlayEffect(animalSounds[size_t(activeSound)]);
}

void Controller::ShowHint() {
    Hand* h = hand.get();
    if (!h) return;
    for (int j = 0; j < activeButtons_ && j < int(buttonPos.size()); ++j)
        for (const auto& card : animalCardsound)
            if (card.id == activeSound && card.img && card.img == ButtonPicture(j)) {
                h->gameObject().SetActive(true);
                h->Click(buttonPos[size_t(j)]->position());
            }
}

void Controller::Next2() {
    // At the last level both routines start: this one closes the game after 3 seconds, while
    // DealRoutine finds currentLevel no longer below iterations and deals nothing.
    if (currentLevel == iterations) StartRoutine(EndRoutine());
    if (auto* b = bar.get()) b->SetAmount(iterations > 0 ? float(currentLevel) / float(iterations) : 1.f);
    StartRoutine(DealRoutine(3.f));
}

engine::Routine Controller::EndRoutine() {
    if (auto* m = Main::Instance()) m->WellDone(0);
    co_await engine::WaitSeconds{3.f};
    End(true);
}

engine::Routine Controller::DealRoutine(float wait) {
    if (currentLevel > 0)
        if (Hand* h = hand.get()) h->gameObject().SetActive(false);
    for (auto* b : animalButtons) b->interactable = true;
    co_await engine::WaitSeconds{wait};
    if (currentLevel < iterations) {
        for (auto* b : animalButtons) Appear(b, false);
        // Longer than the 0.25 second shrink in Appear, so the pictures are swapped while the
        // buttons are tiny. A new question thus comes about 3.3 seconds after the routine starts.
        co_await engine::WaitSeconds{0.3f};
        PlaceAnimals();
    }
}

void Controller::End2() {
    if (auto* b = bar.get()) b->SetAmount(iterations > 0 ? float(currentLevel) / float(iterations) : 1.f);
    if (auto* m = Main::Instance()) m->WellDone(0);
}

// "ButtonAppear" and "ButtonDissAppear": a pop in from nothing and a shrink away.
void Controller::Appear(engine::Button* b, bool show) {
    // Hiding only scales the button down. Its object stays active, because GetAnimalSound skips
    // inactive buttons and would leave this one's animal out of the next question.
    engine::Transform* t = &b->transform();
    if (show) t->SetLocalScale({0.2f, 0.2f, 1});
    StartRoutine(engine::tween::Scale(t, show ? engine::Vec3{1, 1, 1} : engine::Vec3{0.05f, 0.05f, 1}, show ? 0.35f : 0.25f,
                                      {.ease = show ? engine::Ease::OutBack : engine::Ease::InQuad}));
}

void Controller::Restart2() {
    currentLevel = 0;
    for (auto& c : animalCardsound) c.placed = false;
    engine::SceneManager::LoadSceneAsync("WildSounds");
}

}  // namespace WildSounds
