#pragma once
// The curtain shown while the game moves to another scene: the image fills the screen, the next scene
// loads behind it and waits, then the image empties again. It lives in the additive scene
// "Transition" and survives the change it performs.
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/SceneManager.h"

namespace engine {
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
}  // namespace engine

class Transition : public engine::Behaviour {
public:
    /// The full-screen image drawn with a fill amount.
    engine::Ref<engine::GameObject> image;
    /// Seconds for one fill (in or out).
    float time = 0.5f;
    engine::AudioClipPtr sfx;

    static std::string sceneToLoad;
    /// Seconds the loaded scene waits behind the full curtain.
    static float wait;

    /// Changes to scene behind the curtain. While a curtain is already running, a further call is
    /// ignored (with a log line): two taps on a control must not start two loads.
    static void Load(const std::string& scene, float waitTime);
    /// True from Load until the curtain that it started is gone.
    static bool IsRunning();
    /// Forgets the running curtain (a new run in the same process).
    static void Reset();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Run();

    static engine::AsyncOp curtainLoad_;
    static engine::Ref<Transition> current_;
};

/// Drifts a cloud of the curtain to the left.
class TransitionCloudsMov : public engine::Behaviour {
public:
    /// Reference pixels per second.
    float speed = 60.f;
    engine::Vec2 startPos{};
    /// Its own rectangle (set by the builder; the object itself when empty).
    engine::Ref<engine::GameObject> rectTransform;

    void Start() override;
    void Update() override;
};
