#pragma once
// Pairs of cards: the child turns two, equal pictures stay up and score, different ones turn back after
// a pause. Each level deals more cards and the board (this controller's object) moves and scales to
// fit them; every finished level pays stars.
#include <functional>
#include <vector>

#include "core/activity/Activity.h"
#include "core/level/Level.h"
#include "engine/core/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Scene.h"
#include "engine/render/Sprite.h"

class Hand;
class ProgressBarUI;
namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace Memory {

class Card;

class Controller : public Level {
public:
    /// The board's scale and world position for one level.
    struct ConfigValues {
        float scale = 1;
        engine::Vec3 position;
    };

    std::vector<engine::AudioClipPtr> cardFlipSounds;
    engine::Ref<ProgressBarUI> bar;
    /// Optional tutorial hand; a missing or destroyed one is skipped.
    engine::Ref<Hand> hand;
    bool showHand = true;
    /// Cards dealt in each level; checked on creation (even, at least one pair, no more than the slots).
    std::vector<int> levels;
    std::vector<ConfigValues> configValues;
    std::vector<engine::SpritePtr> images;
    /// The slots in scene order; the cards are children of this object.
    std::vector<Card*> cards;
    engine::Ref<engine::GameObject> moonpuff;
    engine::Ref<engine::SkeletonAnimation> anim;
    int lastFliped = -1;
    int lastPos = -1;
    int pairsFound = 0;
    int pointsPair = 10;
    int pointsLevel = 20;
    float waitTimeOnError = 1.f;
    float zoomOutTime = 0.6f;

    /// A card has finished turning face up: the first of an attempt waits, the second is judged.
    void FlipCard(int id, int pos);
    /// Deals n cards (pairs on random slots); the other slots are hidden.
    void CreateCards(int n);
    /// Scales and moves the board to `value` over `time` seconds, then runs `a`.
    engine::Routine CameraZoomOut(float time, ConfigValues value, std::function<void()> a);
    /// Data that would hang a level or read past the slots, mended with a log line each.
    void CheckData();

protected:
    void Start2() override;
    void Next2() override;
    void Update2() override;
    void End2() override;
    void Restart2() override;

private:
    engine::Routine NextLevel();
    engine::Routine TurnBackOnError(int a, int b);
    Hand* LiveHand() const;
};

class Card : public engine::Behaviour {
public:
    int id = 0;
    int pos = 0;
    bool hidden = true;
    bool blocked = false;
    engine::Ref<Controller> controller;
    engine::GameObject* front = nullptr;
    engine::GameObject* back = nullptr;
    float flipRevealTime = 0.4f;
    float flipCoverTime = 0.2f;
    bool fliping = false;
    /// Degrees about the card's vertical axis (0 back up, 180 face up), drawn by squeezing x.
    float turn = 0;

    void SetImage(int id, int pos, const engine::SpritePtr& image, Controller* controller);
    void Hide();
    void TurnBack();
    /// Turns face down now.
    void startFlipBack();
    void Action() {}
    engine::Routine Flip(float time, bool reveal, std::function<void()> endCallback);
    /// The picture on the front.
    engine::SpritePtr picture() const;

    void Awake() override;
    void OnMouseUpAsButton() override;

private:
    void SetTurn(float degrees);
    float baseScaleX_ = 1;
};

/// Builds the game's scene (the activity table registers it).
void BuildScene(const activity::Definition&);

}  // namespace Memory
