#pragma once
// The manicure of a pet's two hands (the unicorn's or the sloth's, by scene): polish tools that scrub
// the dirt off each nail, a brush that paints the nails one dab at a time, and a setting where the
// painted hands wear bracelets. The tools are dragged over the nails; the working sound swells while
// a tool touches one. Leaving photographs the pet for the hub.
#include <optional>
#include <string>
#include <vector>

#include "core/activity/Activity.h"
#include "core/level/Level.h"
#include "engine/core/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Scene.h"
#include "engine/render/Sprite.h"
#include "petcare/items/JsonItems.h"

namespace engine {
class Camera;
class Collider2D;
class CircleCollider2D;
class GameObject;
class Image;
class Button;
class ParticleSystem;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine
class ManagerSoundSource;
class SelectableItems;

namespace Manicure {

enum class States { Polish = 0, Paint = 1, Bracelet = 2 };

/// A colour of the Paint tab. Item i is row i (its picture paint_i, its jar jar_i); the rainbow
/// paints the nails' own rainbow art, untinted.
struct Polish {
    engine::Color colour;
    bool rainbow = false;
};

class SelectableRight;

class Controller : public Level {
public:
    States currState = States::Polish;
    engine::Ref<engine::RectTransform> connector, dynamicParent, staticPanel;
    /// Panel height per item.
    int parentHeight = 300;
    /// The tool the child drags (carries DragObject).
    engine::Ref<engine::SpriteRenderer> draggingObj;
    int colorIndex = 0;
    /// A polish tool, or 4 while painting.
    int polishIndex = 0;
    std::vector<engine::SpritePtr> polishSprites, paintSprites, bracaletsSprites;
    /// [0] outer, [1] middle, [2] inner nail: for the rainbow and for the plain colours.
    std::vector<engine::SpritePtr> moonpuffNails, normalNails;
    std::vector<Polish> polishes;
    /// The Paint tab's row `index` is the rainbow.
    bool Rainbow(int index) const { return index >= 0 && index < int(polishes.size()) && polishes[size_t(index)].rainbow; }
    /// Each child is a nail; a nail's children are its paint layers, the last on top.
    engine::Ref<engine::Transform> leftHand, rightHand;
    engine::SpritePtr maskPref;
    engine::Ref<engine::GameObject> wildBG, table, luxuryRight, nailJar;
    engine::Ref<engine::Transform> rightHandPivot, extNailPivot, midNailPivot, intNailPivot;
    engine::SpritePtr nailPainter, nailPainterMoonpuff;
    std::vector<engine::SpritePtr> colorsJar;
    engine::Ref<engine::SpriteRenderer> rightBracelet, leftBracelet;
    engine::Ref<engine::Camera> captureCamera;
    /// "Unicorn" for the unicorn, the sloth's name otherwise; also the picture's file name.
    std::string moonpuff = "Sloth";
    engine::AudioClipPtr brushNail, paintNail, sandNail;
    JsonItems items;
    bool inNail = false;
    float timeIn = 0.1f, timeOut = 0.3f;
    /// Particles per polish tool.
    std::vector<engine::Ref<engine::ParticleSystem>> nailsPS;
    /// Reference pixels: left of this the tool goes back to its place.
    float dragXMax = 400;
    float scaryTimerSFX = 6, nailTimerReward = 4;
    float scaryTimer = 0, nailTimer = 0;
    bool canScary = false, nailWow = false;
    /// Most layers a nail keeps.
    static constexpr int kMaxLayers = 6;
    /// World units between two dabs of polish.
    static constexpr float kDabGap = 0.1f;
    /// Where the right-hand bracelets' prices start in the list.
    static constexpr int kRightOffset = 24;

    void ChangeState(int state);
    void ChangeItem(int index);
    void PickRightItem(int index);
    void RemoveBracelet(bool isRight);
    void NailDragging(bool isIn);
    void SaveNails(engine::Transform& hand);
    void SwapHand();
    void FakeBack();
    bool leaving() const { return leaving_; }
    /// The working sound, while it exists.
    ManagerSoundSource* brush() const;

    void Awake() override;
    void OnDestroy() override;

protected:
    void Start2() override;
    void Update2() override;

private:
    engine::Routine FirstTab();
    engine::Routine BrushVolume();
    /// Photographs the pet and goes home.
    void Leave();
    void SetActiveChilds(const std::vector<engine::SpritePtr>& sprites, int tab);
    void RefreshPrices();
    /// The working sound plays `clip` from now on (made again if something destroyed it).
    void SwitchBrush(const engine::AudioClipPtr& clip);
    /// A layer's look for the colour in use, by the first letter of its name.
    void Colour(engine::GameObject& layer);
    void CopyLayer(engine::Transform& nail, engine::Transform& top);

    bool leaving_ = false;
    engine::AudioClipPtr brushClip_;
    engine::Ref<ManagerSoundSource> mssBrush;
    std::vector<SelectableItems*> selectablesBut;
    std::vector<SelectableRight*> selectableRight;
    engine::Ref<engine::GameObject> wildRightHand, extLeftNail, midLeftNail, inteLeftNail;
};

/// The tool: taken by a press outside the panel, it follows the pointer and goes back to its place
/// when the press ends or the pointer reaches the panel.
class DragObject : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> controller;
    engine::CircleCollider2D* col = nullptr;
    /// Collider offset and radius per tool index (4 the brush).
    std::vector<engine::Vec2> colOffsets;
    std::vector<float> colRadius;

    void Start() override;
    void Update() override;
    void SetCollider();
    bool dragging() const { return isDragging; }

private:
    void PutBack();
    engine::Vec3 initialPos;
    bool isDragging = false;
};

/// A nail's top layer: scrubbed clean with the polish tools (once), painted with the brush.
class Nail : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> controller;
    /// Seconds of scrubbing that clean the nail.
    float cleanTime = 1.5f;
    float timeCount = 0;
    engine::SpriteRenderer* dirtyNail = nullptr;
    bool cleaning = false;
    bool isCleaned = false;
    std::optional<engine::Vec2> lastPos;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnMouseUp() override;
    void OnDestroy() override;
    /// One physics step of contact at a world point.
    void Touch(engine::Vec2 point, float step);
    /// Carries scrubbing and dabbing state over to a copy of this layer.
    void CopyTo(Nail& other) const;

private:
    void StopLoop();
    engine::Ref<ManagerSoundSource> paintLoop;
};

/// A bracelet button of the right-hand panel; its price sits in the list at 24 + its index.
class SelectableRight : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> controller;
    int coinValue = 0;
    int arrayIndex = 0;
    engine::Image* ad = nullptr;
    engine::Button* click = nullptr;

    /// The advert flag's part of the button's start. The builder calls it before the controller's
    /// start sets the prices, so that clearing a price here never makes a priced bracelet free.
    void Prepare();
    void SetItems(int index);
    bool PickItem();

private:
    engine::GameObject* Tag() const;
};

/// A bracelet in the setting: a tap takes it off again.
class BraceletTap : public engine::Behaviour {
public:
    bool isRight = false;
    void OnMouseDown() override;
};

/// Builds "Manicure" (the unicorn) or "ManicureSloth" (the sloth).
void BuildUnicorn(const activity::Definition&);
void BuildSloth(const activity::Definition&);

}  // namespace Manicure
