#pragma once
// The engine's one world: owns every object, runs the frame and the scenes. The game rarely talks to
// it directly; GameObject, SceneManager, Time and Input are its faces.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/routine/Routine.h"

namespace engine {

class RenderContext;
class Behaviour;

/// A part of the engine that joins the frame loop (physics, UI input, audio, rendering).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// After input and scene loads, before Start and Update (pointer dispatch lives here).
    virtual void OnFrameStart() {}
    /// Once per fixed step (0.02 s of scaled time).
    virtual void OnFixedStep(float /*dt*/) {}
    /// After LateUpdate, before destroyed objects are freed.
    virtual void OnFrameEnd() {}
    /// Just before an object is freed.
    virtual void OnObjectFreed(GameObject& /*obj*/) {}
};

class World {
public:
    static World& Get();
    /// True between construction and destruction of the engine's world.
    static bool Exists();

    World();
    ~World();

    /// One frame: time, input, scene loads, systems, Start, Update, routines, LateUpdate, physics,
    /// freeing, and rendering into ctx (when given).
    void Step(float unscaledSeconds, RenderContext* ctx = nullptr);
    void AddSystem(std::unique_ptr<EngineSystem> system);
    template <class T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    bool quitRequested() const { return quitRequested_; }
    /// Wall-clock seconds the last Step spent updating (everything before drawing) and drawing.
    double lastUpdateSeconds() const { return lastUpdateSeconds_; }
    double lastDrawSeconds() const { return lastDrawSeconds_; }

    // Object bookkeeping (used by GameObject, Instantiate, scenes).
    GameObject* NewObject(std::string name, Transform* parent);
    void OnComponentAttached(Component& c);
    void SetActive(GameObject& g, bool on);
    /// After a reparent: deliver the enable/disable moments if the object's live state changed.
    void ApplyActiveChange(GameObject& g, bool wasActiveInHierarchy);
    void SetComponentEnabled(Component& c, bool on);
    void MarkDestroy(GameObject& g);
    void MarkDestroy(Component& c);
    void DestroyAfter(GameObject& g, float seconds);
    /// Begins/ends a batch whose components wake together when it ends (scene builds, prefabs).
    void BeginConstruction();
    void EndConstruction();
    int objectCount() const { return static_cast<int>(objects_.size()); }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Routines.
    RoutineHandle StartRoutine(Behaviour& owner, Routine r);
    void StopRoutinesOf(Behaviour& owner);

    // Scenes (SceneManager's implementation).
    struct SceneRecord {
        int handle;
        std::string name;
        int buildIndex;
        bool loaded = true;
        std::vector<GameObject*> roots;
    };
    SceneRecord* FindScene(int handle);
    std::vector<std::unique_ptr<SceneRecord>>& scenes() { return scenes_; }
    int activeScene = 0;
    int keepAliveScene = 0;
    int buildingScene = 0;
    AsyncOp QueueLoad(int buildIndex, LoadSceneMode mode);
    AsyncOp QueueUnload(int handle);
    void Merge(int from, int to);
    void MoveRoot(GameObject& g, int toScene);
    void DetachRoot(GameObject& g);
    void RequestQuit();
    /// Frees everything now (end of the run).
    void Shutdown();
    void ProcessDestroyQueue();

private:
    void ProcessSceneQueue();
    void WakeSelf(GameObject& g);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void RunStarts();
    void StepRoutines();
    void FreeObject(GameObject& g);
    void CollectSubtree(GameObject& g, std::vector<GameObject*>& out);
    int BuildScene(int buildIndex, bool single);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> updatables_;  // in creation order; nulled when freed
    bool updatablesDirty_ = false;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> pendingWake_;
    int constructionDepth_ = 0;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    struct Delayed { Ref<GameObject> obj; double at; };
    std::vector<Delayed> delayedDestroy_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<std::unique_ptr<SceneRecord>> scenes_;
    struct PendingOp { AsyncOp op; int buildIndex; LoadSceneMode mode; int unloadHandle; long frame; bool isUnload; };
    std::vector<PendingOp> sceneQueue_;
    int nextSceneHandle_ = 1;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    double lastUpdateSeconds_ = 0, lastDrawSeconds_ = 0;
    bool shuttingDown_ = false;
    bool sceneReplaced_ = false;  // this frame built a scene that replaced the others
};

}  // namespace engine
