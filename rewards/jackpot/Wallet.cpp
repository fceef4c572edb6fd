/*
 * Shows star bursts and coin streams through particle systems that Start creates from the
 * templates as children of this object. The StarsExplosion calls end in Burst, which moves a
 * system to a world point and emits; screen positions pass through ScreenToWorld first.
 * ScorePoints turns a score into star and coin counts, then leaves the coins to the CoinStream
 * routine. While the wallet is enabled, the camera is looked up again after each scene load.
 */
#include "rewards/jackpot/Wallet.h"

#include "core/sound/ManagerSound.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "rewards/jackpot/CoinAnimation.h"

using namespace engine;
using engine::math::Lerp;

void Wallet::Awake() {
    // The first wallet alive keeps the place; a later one destroys its own game object and does
    // not register.
    if (instance.alive() && instance.get() != this) {
        Destroy(&gameObject());
        return;
    }
    instance = this;
}

void Wallet::OnDestroy() {
    // A duplicate also passes here when destroyed and must not clear the reference to the
    // surviving wallet.
    if (instance.get() == this) instance.reset();
}

void Wallet::Start() {
    // A duplicate rejected in Awake must not create particle systems.
    if (instance.get() != this) return;
    if (particlesTemplate) starsPS_ = Instantiate<ParticleSystem>(particlesTemplate, &transform());
    if (particlesTemplateBig) starsPSBig_ = Instantiate<ParticleSystem>(particlesTemplateBig, &transform());
    if (!starsPS_) {
        Log::Info("Was null!");
        RefreshCamera();
        return;
    }
    // The normal bursts move with the camera, so a burst stays where it was shown while the view pans.
    starsPS_->settings().simulationSpace = ParticleSpace::Custom;
    // Needs the systems created above, because it hands the camera to them.
    RefreshCamera();
}

void Wallet::OnEnable() {
    sceneLoaded_ = SceneManager::sceneLoaded.Subscribe([this](Scene s, LoadSceneMode m) { OnSceneLoaded(s, m); });
}

void Wallet::OnDisable() { sceneLoaded_.Reset(); }

void Wallet::OnSceneLoaded(Scene, LoadSceneMode) { RefreshCamera(); }

void Wallet::RefreshCamera() {
    cam_ = Camera::main();
    if (auto* ps = starsPS_.get()) ps->customSimulationSpace = cam_ ? &cam_->transform() : nullptr;
    // Bursts drawn over the UI still stand where the camera shows their world point.
    for (ParticleSystem* ps : {starsPS_.get(), starsPSBig_.get()})
        if (auto* screen = dynamic_cast<ScreenParticleSystem*>(ps)) {
            screen->viewCamera = cam_;
            screen->throughMainCamera = true;
        }
}

Camera* Wallet::CameraNow() const {
    // A camera made after the last scene load (a test, the gallery) still counts.
    if (auto* c = cam_.get()) return c;
    // Not stored, so this lookup repeats until RefreshCamera finds a camera.
    return Camera::main();
}

void Wallet::Burst(ParticleSystem* ps, int n, Vec3 position, bool sound) {
    if (!ps) return;
    ps->transform().SetPosition({position.x, position.y, 0});
    ps->Emit(n);
    if (sound) ManagerSound::PlayEffect(soundStars);
}

void Wallet::StarsExplosion(int n, Vec3 position, bool sound) { Burst(starsPS_.get(), n, position, sound); }
void Wallet::StarsExplosionBig(int n, Vec3 position, bool sound) { Burst(starsPSBig_.get(), n, position, sound); }

void Wallet::StarsExplosion(int n) {
    if (auto* c = CameraNow()) StarsExplosion(n, c->transform().position(), true);
}
void Wallet::StarsExplosionBig(int n) {
    if (auto* c = CameraNow()) StarsExplosionBig(n, c->transform().position(), true);
}

Vec3 Wallet::ScreenToWorld(Vec3 screen) const {
    Camera* c = CameraNow();
    // Without a camera the pixel position comes back unchanged.
    if (!c) return screen;
    Vec3 w = c->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y, 0};
}

void Wallet::StarsExplosionUI(int n, Vec3 screenPosition) { StarsExplosion(n, ScreenToWorld(screenPosition), true); }

void Wallet::StarsExplosionUI(int n, const RectTransform* rect) {
    if (rect) StarsExplosionUI(n, rect->transform().position());
}

void Wallet::ScorePoints(int score, float speed) {
    if (auto* c = CameraNow()) ScorePoints(c->transform().position(), score, speed);
}

void Wallet::ScorePoints(Vec3 position, int score, float speed) {
    // A maxScore of 0 counts as a full score instead of dividing by zero. With the defaults, score
    // 50 gives f = 0.5, so 35 stars here and int(6.5) = 6 coins below.
    float f = maxScore != 0 ? float(score) / float(maxScore) : 1.f;
    nStars_ = int(Lerp(float(minStars), float(maxStars), f));
    start_ = {position.x, position.y, 0};
    if (auto* ps = starsPS_.get()) {
        ps->transform().SetPosition(start_);
        ps->Emit(nStars_);
    }
    nCoins_ = int(Lerp(float(minCoins), float(maxCoins), f));
    mid_ = midPoint ? ScreenToWorld(midPoint->transform().position()) : start_;
    end_ = scoreObject ? ScreenToWorld(scoreObject->transform().position()) : start_;
    StartRoutine(CoinStream(speed));
}

Routine Wallet::CoinStream(float speed) {
    for (int i = 0; i < nCoins_; ++i) {
        if (GameObject* g = Instantiate(coinTemplate, start_)) {
            if (auto* coin = g->GetComponent<CoinAnimation>()) {
                // Coin i ends its flight about duration + timePadding * i seconds after the stream
                // starts, so its targets are shifted by what speed covers in that time: with the
                // defaults, speed 2 and i = 3 give 2 * 1.3 = 2.6 units along x.
                Vec3 o{speed * (duration + timePadding * float(i)), 0, 0};
                coin->start = start_;
                coin->mid = mid_ + o;
                coin->end = end_ + o;
                coin->duration = duration;
                coin->ps = starsPS_;
            }
        }
        co_await WaitSeconds{timePadding};
    }
}
