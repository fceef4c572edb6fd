/*
 * Keeps the list of buildable scenes and answers questions about the loaded ones. A scene's
 * position in the registry is its build index, while its handle names one loaded record in the
 * World. Loads and unloads are checked here, then queued in the World, which returns the operation
 * to wait on. The Scene getters look their record up again on each call, so an old handle gives
 * empty answers.
 */
#include "engine/object/SceneManager.h"

#include <vector>

#include "engine/io/Log.h"
#include "engine/object/World.h"

namespace engine {
namespace {
struct Entry {
    std::string name;
    SceneManager::Builder builder;
};
// A function-local static is built on first use, so scenes can be registered from other static
// initialisers in whatever order those run.
std::vector<Entry>& Registry() {
    static std::vector<Entry> r;
    return r;
}
// Headless until SetHeadless(false) is called.
bool gHeadless = true;
}  // namespace

Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene> SceneManager::sceneUnloaded;
Event<> Application::quitting;

// The pointer leads into the registry's vector, so registering a new name or clearing the registry
// can invalidate it. Use it at once and don't store it.
const SceneManager::Builder* BuilderOf(int buildIndex) {
    auto& r = Registry();
    return buildIndex >= 0 && buildIndex < static_cast<int>(r.size()) ? &r[static_cast<size_t>(buildIndex)].builder : nullptr;
}

void SceneManager::Register(const std::string& name, Builder builder) {
    // Replacing in place keeps build indices stable: after registering A, B and then A again, A is
    // still 0 and B still 1.
    for (auto& e : Registry())
        if (e.name == name) { e.builder = std::move(builder); return; }
    Registry().push_back({name, std::move(builder)});
}

bool SceneManager::HasScene(const std::string& name) { return BuildIndexOf(name) >= 0; }

int SceneManager::BuildIndexOf(const std::string& name) {
    auto& r = Registry();
    for (size_t i = 0; i < r.size(); ++i)
        if (r[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string SceneManager::NameOfBuildIndex(int index) {
    auto& r = Registry();
    return index >= 0 && index < static_cast<int>(r.size()) ? r[static_cast<size_t>(index)].name : std::string();
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Registry().size()); }
void SceneManager::ClearRegistry() { Registry().clear(); }


AsyncOp SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    int index = BuildIndexOf(name);
    // The caller gets an operation even on failure, so code that waits on it needs no null check.
    if (index < 0) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the build");
        return World::Get().QueueUnload(0);  // an operation that completes next frame and does nothing
    }
    return World::Get().QueueLoad(index, mode);
}

AsyncOp SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (!BuilderOf(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded because it is not in the build");
        return World::Get().QueueUnload(0);
    }
    return World::Get().QueueLoad(buildIndex, mode);
}

// When several loaded scenes share the name, the most recently added one is unloaded.
AsyncOp SceneManager::UnloadSceneAsync(const std::string& name) { return UnloadSceneAsync(GetSceneByName(name)); }

AsyncOp SceneManager::UnloadSceneAsync(Scene scene) {
    World& w = World::Get();
    // The keep-alive scene counts as valid, so it needs its own test to be refused.
    if (!scene.IsValid() || scene.handle() == w.keepAliveScene) {
        Log::Warning("Unload: no such loaded scene");
        return w.QueueUnload(0);
    }
    return w.QueueUnload(scene.handle());
}

void SceneManager::MergeScenes(Scene source, Scene destination) { World::Get().Merge(source.handle(), destination.handle()); }

void SceneManager::MoveGameObjectToScene(GameObject* root, Scene scene) {
    // Only roots are listed in a scene. Children follow theirs, because scene() asks the root.
    if (!root || root->transform().parent() || !scene.IsValid()) return;
    World& w = World::Get();
    w.DetachRoot(*root);
    w.MoveRoot(*root, scene.handle());
}

Scene SceneManager::GetActiveScene() { return Scene(World::Get().activeScene); }

bool SceneManager::SetActiveScene(Scene scene) {
    World& w = World::Get();
    // The active scene is where a root without a scene handle goes, so the keep-alive scene may
    // not take that role.
    if (!scene.IsValid() || scene.handle() == w.keepAliveScene) return false;
    w.activeScene = scene.handle();
    return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    auto& scenes = World::Get().scenes();
    // Searched from the back, because new records are appended and the latest match should win.
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it)
        if ((*it)->name == name && (*it)->handle != World::Get().keepAliveScene) return Scene((*it)->handle);
    return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int index) {
    // Here the earliest match wins. The test for a non-negative index keeps -1 from finding the
    // keep-alive scene, whose build index is -1.
    for (auto& s : World::Get().scenes())
        if (s->buildIndex == index && index >= 0) return Scene(s->handle);
    return Scene();
}

int SceneManager::sceneCount() {
    int n = 0;
    for (auto& s : World::Get().scenes()) n += s->handle != World::Get().keepAliveScene;
    return n;
}

Scene SceneManager::GetSceneAt(int index) {
    int n = 0;
    for (auto& s : World::Get().scenes()) {
        if (s->handle == World::Get().keepAliveScene) continue;
        // The counter moves only for scenes that were not skipped. With handles 1, -1 (keep-alive)
        // and 4, index 1 gives 4. A negative or too large index falls through to the invalid
        // handle.
        if (n++ == index) return Scene(s->handle);
    }
    return Scene();
}

bool Scene::IsValid() const { return handle_ != 0 && World::Exists() && World::Get().FindScene(handle_); }
// A record exists only while its scene is loaded, so both questions have the same answer.
bool Scene::isLoaded() const { return IsValid(); }
std::string Scene::name() const {
    auto* r = World::Exists() ? World::Get().FindScene(handle_) : nullptr;
    return r ? r->name : std::string();
}
int Scene::buildIndex() const {
    auto* r = World::Exists() ? World::Get().FindScene(handle_) : nullptr;
    return r ? r->buildIndex : -1;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    auto* r = World::Exists() ? World::Get().FindScene(handle_) : nullptr;
    // Returns a copy, so a caller may move or reparent roots while looping over it.
    return r ? r->roots : std::vector<GameObject*>{};
}
int Scene::rootCount() const {
    auto* r = World::Exists() ? World::Get().FindScene(handle_) : nullptr;
    return r ? static_cast<int>(r->roots.size()) : 0;
}

void Application::Quit() {
    if (World::Exists()) World::Get().RequestQuit();
}
// With no world the answer is false.
bool Application::isQuitting() { return World::Exists() && World::Get().quitRequested(); }
bool Application::isHeadless() { return gHeadless; }
void Application::SetHeadless(bool headless) { gHeadless = headless; }

}  // namespace engine
