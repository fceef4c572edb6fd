/*
 * Covers a scene change with a filling image. Load adds the curtain scene and leaves the target
 * and the wait in statics, where the curtain's own Run routine picks them up. Run fills the image,
 * loads the target with activation held back, waits, lets it activate, empties the image and
 * destroys the curtain. IsRunning joins curtainLoad_ and current_, so that the gap before Awake
 * also counts as running.
 */
#include "core/scenes/Transition.h"

#include <sstream>

#include "core/main/Services.h"
#include "core/scenes/ManagerScenes.h"
#include "core/scenes/OverlayUi.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

using engine::Log;

std::string Transition::sceneToLoad = "Menu";
float Transition::wait = 0;
engine::AsyncOp Transition::curtainLoad_;
engine::Ref<Transition> Transition::current_;

bool Transition::IsRunning() {
    // From the call until the curtain scene has loaded, then for as long as its curtain lives. A
    // curtain scene that never produced a curtain does not block navigation.
    return (curtainLoad_ && !curtainLoad_->isDone()) || current_.alive();
}

void Transition::Reset() {
    curtainLoad_.reset();
    current_.reset();
    sceneToLoad = "Menu";
    wait = 0;
}

void Transition::Load(const std::string& scene, float waitTime) {
    if (IsRunning()) {
        Log::Info("Transition: Already running. Ignoring Load " + scene);
        return;
    }
    ManagerScenes::LoadSceneAdditive("Transition", false);
    // The curtain scene just requested is the last entry, so its load handle has to be taken
    // before another additive scene is added.
    curtainLoad_ = ManagerScenes::additiveScenes.back().load;
    sceneToLoad = scene;
    wait = waitTime;
}

void Transition::Awake() { current_ = this; }

void Transition::OnDestroy() {
    // Clears the handle only if it still names this object, so a curtain destroyed late cannot
    // wipe out a newer one.
    if (current_.get() == this) current_.reset();
}

void Transition::Start() { StartRoutine(Run()); }

namespace {
std::string ProgressText(float progress) {
    std::ostringstream s;
    s << progress;
    return s.str();
}
}  // namespace

engine::Routine Transition::Run() {
    Log::Info("Transition: Start");
    services::PlayEffect(sfx);
    engine::GameObject* curtain = &transform().root()->gameObject();
    engine::DontDestroyOnLoad(curtain);

    float t = 0;
    // With time 0.5 and frames of 0.1 s the fill goes 0, 0.2, 0.4 and so on; the exact 1 is set
    // after the loop. A time of 0 skips both loops, so nothing is divided by it.
    while (t < time) {
        overlayui::SetFillAmount(image.get(), t / time);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    overlayui::SetFillAmount(image.get(), 1);
    // Drops any overshoot of the last frame, so that emptying starts from exactly full.
    t = time;

    engine::AsyncOp load = ManagerScenes::LoadScene(sceneToLoad);
    load->allowSceneActivation = false;
    // With activation held back, a progress of 0.9 already counts as loaded; the rest follows once
    // activation is allowed.
    while (load->progress() < 0.9f) {
        Log::Info(ProgressText(load->progress()));
        co_await engine::NextFrame{};
    }
    Log::Info("Transition: Load completed");
    co_await engine::WaitSeconds{wait};

    load->allowSceneActivation = true;
    overlayui::ReverseFill(image.get());
    while (t > 0) {
        overlayui::SetFillAmount(image.get(), t / time);
        co_await engine::NextFrame{};
        t -= engine::Time::deltaTime();
    }
    overlayui::SetFillAmount(image.get(), 0);
    co_await engine::WaitSeconds{0.333f};
    engine::Destroy(curtain);
}

void TransitionCloudsMov::Start() {
    if (!rectTransform) rectTransform = &gameObject();
    overlayui::SetAnchoredPosition(rectTransform.get(), startPos);
}

void TransitionCloudsMov::Update() {
    engine::Vec2 p = overlayui::AnchoredPosition(rectTransform.get());
    overlayui::SetAnchoredPosition(rectTransform.get(), {p.x - speed * engine::Time::deltaTime(), p.y});
}
