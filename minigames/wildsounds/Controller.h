#pragma once
// Animal sounds: a few animals are shown as buttons and one of their sounds plays; the child touches
// the animal that makes it. A right answer pays stars and, three seconds later, new animals are dealt
// and another sound is asked; a wrong one leaves the question standing. No animal is asked twice.
#include <string>
#include <vector>

#include "core/activity/Activity.h"
#include "core/level/Level.h"
#include "engine/core/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"

class Hand;
class ProgressBarUI;
namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

namespace WildSounds {

class Controller : public Level {
public:
    struct SoundCard {
        int id = 0;
        engine::SpritePtr img;
        std::string name;  ///< the picture's name, for the log
        bool placed = false;
        bool played = false;
    };

    float size = 1.f;
    std::vector<SoundCard> animalCardsound;
    std::vector<engine::AudioClipPtr> animalSounds;
    std::vector<engine::Button*> animalButtons;
    std::vector<engine::Transform*> buttonPos;
    std::vector<int> buttonSounds;
    int activeSound = -1;
    int lastSound = -1;
    engine::Ref<Hand> hand;
    engine::Ref<ProgressBarUI> bar;
    bool isPlaying = false;

    /// The answer buttons.
    void CheckSound(int buttonId);
    /// The button that plays the question again.
    void PlayAnimalSound();
    void PlaceAnimals();
    void GetAnimalSound();
    /// The picture shown on a button (null for a button out of range).
    engine::SpritePtr ButtonPicture(int buttonId) const;
    /// Buttons in play: the scene's, fewer when it has fewer animals.
    int ActiveButtons() const { return activeButtons_; }

    void Awake() override;
    void OnDestroy() override;

    static inline engine::Ref<Controller> cc;

protected:
    void Start2() override;
    void Next2() override;
    void End2() override;
    void Restart2() override;

private:
    engine::Routine EndRoutine();
    engine::Routine DealRoutine(float wait);
    void ShowHint();
    void Appear(engine::Button* b, bool show);
    int activeButtons_ = 0;
};

/// Builds the game's scene (the activity table registers it).
void BuildScene(const activity::Definition&);

}  // namespace WildSounds
