#pragma once
// Connect the pairs: a column of pictures on the left, their partners shuffled on the right. The child
// drags a crackling line from a left picture to its partner; a right line stays and pays 5 stars, a
// wrong one snaps back. A finished board is hidden behind a shutter while the next is dealt; the game
// ends after the fourth board.
#include <array>
#include <vector>

#include "core/activity/Activity.h"
#include "core/level/Level.h"
#include "engine/core/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Scene.h"
#include "engine/routine/Routine.h"
#include "engine/render/Sprite.h"

class Hand;
class ProgressBarUI;
class ManagerSoundSource;
namespace engine {
class SpriteRenderer;
class LineRenderer;
class ParticleSystem;
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace Bonding {

class LeftConnection;
class RightConnection;

/// The colour of a picture id: one colour for each group of four ids, the last group open-ended.
int ColorGroup(int spriteID);

/// Where a board stands: played, the shutter rolling down over it, held shut while the next board is
/// dealt, rolling up again.
enum class Phase { Playing, Closing, Shut, Opening };

class Controller : public Level {
public:
    engine::Ref<Hand> hand;
    std::vector<LeftConnection*> LeftButtons;
    std::vector<RightConnection*> rightButtons;
    std::vector<engine::SpritePtr> allLeftSprites, allRightSprites;
    engine::AudioClipPtr metalicBlind, sparkSound;
    ManagerSoundSource* mss = nullptr;
    /// The shutter's closed offset from its open place (world units, down is negative).
    float finalMaskPosY = -7.6f;
    float transitionShutterTime = 1.f;
    float frezeeMaskTime = 0.5f;
    /// Seconds into the shutter's movement under way.
    float timeCont = 0;
    std::array<engine::Color, 4> colors{};
    int leftIndex = -1;
    int rightIndex = -1;
    engine::Vec3 rightPos{};
    std::vector<int> previousIndex;
    int connectionCont = 0;
    engine::Ref<engine::ParticleSystem> sparkPart;
    engine::Ref<ProgressBarUI> bar;
    engine::Ref<engine::SkeletonAnimation> anim;
    /// What the shutter position is applied to, and where it stands open.
    engine::Ref<engine::Transform> shutter;
    float shutterOpenY = 7.6f;
    /// The board can be dealt: enough pictures for every left picture without repeats.
    bool canDeal = true;

    /// Deals a board while boards remain, else ends the game.
    void NewConnections();
    void SetRightCircles();
    /// index among the first curr entries of previousIndex.
    bool isInArray(int index, int curr) const;
    /// The shutter's vertical offset for the movement under way.
    float ShutterOffset() const;
    Phase phase() const { return phase_; }
    /// The one place the phase changes; each phase starts its shutter clock from 0.
    void SetPhase(Phase p);
    /// The shutter is moving: the plates take no press.
    bool ShutterMoving() const { return phase_ == Phase::Closing || phase_ == Phase::Opening; }
    engine::Color GetColorOf(int spriteID) const { return colors[size_t(ColorGroup(spriteID))]; }
    /// Fraction of the boards done after board lvl (the divisor never below 1).
    float BarFraction(int lvl) const;

    void Awake() override;
    void OnDestroy() override;

protected:
    void Start2() override;
    void Update2() override;
    void Next2() override;
    void Restart2() override;

private:
    engine::Routine NextLevelRoutine();
    void Release();
    Phase phase_ = Phase::Playing;
};

class LeftConnection : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> controller;
    int index = -1;
    /// Subtracted from the partner's position for the connected end of the line.
    engine::Vec3 offset{};
    bool isDragging = false;
    bool isConnected = false;
    engine::Vec3 initialPos{}, finalPos{};
    engine::Ref<engine::LineRenderer> line;
    int spriteID = 0;
    engine::Ref<engine::SpriteRenderer> circle;
    engine::Ref<engine::SpriteRenderer> picture;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void Restart();
    engine::Color GetColor() const;
    void MouseUpConnect(engine::Vec3 rightPos);
    void MouseUp();
};

class RightConnection : public engine::Behaviour {
public:
    static inline engine::Ref<Controller> controller;
    int index = -1;
    engine::Ref<engine::SpriteRenderer> picture;
    /// The first child: the coloured circle.
    engine::Ref<engine::SpriteRenderer> circle;

    void SetCircle(engine::Color c);
    void OnMouseEnter() override;
    void OnMouseExit() override;
};

/// Builds the game's scene (the activity table registers it).
void BuildScene(const activity::Definition&);

}  // namespace Bonding
