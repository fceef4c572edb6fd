#pragma once
// The kitchen: the child makes a sweet in four steps. First the kind of base (donut, macaron, ice
// cream) and which one, then a candy coating, a scatter of decorations and toppings dropped by tapping
// the sweet, in any order through the step tabs. Items come from priced panels; what is paid for once
// stays free. There is no score and no end: the child goes home with a back control.
#include <array>
#include <memory>
#include <vector>

#include "core/activity/Activity.h"
#include "core/level/Level.h"
#include "engine/core/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Prefab.h"
#include "engine/render/Sprite.h"
#include "petcare/items/JsonItems.h"

class Hand;
class SelectableItems;
namespace engine {
class GameObject;
class Transform;
class RectTransform;
class GridLayoutGroup;
class ParticleSystem;
class SpriteRenderer;
class BoxCollider2D;
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
}  // namespace engine

namespace Cook {

enum class States { Type = -1, Food = 0, Candy = 1, Decoration = 2, Topping = 3 };
enum class Type { Donut = 0, Macaron = 1, Icecream = 2 };

class DecorationCook;

using Sprites = std::vector<engine::SpritePtr>;

/// A kind of base, one row per Type: its sweets, the number of its first one (the kinds' sweets are
/// numbered on from one kind to the next, as the "Cook" list saves them), how high it stands on the
/// plate, its cell in the panel, where its coating sits and the layer of its decorations.
struct Kind {
    Sprites sweets;
    int firstNumber = 0;
    float baseHeight = 0;
    engine::Vec2 cell;
    engine::Vec2 coatingAt;
    float coatingScale = 1;
    DecorationCook* decoration = nullptr;
};

class Controller : public Level {
public:
    // The panels.
    engine::RectTransform* staticPanel = nullptr;   ///< the step tabs; children 0-3 mark their heights
    engine::RectTransform* dynamicPanel = nullptr;
    engine::RectTransform* whitePanel = nullptr;
    engine::RectTransform* dynamicParent = nullptr; ///< holds the item buttons, in a grid
    engine::GameObject* horitzontalPanel = nullptr; ///< the chooser of the kind of base
    engine::RectTransform* connector = nullptr;     ///< slides to the active tab
    engine::Vec2 candyCell, decorationCell, topingCell;

    // The sweet.
    engine::GameObject* foodObj = nullptr;          ///< the base: a sprite and a collider that fits it
    engine::GameObject* candyObj = nullptr;         ///< the coating, a child of the base
    /// The room's own return control: shown only when no drop-down offers its back arrow, so that
    /// the kitchen has one back control like every room.
    engine::GameObject* returnControl = nullptr;
    engine::Prefab candyThreeBalls, candyFiveBalls; ///< coating shapes of ice creams 13 and 14
    engine::Ref<engine::Transform> candyIceCream;   ///< the shape cloned for the current ice cream
    engine::Transform* toppingParent = nullptr;
    engine::ParticleSystem* decorationPS = nullptr;
    /// Row Type(i) is kind i.
    std::array<Kind, 3> kinds;

    // Pictures and sounds.
    Sprites donutsCandySprites, candySprites;
    Sprites decorationSprites, toppingsSprites;
    engine::AudioClipPtr squirt, marbles, toppin;
    std::vector<engine::AudioClipPtr> yummy;
    float yummyTime = 3.f;

    int currTopping = 0;
    int spriteOrder = 5;
    States currState = States::Type;
    bool inAnimation = false;
    engine::Ref<Hand> hand;
    bool showHand = true;

    // The controls.
    void ChoseFood(int food);
    void ChangeState(int state);
    void PickItem(int index);
    void ReturnSubMenu();
    const Kind& KindOf(Type type) const { return kinds[size_t(type)]; }

    // What the child has made so far (read by tests and the autoplay strategy).
    int currFood() const { return currFood_; }
    Type foodType() const { return foodType_; }
    int currCandy() const { return currCandy_; }
    const std::vector<SelectableItems*>& buttons() const { return selectablesBut_; }
    /// The price list of a step (Food, Candy, Decoration, Topping) and its saved name.
    JsonItems& ListOf(States step);
    static const char* ListName(States step);

    void Awake() override;
    void OnDestroy() override;

protected:
    void Start2() override;
    void Update2() override;

private:
    engine::Routine FirstState();
    void ShowPictures(const Sprites& sprites, int tab);
    void MoveConnector(int tab);
    void ShowPrices(int tab, const JsonItems& list);
    void ShowPanel(bool items);
    void SetCell(engine::Vec2 cell);
    void ResetSweet();
    void SetBase(const engine::SpritePtr& sprite, int number);
    void PlaceCoating(int index);
    void RemoveCoatingShape();
    void SetMarker(int index, bool on);
    /// The one place the step changes.
    void Enter(States step);

    std::vector<SelectableItems*> selectablesBut_;
    JsonItems foodJS_, candyJS_, decorationJS_, toppingJS_;
    int currFood_ = 0;
    int currCandy_ = -1;   // the coating on the sweet, -1 none
    int shapeFood_ = -1;   // the base the cloned coating shape was made for
    Type foodType_ = Type::Donut;
    float yummyTimer_ = 0;
    bool canYummy_ = true;
    engine::Ref<engine::BoxCollider2D> collider_;
};

/// A decoration of the Decoration tab, a row an item: the pictures its pieces take (one at random for
/// each piece, at a random turn when scattered; upright otherwise).
struct DecorationLook {
    Sprites pictures;
    bool scattered = true;
};

/// A decoration layer over one kind of sweet: its pieces take the chosen pictures and fade in.
class DecorationCook : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> cc;
    /// Row i is item i (an item past the end takes the last row).
    std::vector<DecorationLook> looks;
    float waitTime = 0.1f, animTime = 0.5f;

    void SetDecoration(int index, int order, int food);
    /// Shows the pieces that sit on the extra scoops (children 0 to 2) only for the tall ice creams.
    void FitTo(int food);
    bool fading() const { return routine_.IsRunning(); }
    const std::vector<engine::SpriteRenderer*>& decorations() const { return decorations_; }

    void Start() override;
    void OnDisable() override;

private:
    engine::Routine Fade();
    std::vector<engine::SpriteRenderer*> decorations_;
    engine::RoutineHandle routine_;
};

/// On the sweet: a tap in the Topping step drops the chosen topping where the finger is.
class ToppingCreation : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> cc;
    engine::Transform* parent = nullptr;
    engine::Prefab go;
    float animTime = 0.35f;
    engine::AudioClipPtr toppingAudio;

    void OnMouseDown() override;

private:
    engine::Routine Drop(engine::Ref<engine::Transform> topping);
};

/// Builds the kitchen (the activity table registers it).
void BuildScene(const activity::Definition&);

}  // namespace Cook
