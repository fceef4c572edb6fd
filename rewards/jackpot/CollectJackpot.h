#pragma once
// The flying stars of every collection and payment, the rising "+N" and the rising bonus pictures.
// It sits on the root's screen-overlay canvas beside the star counter; all its positions are screen
// pixels (bottom-left origin), as the pointer reports them. The routines run on the root, so a
// flight goes on across a scene change.
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
class Image;
class Text;
class Transform;
}  // namespace engine

class CollectJackpot : public engine::Behaviour {
public:
    /// The pool of star pictures, inactive while idle; its length caps how many fly at once.
    std::vector<engine::Ref<engine::Transform>> star;
    /// V: the first half of a flight (dip and shrink) and the rise of the bonus text and pictures.
    engine::AnimationCurve pieceVerticalCurve;
    /// A: eases the vertical part of the second half of a flight.
    engine::AnimationCurve accelerar;
    /// The "+N" label.
    engine::Ref<engine::Text> text;
    /// Pixels a flying star dips below its start height at mid-flight (negative: it rises).
    float magicNumber = 60;
    engine::AudioClipPtr appearStar, lateStar, jackpotStars;
    engine::Ref<engine::Image> bonusItem, bonusCard;

    /// Flies up to star.size() stars from the pointer into the counter, crediting ammount in all:
    /// one star per landing, the rest beyond the pool at once after the last start. Fast flights take
    /// 0.2 s instead of 0.6 s.
    /// `credited`: the balance already holds them (Main::CollectWith); the landings only count the
    /// counter up.
    engine::Routine Collect(int ammount, bool fast, bool credited = false);
    /// Takes ammount stars from the balance (refused with the wrong-answer reaction when short), then
    /// shows the payment.
    engine::Routine PayStars(int ammount);
    /// Flies stars from the counter to the pointer for a price already taken (Main::ChargeStars);
    /// the counter counts down one star as each leaves.
    engine::Routine ShowPayment(int ammount);
    /// "+N" rising from the pointer and fading out.
    engine::Routine BonusText(int ammount);
    /// A rewarded item or card rising from the pointer, with "+1"; a card given with an item rises
    /// beside it, kBesideItem pixels from the pointer.
    void BonusItem(engine::SpritePtr img);
    void BonusCard(engine::SpritePtr img);
    static constexpr float kBesideItem = 200;

    /// Where the stars land: the star counter panel.
    engine::Vec3 CounterPosition() const;
    /// Stars of running collections that have not landed yet.
    int owed() const { return owed_; }

    /// Credits what is still owed, so that closing the game mid-flight loses no star.
    void OnDestroy() override;

private:
    /// Credits n of the owed stars through the root's counter.
    void Credit(int n, bool credited = false);
    int owed_ = 0;
    int arriving_ = 0;  // credited stars not yet landed
    engine::Behaviour& Host();
    engine::Routine FlyIn(engine::Ref<engine::Transform> s, engine::Vec3 start, bool fast, bool credited);
    engine::Routine FlyOut(engine::Ref<engine::Transform> s, engine::Vec3 target);
    engine::Routine Flight(engine::Ref<engine::Transform> s, engine::Vec3 start, engine::Vec3 target,
                           engine::Vec3 startSize, engine::Vec3 endSize, float d);
    engine::Routine BonusPicture(engine::Ref<engine::Image> image, engine::SpritePtr img, engine::Vec3 offset,
                                 float rise, float fade);
};
