#pragma once
// The hub: a strip three screens wide, one page per pet world, that the child drags or pages with the
// arrows. Each page shows its pet and the buttons that start that world's activities and mini-games.
// The world shown and whether the strip may move are static, so they outlive the hub scene: every
// activity returns to the page it was started from.
//
// The strip moves one way at a time: a drag, an arrow, a page move or an idle nudge stops whichever
// movement is running, so the world the strip names is always the page it ends up on.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "core/main/MoonpuffWorld.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Sprite.h"

namespace engine {
class ParticleSystem;
class Texture;
class Image;
}  // namespace engine


class MenuControler : public engine::Behaviour {
public:
    /// The world whose page is shown; the collection screens read it, the daily gift may reset it.
    static inline MoonpuffWorld moonpuffWorld = MoonpuffWorld::Wild;
    /// Whether the strip takes drags and arrow taps; cleared while an overlay screen is open.
    static inline bool canMove = true;

    /// Half the strip's travel in canvas units: the Wild page shows at +maxX, Hair at 0, Sweet at -maxX.
    int maxX = 1920;
    /// Pet and control groups; entries 1, 3 and 5 hold the sloth, the cat and the unicorn.
    std::vector<engine::Ref<engine::GameObject>> characters;
    engine::Ref<engine::Image> collectibleICO;
    std::vector<engine::SpritePtr> colSprites;
    engine::AudioClipPtr bgMusic;
    engine::AudioClipPtr arrows;
    engine::Ref<engine::GameObject> leftArrow, rightArrow;
    engine::AudioClipPtr popMoonpuffs;
    engine::Ref<engine::ParticleSystem> part1, part2;
    /// Idle seconds after which the strip nudges itself, to show that it moves.
    float afkTimeSetting = 8.f;

    /// Where a dressed-up pet's picture sits on its page (the picture is framed differently from the
    /// rig). One per pet, in the order sloth, cat, unicorn.
    struct DressedPose {
        engine::Vec3 scale{1, 1, 1};
        engine::Vec3 position{0, 0, 0};
    };
    std::array<DressedPose, 3> dressedPoses{};

    // Bound to the hub's controls.
    void InstantMoveScene(bool isLeft);
    /// Opens an activity or mini-game by scene name. A name the build does not hold yet does nothing
    /// (its button shows a padlock); a second tap while the first load runs does nothing either.
    void StartGame(const std::string& sceneName);
    void LoadCollectionables();
    void SelectCharacter(int character);
    void PlayPop();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDrag(const engine::PointerEventData& e) override;
    void OnEndDrag(const engine::PointerEventData& e) override;

    /// The page x of a world: +maxX for Wild, -maxX for Sweet, 0 otherwise.
    float PageX(MoonpuffWorld world) const;
    /// The world a strip x falls in (below -maxX/2 Sweet, above +maxX/2 Wild, else Hair).
    MoonpuffWorld WorldAt(float x) const;
    /// True while a drag follow, a page move or a nudge is running.
    bool IsMoving() const;
    /// True once StartGame or LoadCollectionables has sent the child away from this hub.
    bool leaving() const { return leaving_; }

    /// A pet picture from the data folder, or nothing when there is none or it does not decode.
    static std::shared_ptr<engine::Texture> GetMoonpuffTex(const std::string& fileName);
    /// Whether the hub opens a button's scene: the build must hold it.
    static bool IsAvailable(const std::string& sceneName);

private:
    float StripX() const;
    float StripY() const;
    void SetStrip(float x, float y);
    engine::Vec2 PointerLocal() const;
    void BeginMove(engine::Routine routine);
    void StopAmbient();
    void PlayAmbient();
    void ResetIcon();
    void ApplyPictures();
    void Nudge();

    engine::Routine Follow();
    engine::Routine PageMove(float finalX);
    engine::Routine NudgeMove(float by, float settleX);

    int characterSelected = -1;
    float offset = 0;
    float pressX_ = 0;
    double lastAfkTime = 0;
    engine::RoutineHandle move_;
    bool leaving_ = false;
    bool following_ = false;
    bool retargeted_ = false;
    engine::Vec3 followTarget_{};
};
