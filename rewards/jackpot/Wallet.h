#pragma once
// The star-burst service: two particle systems (normal and big) that burst star particles anywhere
// on screen, and a stream of coins for score screens. It only draws; it never changes the balance.
#include <memory>

#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"
#include "engine/object/Prefab.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"

namespace engine {
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
class Camera;
class ParticleSystem;
class RectTransform;
}  // namespace engine

class Wallet : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> scoreObject;  ///< where the coins of ScorePoints fly to
    int maxScore = 100;                              ///< score that yields the maximum counts
    int minCoins = 3, maxCoins = 10;
    int minStars = 10, maxStars = 60;
    float timePadding = 0.1f;  ///< seconds between two coins
    float duration = 1;        ///< flight time of one coin
    engine::Prefab coinTemplate;  ///< a coin with a CoinAnimation
    engine::Prefab particlesTemplate, particlesTemplateBig;
    engine::Ref<engine::RectTransform> midPoint;  ///< middle point of the coin flight
    engine::AudioClipPtr soundStars;

    /// Where the bursts draw among the canvases: over every screen and the star counter (80), the
    /// drop-down and the red flash (200), under the transition curtain (300), so that a reward is
    /// seen and a scene change still hides everything.
    static constexpr int kBurstSortingOrder = 250;

    /// The single wallet, or nothing.
    static inline engine::Ref<Wallet> instance;

    /// n particles of the normal system at a world position.
    void StarsExplosion(int n, engine::Vec3 position, bool sound);
    void StarsExplosionBig(int n, engine::Vec3 position, bool sound);
    /// At the camera's position (the middle of the screen), with sound.
    void StarsExplosion(int n);
    void StarsExplosionBig(int n);
    /// At a screen position (pixels, bottom-left origin) turned into a world point.
    void StarsExplosionUI(int n, engine::Vec3 screenPosition);
    void StarsExplosionUI(int n, const engine::RectTransform* rect);
    /// A burst and a stream of coins from a world position (the camera's in the first form).
    void ScorePoints(int score, float speed);
    void ScorePoints(engine::Vec3 position, int score, float speed);

    /// The screen position (pixels, bottom-left origin) as a world point on the z = 0 plane.
    engine::Vec3 ScreenToWorld(engine::Vec3 screen) const;

    engine::ParticleSystem* starsPS() const { return starsPS_.get(); }
    engine::ParticleSystem* starsPSBig() const { return starsPSBig_.get(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Burst(engine::ParticleSystem* ps, int n, engine::Vec3 position, bool sound);
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void RefreshCamera();
    engine::Camera* CameraNow() const;
    engine::Routine CoinStream(float speed);

    engine::Vec3 start_, mid_, end_;
    int nCoins_ = 0, nStars_ = 0;
    engine::Ref<engine::ParticleSystem> starsPS_, starsPSBig_;
    engine::Ref<engine::Camera> cam_;
    engine::Subscription sceneLoaded_;  // while enabled
};
