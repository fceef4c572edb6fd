#pragma once
// Letter tracing: a letter shows with checkpoints along its strokes; the child traces it from one
// checkpoint to the next, leaving paint dots. The last few points must keep heading for the next
// checkpoint and the finger must stay on the letter; otherwise the section turns red, is wiped and
// is traced again from its start. Each finished letter pays stars.
#include <array>
#include <memory>
#include <vector>

#include "core/activity/Activity.h"
#include "core/level/Level.h"
#include "engine/core/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Scene.h"
#include "engine/render/Sprite.h"
#include "minigames/tracing/LetterData.h"

class Hand;
class ProgressBarUI;
namespace engine {
class SkeletonAnimation;
class Transform;
class GameObject;
class Collider2D;
}  // namespace engine

namespace Tracing {

enum class PointerType { StartPointer = 0, ContinuePointer = 1, EndPointer = 2 };

class Controller;

/// A checkpoint of the letter.
class Pointers : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> controller;
    PointerType pointerType = PointerType::ContinuePointer;
    void OnMouseEnter() override;
    void OnMouseDown() override;
};

/// The letter's shape: a finger that leaves it while held asks for the section to be redone.
class Letters : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> controller;
    std::vector<engine::Collider2D*> shape;
    /// Is the world point on the letter?
    bool Contains(engine::Vec2 world) const;
    void Update() override;

private:
    bool inside_ = false;
};

class Controller : public Level {
public:
    /// World units per letter unit (a capital is 100 units tall).
    float letterScale = 0.042f;
    float minDistance = 0.1f;
    float maxDistance = 1.f;
    float maxAngle = 60.f;
    engine::Color rightColor = engine::Color::Hex(0xff7fb6);
    engine::Color errorColor = engine::Color::Hex(0xe4002b);
    engine::SpritePtr brush;
    engine::Transform* brushParent = nullptr;
    std::vector<LetterData> items;
    std::vector<int> itemIndexUsed;
    engine::GameObject* itemUsing = nullptr;
    std::vector<Pointers*> pointers;
    int index = 0;
    engine::AudioClipPtr dotCheckpoint, pointerSound;
    int counterLetters = 0;
    bool needRedo = false;
    bool firstPoint = true;
    bool canPaint = false;
    bool buttPressed = false;
    ProgressBarUI* bar = nullptr;
    std::vector<engine::Vec2> positions;
    engine::Vec2 expectDir;
    engine::Transform* pivot = nullptr;
    engine::GameObject* moonpuff = nullptr;
    engine::Ref<Hand> hand;
    engine::Ref<engine::SkeletonAnimation> anim;
    /// The checkpoint markers, by PointerType.
    std::array<engine::SpritePtr, 3> markers;

    void NextPointer(bool isClicked);
    void RedoSection();
    /// One frame of tracing at a world point (the finger held down).
    void Trace(engine::Vec2 p);
    /// The angle in degrees between two directions; 0 when either has no length.
    static float AngleBetween(engine::Vec2 a, engine::Vec2 b);
    /// Dots placed in the current section so far.
    int DotsInSection() const;
    int TotalDots() const;
    /// The letter being traced, or null.
    const LetterData* letter() const;
    bool redoing() const { return redoing_; }
    /// The world point of a checkpoint.
    engine::Vec2 PointerPosition(int k) const;

    void Awake() override;
    void OnDestroy() override;

protected:
    void Start2() override;
    void Next2() override;
    void Update2() override;
    void End2() override;
    void Restart2() override;

private:
    void LoadItem();
    void RemoveItem();
    void BuildLetter(const LetterData& l);
    void BuildShape(const LetterData& l, engine::Transform* letter);
    void BuildCheckpoints(const LetterData& l, engine::Transform* letter);
    /// A letter point's place under the letter's object.
    engine::Vec3 LetterLocal(const LetterData& l, engine::Vec2 p) const;
    void CreatePoint(engine::Vec2 p);
    void CreateMiddlePoint(engine::Vec2 initialPos, engine::Vec2 lastPos);
    void ColourDots(engine::Color c);
    void Activate(int k);
    engine::Routine GoBack();
    engine::Routine NextLabel();
    engine::Routine EndAfter(float seconds);
    bool redoing_ = false;
};

/// Builds the game's scene (the activity table registers it).
void BuildScene(const activity::Definition&);

}  // namespace Tracing
