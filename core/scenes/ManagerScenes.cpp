/*
 * Passes scene requests on to the engine's SceneManager and keeps static records of the outcome. A
 * single or additive load only starts an operation; the active and previous names change later,
 * when the engine's notification reaches OnSceneLoaded. Initialize therefore has to run before the
 * first load that should be tracked.
 */
#include "core/scenes/ManagerScenes.h"

#include "core/sound/ManagerSound.h"

std::string ManagerScenes::previousScene;
std::optional<std::string> ManagerScenes::activeScene;
engine::Scene ManagerScenes::activeSceneObject;
std::vector<ManagerScenes::Additive> ManagerScenes::additiveScenes;
engine::Scene ManagerScenes::lastAdditive;
std::function<void()> ManagerScenes::actionOnLoad;
engine::Subscription ManagerScenes::sceneLoaded_;

using engine::LoadSceneMode;
using engine::SceneManager;

void ManagerScenes::Initialize() {
    // Once per world: a world that ends clears its events, and the next one is heard again.
    if (sceneLoaded_.Active()) return;
    sceneLoaded_ = SceneManager::sceneLoaded.Subscribe(&ManagerScenes::OnSceneLoaded);
}

void ManagerScenes::Reset() {
    previousScene.clear();
    activeScene.reset();
    activeSceneObject = {};
    additiveScenes.clear();
    lastAdditive = {};
    actionOnLoad = nullptr;
    sceneLoaded_.Reset();
}

void ManagerScenes::OnSceneLoaded(engine::Scene scene, LoadSceneMode mode) {
    if (!activeScene) {
        // The first scene: nothing else to do, a merge asked for during its start waits for its own load.
        activeScene = scene.name();
        activeSceneObject = scene;
        return;
    }
    if (mode == LoadSceneMode::Additive) {
        lastAdditive = scene;
    } else {
        // The old name must be copied before it is overwritten: with "A" active, loading "B"
        // leaves previous "A" and active "B", and reloading "B" then makes both "B".
        previousScene = *activeScene;
        activeScene = scene.name();
        activeSceneObject = scene;
        ManagerSound::ReleaseNarrations();
    }
    if (actionOnLoad) {
        // Moved out and cleared before the call, so the action runs once and may itself set a new
        // pending action without losing it.
        auto action = std::move(actionOnLoad);
        actionOnLoad = nullptr;
        action();
    }
}

engine::AsyncOp ManagerScenes::LoadScene(const std::string& scene) { return SceneManager::LoadSceneAsync(scene); }

engine::AsyncOp ManagerScenes::ReloadScene() { return LoadScene(activeScene.value_or("")); }

engine::AsyncOp ManagerScenes::UnloadScene() { return UnloadScene(activeScene.value_or("")); }

engine::AsyncOp ManagerScenes::UnloadScene(const std::string& scene) { return SceneManager::UnloadSceneAsync(scene); }

void ManagerScenes::LoadSceneAdditive(const std::string& scene, bool /*clearOnChangeScene*/) {
    // Recorded at the time of the call, so the list follows call order even if loads finish in
    // another order, and a name may occur twice.
    additiveScenes.push_back({scene, SceneManager::LoadSceneAsync(scene, LoadSceneMode::Additive)});
}

void ManagerScenes::LoadSceneAdditiveMerge(const std::string& scene) {
    SceneManager::LoadSceneAsync(scene, LoadSceneMode::Additive);
    // Runs from OnSceneLoaded after lastAdditive is set, so it sees the scene just loaded. This
    // load gets no entry in additiveScenes, so UnloadSceneAdditive does not find it.
    actionOnLoad = [] {
        if (lastAdditive.IsValid() && activeSceneObject.IsValid()) SceneManager::MergeScenes(lastAdditive, activeSceneObject);
    };
}

std::vector<engine::AsyncOp> ManagerScenes::UnloadSceneAdditive(const std::string& scene, bool all) {
    std::vector<engine::AsyncOp> ops;
    // Walks backwards so that an erase shifts only entries already visited: for A, B, A and name
    // A, index 2 goes first, and index 0 follows only with all.
    for (int i = static_cast<int>(additiveScenes.size()) - 1; i >= 0; --i) {
        if (additiveScenes[static_cast<size_t>(i)].name != scene) continue;
        // Taken before the erase, which destroys the entry holding the load.
        engine::Scene s = additiveScenes[static_cast<size_t>(i)].scene();
        additiveScenes.erase(additiveScenes.begin() + i);
        // A scene that was merged away (or never finished loading) has nothing left to unload.
        if (s.IsValid()) ops.push_back(SceneManager::UnloadSceneAsync(s));
        if (!all) break;
    }
    return ops;
}

void ManagerScenes::ExitGame() { engine::Application::Quit(); }
