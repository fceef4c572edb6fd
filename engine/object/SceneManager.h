#pragma once
// Scenes are built by C++ builder functions registered by name; the registration order is the build
// index. Loads are asynchronous: a load asked for in one frame completes at the start of a later frame.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/object/Scene.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    /// 0 while waiting, 0.9 once loaded and waiting to activate, 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    /// With false, the load stops at 0.9 until it is set to true again.
    bool allowSceneActivation = true;
    /// The scene the load produced (valid once done).
    Scene scene() const { return scene_; }

private:
    friend class SceneManager;
    friend class World;
    float progress_ = 0;
    bool done_ = false;
    Scene scene_;
};
using AsyncOp = std::shared_ptr<AsyncOperation>;

class SceneManager {
public:
    using Builder = std::function<void(Scene)>;

    /// Adds a scene to the build; re-registering a name replaces its builder.
    static void Register(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static int BuildIndexOf(const std::string& name);
    static std::string NameOfBuildIndex(int index);
    static int sceneCountInBuildSettings();
    /// Forgets every registered scene (tests that build their own set).
    static void ClearRegistry();

    /// A name with no builder logs an error and returns an operation that is already done.
    static AsyncOp LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOp LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOp UnloadSceneAsync(const std::string& name);
    static AsyncOp UnloadSceneAsync(Scene scene);
    /// Moves every root of source into destination; source ceases to exist.
    static void MergeScenes(Scene source, Scene destination);
    static void MoveGameObjectToScene(GameObject* root, Scene scene);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    /// The most recently loaded scene of that name, or an invalid handle.
    static Scene GetSceneByName(const std::string& name);
    static Scene GetSceneByBuildIndex(int index);
    /// Loaded scenes, in load order (the keep-alive scene is not counted).
    static int sceneCount();
    static Scene GetSceneAt(int index);

    /// Raised after a scene has loaded and its objects are awake, before their Start.
    static Event<Scene, LoadSceneMode> sceneLoaded;
    static Event<Scene> sceneUnloaded;
};

class Application {
public:
    /// Ends the run after the current frame.
    static void Quit();
    static bool isQuitting();
    static bool isHeadless();
    static void SetHeadless(bool headless);
    /// Raised once when the application starts to quit.
    static Event<> quitting;
};

}  // namespace engine
