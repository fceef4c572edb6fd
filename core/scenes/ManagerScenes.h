#pragma once
// Loading and unloading scenes by name, with the bookkeeping the game reads: the active and previous
// scene, the additive scenes in call order, and one pending merge of an additive scene into the
// active one.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/SceneManager.h"

class ManagerScenes {
public:
    struct Additive {
        std::string name;
        engine::AsyncOp load;  ///< the load that produces the scene
        engine::Scene scene() const { return load && load->isDone() ? load->scene() : engine::Scene(); }
    };

    static std::string previousScene;
    /// Unset until the first scene-loaded notification.
    static std::optional<std::string> activeScene;
    static engine::Scene activeSceneObject;
    static std::vector<Additive> additiveScenes;
    static engine::Scene lastAdditive;
    static std::function<void()> actionOnLoad;

    /// Subscribes to the engine's scene-loaded notification (once).
    static void Initialize();
    static engine::AsyncOp LoadScene(const std::string& scene);
    static engine::AsyncOp ReloadScene();
    static engine::AsyncOp UnloadScene();
    static engine::AsyncOp UnloadScene(const std::string& scene);
    /// clearOnChangeScene is accepted and has no effect.
    static void LoadSceneAdditive(const std::string& scene, bool clearOnChangeScene);
    static void LoadSceneAdditiveMerge(const std::string& scene);
    /// Unloads recorded additive scenes of that name, the most recent first; only that one unless all.
    static std::vector<engine::AsyncOp> UnloadSceneAdditive(const std::string& scene, bool all);
    static void ExitGame();

    static void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    /// Forgets everything (a new run in the same process).
    static void Reset();

private:
    static engine::Subscription sceneLoaded_;
};
