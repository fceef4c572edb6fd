#pragma once
// Fruit slicing and milkshake, in three phases. In the shop the child buys fruits with stars; then
// those fruits are thrown up from below and sliced by swiping across them (every slice pays, special
// fruits show a short effect); then the child taps the mixer, drags the full glass to the pet and taps
// the pet to drink, and the game ends with victory.
#include <array>
#include <string>
#include <vector>

#include "core/activity/Activity.h"
#include "core/level/Level.h"
#include "engine/core/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Prefab.h"
#include "engine/object/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "minigames/ninjafruit/Fruits.h"

class Hand;
class ProgressBarUI;
class ManagerSoundSource;
namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

namespace NinjaFruit {

/// The entry of User.ninjaFruitAds that belongs to an advert fruit (its row's: 6, 5 and 3 to 0, 1 and 2); -1
/// for a fruit that is not an advert fruit.
int AdEntryOfFruit(int fruitId);

class FruitShopping;

/// The game's steps, in order. Each shows its own part of the scene.
enum class Phase {
    Shop,     ///< fruits are bought; the play button starts the slicing
    Slicing,  ///< fruits are thrown until enough are sliced
    Cheer,    ///< the pause after the last throw; fruits still in the air may be sliced
    Mixer,    ///< the mixer waits for its tap, then mixes
    Glass,    ///< the full glass is carried to the pet
    Drink,    ///< the pet with its drink waits for a tap
    Done,     ///< drunk: the game has ended
};

const char* PhaseName(Phase phase);

class Controller : public Level {
public:
    std::vector<engine::SpritePtr> fruitsSprites, cuttedFruitsSprites;
    std::vector<engine::Color> colorPS;
    std::vector<int> fruitsBought;
    engine::Ref<engine::GameObject> fruitUI;  ///< child i: the shop button of fruit i; the last, the mixer icon
    engine::Ref<engine::GameObject> shop;     ///< the whole shop screen (the row, its panel, the play button)
    engine::Ref<engine::GameObject> bg;
    int fruitToSlice = 12;
    int fruitCount = 0;
    engine::Prefab fruitTemplate, cuttedFruitTemplate;
    float fruitStartY = -4.6f;
    float spawnRange = 4.f;
    engine::Vec2 waitTime{0.5f, 1.1f};
    bool inGame = false;
    std::vector<engine::AudioClipPtr> slashSFX;
    engine::Prefab pineapleStain, cocoTree, dragon;
    engine::Ref<engine::GameObject> currPineapleStain, currCocoTree, currDragon;
    std::array<engine::Ref<engine::GameObject>, 3> blocked;
    engine::Ref<engine::ParticleSystem> shinePS;
    engine::Ref<engine::GameObject> rayObj;
    engine::Ref<engine::GameObject> mixer;
    engine::AudioClipPtr mixerAudio, drinking, fallFruit, glassFill;
    engine::Ref<engine::GameObject> fase5;
    engine::Ref<engine::GameObject> batedora, play;
    bool mixerAnimated = false;
    engine::Ref<ProgressBarUI> bar;
    engine::Ref<engine::GameObject> glassFull;
    engine::Ref<engine::SpriteRenderer> glass;
    engine::Ref<engine::SkeletonAnimation> drink;
    engine::Ref<engine::Text> pointText;
    int fruitAd = 0;
    int points = 0;
    engine::Ref<Hand> hand;
    engine::Ref<engine::Transform> point1, point2;
    float niceTimer = 2.f;
    float localTimer = 0;
    bool nicePop = false;
    /// Whole fruits in the air (for the swipe demonstration and the autoplay's eyes).
    std::vector<engine::Ref<engine::GameObject>> liveFruits;
    /// After the last slice: the longest pause before the mixer, and the cheer that always plays out.
    static constexpr float kFinishPause = 4.f, kFinishCheer = 1.2f;
    /// From the glass's filling to the pet waiting for its tap.
    static constexpr float kDrinkPause = 1.5f;

    /// A whole fruit thrown and neither sliced nor gone yet.
    bool FruitInTheAir() const;

    Phase phase() const { return phase_; }
    /// The one place the game moves to a step: it shows and hides what that step shows.
    void Enter(Phase next);

    void StartGame();
    void BuyFruit(int index);
    void UnlockFruit(int index);
    /// The stored advert flag of a fruit, read by its id.
    bool GetFruitAd(int fruitId);
    void CutFruit(int spriteIndex, engine::Transform& fruit, float velRot);
    void MixerPhase();
    engine::Routine DrinkingMilkshake();
    engine::Routine Finish();
    /// The shop button of a fruit id, or null.
    FruitShopping* ShopButton(int index) const;
    /// A world point as the hand's canvas sees it.
    static engine::Vec3 HandPoint(engine::Vec3 world);

    void Awake() override;
    void OnDestroy() override;

    static inline engine::Ref<Controller> cc;

protected:
    void Start2() override;
    void Update2() override;
    void Restart2() override;

private:
    engine::Routine FruitSpawn();
    engine::Routine MixerPhaseRoutine();
    void ThrowFruit();
    /// One special effect at a time, chosen by the fruit's row.
    void SliceEffect(const FruitRow& row, const engine::Transform& fruit);
    Phase phase_ = Phase::Shop;
};

/// A whole fruit in flight, or a cut half.
class Fruit : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> cc;
    engine::Vec2 force{8.5f, 10.5f};
    float maxRot = 4.f;
    int spriteIndex = 0;
    bool isCutted = false;
    /// The picture that spins (the body itself keeps its rotation).
    engine::Ref<engine::Transform> spin;

    void Start() override;
    void Update() override;
    void OnMouseEnter() override;
};

/// A fruit button of the shop. Child 0 shows the price, child 1 the bought mark.
class FruitShopping : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> cc;
    int money = 0;
    int fruitId = 0;
    int adID = -1;
    bool add = false;
    engine::Image* ad = nullptr;
    engine::Button* click = nullptr;

    void Start() override;
    void BuyFruid(int index);
    bool bought() const;
    void SetPrice(int price);
};

class Mixer : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> cc;
    bool hasMixed = false;
    /// The shake's speed: slow while mixing.
    float animationSpeed = 1.f;
    void Update() override;
    void OnMouseDown() override;

private:
    engine::Routine Mixing();
    float phase_ = 0;
    ManagerSoundSource* sound_ = nullptr;
};

class MixerDrag : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> cc;
    bool isDragging = false;
    /// Set by the first entry into "Finish": the glass has been handed over.
    bool delivered = false;
    engine::Ref<engine::SpriteRenderer> sprite;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class PeacockDrink : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> cc;
    bool tapped = false;
    void Start() override;
    void OnMouseDown() override;
};

/// Nothing of its own: it marks the mixer.
class PowerMixer : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> cc;
};

/// Builds the game's scene (the activity table registers it).
void BuildScene(const activity::Definition&);

}  // namespace NinjaFruit
