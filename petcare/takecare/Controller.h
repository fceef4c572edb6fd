#pragma once
// Puppy care: a free-play room. Four tabs (bowl, food, toys, blanket) each show a column of priced item
// buttons. A bowl or a blanket changes with a fade; a food is poured into the bowl and the child drags
// it piece by piece to the puppy's mouth until the bowl is empty; a toy comes in with its own motions
// and sounds. No score and no end: the child goes home with the back control.
#include <memory>
#include <string>
#include <vector>

#include "core/activity/Activity.h"
#include "core/level/Level.h"
#include "engine/core/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Scene.h"
#include "engine/render/Sprite.h"
#include "petcare/items/JsonItems.h"

class Hand;
class SelectableItems;
namespace engine {
class GameObject;
class RectTransform;
class ParticleSystem;
class SpriteRenderer;
class SkeletonAnimation;
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
}  // namespace engine

namespace TakeCare {

enum class States { Bol = 0, Food = 1, Toys = 2, Manta = 3 };
/// The Toys tab, an item a row: the ids its price list and its buttons use.
enum class Toy { Rope = 0, Basketball = 1, Football = 2, Frog = 3, Horse = 4 };

using Sprites = std::vector<engine::SpritePtr>;
using Clips = std::vector<engine::AudioClipPtr>;

/// Pieces in a full bowl.
constexpr int kFoodPieces = 6;

class Controller : public Level {
public:
    States currState = States::Bol;
    engine::RectTransform* connector = nullptr;     ///< slides to the active tab; its parent is the tab panel
    engine::RectTransform* dynamicParent = nullptr; ///< the item column (a grid)
    engine::RectTransform* staticPanel = nullptr;   ///< the tab buttons; child i is tab i
    Sprites bolSprites, foodSprites, toysSprites, mantaSprites;
    engine::Vec2 bolCellSize, foodCellSize, toysCellSize, mantaCellSize;
    Sprites foodSpritesMedium, foodSpritesLow;
    Sprites cookieSprites;  ///< one piece of each food

    int foodSize = kFoodPieces;  ///< pieces left in the bowl
    int foodIndex = 0;           ///< the food in the bowl

    engine::GameObject* bolPosition = nullptr;  ///< the bowl (a sprite renderer)
    engine::SpriteRenderer* food = nullptr;     ///< the food in the bowl
    engine::SpriteRenderer* manta = nullptr;    ///< the blanket
    engine::SpriteRenderer* toys = nullptr;     ///< the toy picture
    engine::SpriteRenderer* dragging = nullptr; ///< the piece being dragged (Cookie and a trigger)
    bool toEat = false;                         ///< the dragged piece is at the mouth

    engine::ParticleSystem* foodPart = nullptr;
    engine::ParticleSystem* eatParticles = nullptr;
    engine::ParticleSystem* magic = nullptr;
    engine::ParticleSystem* basketballBouncing = nullptr;
    engine::ParticleSystem* football = nullptr;

    engine::SkeletonAnimation* anim = nullptr;  ///< the puppy
    engine::SkeletonAnimation* balls = nullptr;
    engine::SkeletonAnimation* frog = nullptr;
    engine::SkeletonAnimation* horse = nullptr;
    engine::SkeletonAnimation* ropee = nullptr;
    engine::GameObject* mouth = nullptr;

    engine::AudioClipPtr eatSFX, bolSFX, foodSFX, toySFX, ballSFX, mantaSFX, magicSFX, magicTennisBalls, rope,
        stars, goal, supporters, footshoot;
    Clips bouncing, yummy;

    JsonItems items;
    std::vector<SelectableItems*> selectablesBut;
    engine::Ref<Hand> hand;
    bool showHand = true;
    float yummyTime = 3.f;
    float yummyTimer = 0;
    bool canYummy = true;

    // The controls.
    void ChangeState(int state);
    void ChangeItem(int index);
    void FakeBack();
    void ReturnSubMenu();

    /// One piece eaten: the bowl shows what is left.
    void UpdateFood();
    /// Shows one item button per sprite and moves the tab marker to height posY.
    void SetActiveChilds(const Sprites& sprites, float posY);
    engine::Routine PlayFootBall();
    engine::Routine PlayBounceBalls();
    /// The piece was let go: eaten when it is at the mouth, and back to its place in any case.
    void Release();

    /// The scene's name, which also names its price list.
    static constexpr const char* kScene = "TakeCare";

    void Awake() override;
    void OnDestroy() override;

protected:
    void Start2() override;
    void Update2() override;

private:
    engine::Routine FirstState();
    /// While the child has not fed the puppy yet and the bowl holds food: the drag to the mouth.
    void ShowFeedingHand();
    engine::Routine SetBol(int index);
    engine::Routine SetFood(int index);
    engine::Routine SetToys(int index);
    engine::Routine SetManta(int index);
    const Sprites& SpritesOf(States state) const;
    engine::Vec2 CellOf(States state) const;
};

/// Fades a picture to alpha 1 (in) or 0 (out). The blend runs on the seconds since the start, not on
/// their fraction of `time`, and the end colour is set once `time` has passed.
engine::Routine FadeIn(engine::Ref<engine::SpriteRenderer> sr, bool fadeIn, float time);

/// Animation names of the toys' rigs.
namespace ToyAnim {
constexpr const char* Action = "action";
constexpr const char* Out = "out";
constexpr const char* In = "in";
constexpr const char* Wave = "wave";
constexpr const char* Basketball = "basketball";
constexpr const char* Football = "football";
}  // namespace ToyAnim

/// On the food in the bowl: a press takes a piece while the bowl has any.
class PuppyFood : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> cc;
    bool isDragging = false;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void Update() override;
};

/// On the dragged piece: whether it is at the mouth (a collider tagged "Player").
class Cookie : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> cc;
    bool WantsUpdate() const override { return false; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

/// On the ball: a press plays the game it was chosen for.
class BallInteract : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> cc;
    engine::SkeletonAnimation* anim = nullptr;
    bool isBasket = false;
    bool WantsUpdate() const override { return false; }
    void OnMouseDown() override;
};

/// On the rope: a press swings it.
class TennisInteract : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> cc;
    engine::SkeletonAnimation* anim = nullptr;
    bool isRope = false;
    bool WantsUpdate() const override { return false; }
    void OnMouseDown() override;
};

/// On the frog and the horse: a press makes it wave (the horse known by its object's name "Horse").
class ToyInteract : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> cc;
    engine::SkeletonAnimation* anim = nullptr;
    bool WantsUpdate() const override { return false; }
    void OnMouseDown() override;
};

/// On the bouncing-ball particles: every bounce on the floor is heard.
class BounceSound : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> cc;
    engine::ParticleSystem* particles = nullptr;
    void Update() override;

private:
    long seen_ = 0;
};

/// Builds the room (the activity table registers it).
void BuildScene(const activity::Definition&);

}  // namespace TakeCare
