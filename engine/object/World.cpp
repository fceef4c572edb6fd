/*
 * Runs the engine's single world: it owns objects, scene records and routines, and drives them
 * frame by frame through Step. Creating, enabling or building things ends in Activate, which calls
 * Awake and OnEnable and queues Start for RunStarts. Destruction has two phases: MarkDestroy flags
 * and queues, and ProcessDestroyQueue later calls the handlers and frees memory. Scene loads wait
 * in a queue that ProcessSceneQueue drains near the start of a frame, with BuildScene wrapping the
 * builder in a construction batch so that its objects wake together. Handlers can re-enter nearly
 * all of this, so lists are indexed, copied or moved out before being walked.
 */
#include "engine/object/World.h"

#include <algorithm>
#include <chrono>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unordered_set>

#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Masking.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/Sprites.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
World* gWorld = nullptr;
constexpr int kMaxFixedStepsPerFrame = 5;
}  // namespace

// Defined in SceneManager.cpp: the builders by build index.
const SceneManager::Builder* BuilderOf(int buildIndex);

// Dereferences without a check, so a World must exist; callers that may run outside its lifetime
// ask Exists() first.
World& World::Get() { return *gWorld; }
bool World::Exists() { return gWorld != nullptr; }

World::World() {
    gWorld = this;
    Time::Reset();
    Input::Reset();
}

// The order matters. Shutdown frees objects while the systems still exist, because FreeObject
// notifies them, and gWorld is cleared last so that handlers running during the teardown can still
// call Get(). The events are static and outlive the world, so their subscribers are dropped here
// rather than carried into the next one.
World::~World() {
    Shutdown();
    SceneManager::sceneLoaded.Clear();
    SceneManager::sceneUnloaded.Clear();
    Application::quitting.Clear();
    systems_.clear();
    gWorld = nullptr;
}

// Systems may be added from inside a system's own moment (created lazily), so loops over them index.
void World::AddSystem(std::unique_ptr<EngineSystem> system) { systems_.push_back(std::move(system)); }

// ---- objects ------------------------------------------------------------------------------------

GameObject* World::NewObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* g = owned.get();
    g->name = std::move(name);
    // slot_ is the object's own index in objects_, which lets FreeObject remove it without a
    // search; the two must stay in step.
    g->slot_ = objects_.size();
    objects_.push_back(std::move(owned));
    auto t = std::make_unique<Transform>();
    g->transform_ = t.get();
    t->go_ = g;
    g->components_.push_back(std::move(t));
    // A parent already marked for destruction is refused and the object becomes a root, so it is
    // not freed along with that parent. A root goes to the scene being built, if there is one,
    // otherwise to the active scene.
    if (parent && !parent->gameObject().IsMarkedForDestroy()) {
        g->transform_->parent_ = parent;
        parent->children_.push_back(g->transform_);
    } else {
        MoveRoot(*g, buildingScene ? buildingScene : activeScene);
    }
    if (constructionDepth_ > 0) pendingWake_.push_back(g);
    return g;
}

void World::OnComponentAttached(Component& c) {
    if (c.WantsUpdate()) updatables_.push_back(&c);
    GameObject& g = c.gameObject();
    if (!g.activeInHierarchy()) return;
    // Inside a batch the whole object is queued, once per attached component. The repeats do no
    // harm, since Activate skips steps already done.
    if (constructionDepth_ > 0) pendingWake_.push_back(&g);
    else Activate(c);
}

// Callers have already checked that the object is active. Awake runs once in a component's life,
// even when the component is disabled, while OnEnable runs at each change to live.
void World::Activate(Component& c) {
    if (c.IsMarkedForDestroy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Everything is tested again because Awake may have disabled or destroyed the component or
    // switched off its object. live_ is set before OnEnable so that a deactivation from inside
    // that handler is paired with OnDisable.
    if (c.enabled_ && !c.live_ && !c.IsMarkedForDestroy() && c.gameObject().activeInHierarchy()) {
        c.live_ = true;
        c.OnEnable();
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStart_.push_back(&c);
        }
    }
}

void World::Deactivate(Component& c) {
    if (c.live_) {
        c.live_ = false;
        c.OnDisable();
    }
    // Routines end when the object goes inactive or the component is destroyed. Disabling just the
    // component goes through SetComponentEnabled, which leaves them running.
    if (auto* b = dynamic_cast<Behaviour*>(&c)) StopRoutinesOf(*b);
}

void World::WakeSelf(GameObject& g) {
    // Awake or OnEnable may free this object, so the reference is tested before g is touched
    // again. Components are indexed because a handler may add more. Children are not visited here;
    // ApplyActiveChange or the wake queue reaches them.
    Ref<GameObject> keep(&g);
    for (size_t i = 0; i < g.components_.size(); ++i) {
        if (!keep || g.IsMarkedForDestroy() || !g.activeInHierarchy()) return;
        Activate(*g.components_[i]);
    }
}

void World::SetActive(GameObject& g, bool on) {
    if (g.activeSelf_ == on) return;
    // The old state must be read before the flag flips, since ApplyActiveChange compares the two.
    // Under an inactive parent both are false and no handler runs.
    bool old = g.activeInHierarchy();
    g.activeSelf_ = on;
    ApplyActiveChange(g, old);
}

void World::ApplyActiveChange(GameObject& g, bool wasActive) {
    bool now = g.activeInHierarchy();
    if (now == wasActive) return;
    if (now) {
        if (constructionDepth_ > 0) pendingWake_.push_back(&g);
        else WakeSelf(g);
    } else {
        for (size_t i = 0; i < g.components_.size(); ++i) Deactivate(*g.components_[i]);
    }
    // Children copied: a handler may reparent.
    auto children = g.transform_->children_;
    // A child whose own flag is on shared its parent's former state, so wasActive holds for it
    // too. A child switched off itself was inactive before and stays so, and its subtree is
    // skipped.
    for (Transform* ch : children)
        if (ch->gameObject().activeSelf_) ApplyActiveChange(ch->gameObject(), wasActive);
}

void World::SetComponentEnabled(Component& c, bool on) {
    if (c.enabled_ == on) return;
    c.enabled_ = on;
    if (on) {
        if (c.gameObject().activeInHierarchy() && constructionDepth_ == 0) Activate(c);
    } else if (c.live_) {
        c.live_ = false;
        c.OnDisable();
    }
}

void World::BeginConstruction() { ++constructionDepth_; }

void World::EndConstruction() {
    // Batches nest, and only the outermost end wakes anything: a prefab instantiated inside a
    // scene builder takes the depth from 1 to 2 and back to 1, and its objects wait for the scene.
    if (--constructionDepth_ > 0) return;
    // Handlers run at depth 0 here and may open batches of their own, so the list is moved out
    // first and the loop repeats until nothing is pending.
    while (!pendingWake_.empty()) {
        auto list = std::move(pendingWake_);
        pendingWake_.clear();
        for (auto& r : list)
            if (GameObject* g = r.get(); g && !g->IsMarkedForDestroy() && g->activeInHierarchy()) WakeSelf(*g);
    }
}

void World::CollectSubtree(GameObject& g, std::vector<GameObject*>& out) {
    out.push_back(&g);
    for (Transform* ch : g.transform_->children_) CollectSubtree(ch->gameObject(), out);
}

// No handler runs here, which makes it fit to call while walking roots or lists. The whole subtree
// is flagged at once, so its updates stop, but only the top object is queued; the subtree is
// collected afresh when the queue is processed.
void World::MarkDestroy(GameObject& g) {
    if (g.destroyMarked_) return;
    std::vector<GameObject*> sub;
    CollectSubtree(g, sub);
    for (GameObject* o : sub) {
        o->destroyMarked_ = true;
        for (auto& c : o->components_) c->destroyMarked_ = true;
    }
    destroyQueue_.push_back(&g);
}

void World::MarkDestroy(Component& c) {
    if (dynamic_cast<Transform*>(&c)) {
        Log::Error("A Transform cannot be destroyed; destroy its object instead");
        return;
    }
    if (c.destroyMarked_) return;
    c.destroyMarked_ = true;
    componentDestroyQueue_.push_back(&c);
}

void World::DestroyAfter(GameObject& g, float seconds) { delayedDestroy_.push_back({&g, Time::time() + seconds}); }

// Each round empties both queues, and handlers that destroy more start another round. It erases
// from updatables_, so it must not run while Step is looping over that list.
void World::ProcessDestroyQueue() {
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::unordered_set<Component*> gone;
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& r : comps) {
            Component* c = r.get();
            if (!c) continue;
            Deactivate(*c);
            if (c->awoken_) c->OnDestroy();
            gone.insert(c);
        }
        // Components leave their object now but stay allocated until updatables_ has been purged
        // of them. Having left, they are not seen again if their object dies in the same round, so
        // OnDestroy comes once.
        std::vector<std::unique_ptr<Component>> doomedComponents;
        for (Component* c : gone) {
            auto& list = c->gameObject().components_;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == c) {
                    doomedComponents.push_back(std::move(*it));
                    list.erase(it);
                    c->gameObject().RecountKinds();
                    break;
                }
        }

        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<GameObject*> doomed;
        for (auto& r : objs) {
            GameObject* g = r.get();
            if (!g) continue;
            std::vector<GameObject*> sub;
            CollectSubtree(*g, sub);
            // The whole subtree is disabled before any OnDestroy, so those handlers find every
            // object still allocated. Detaching the root afterwards matters too: if a child was
            // queued before its parent, the parent's own collection no longer contains it and it
            // is not freed twice.
            for (GameObject* o : sub)
                for (size_t i = 0; i < o->components_.size(); ++i) Deactivate(*o->components_[i]);
            for (GameObject* o : sub)
                for (size_t i = 0; i < o->components_.size(); ++i)
                    if (o->components_[i]->awoken_) o->components_[i]->OnDestroy();
            // Detach the subtree's root from its parent or scene.
            if (Transform* p = g->transform_->parent_) {
                auto& sib = p->children_;
                sib.erase(std::remove(sib.begin(), sib.end(), g->transform_), sib.end());
                g->transform_->parent_ = nullptr;
            } else {
                DetachRoot(*g);
            }
            for (GameObject* o : sub) {
                for (auto& c : o->components_) gone.insert(c.get());
                doomed.push_back(o);
            }
        }
        if (!gone.empty()) {
            std::erase_if(updatables_, [&](Component* c) { return gone.count(c) > 0; });
            std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->finished || s->stopped; });
        }
        // Parents were collected before their children, so walking backwards frees children first.
        for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) FreeObject(**it);
        doomedComponents.clear();
    }
}

void World::FreeObject(GameObject& g) {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnObjectFreed(g);
    size_t slot = g.slot_;
    std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
    // The last object fills the gap so that removal takes constant time: with five objects,
    // freeing slot 1 moves the object from slot 4 there and sets its slot_ to 1. The order of
    // objects_ is therefore not creation order.
    if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->slot_ = slot;
    }
    objects_.pop_back();
    // Components go before the object, so that their destructors may still read it.
    owned->components_.clear();
    owned.reset();
}

// ---- routines -----------------------------------------------------------------------------------

RoutineHandle World::StartRoutine(Behaviour& owner, Routine r) {
    if (!r) return {};
    if (!owner.gameObject().activeInHierarchy() || owner.IsMarkedForDestroy()) {
        Log::Warning("Routine could not be started because the object '" + owner.gameObject().name + "' is inactive");
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->owner = &owner;
    s->stack.push_back(r.Release());
    // Both lists get the routine before its first step, which runs at once, so a step that stops
    // its owner's routines finds this one as well.
    owner.routines_.push_back(s);
    routines_.push_back(s);
    s->Step();
    return RoutineHandle(s);
}

void World::StopRoutinesOf(Behaviour& owner) {
    for (auto& s : owner.routines_) {
        // Clearing the owner first keeps the later sweep in StepRoutines from reaching into a
        // behaviour that may be gone by then.
        s->owner = nullptr;
        s->Kill();
    }
    owner.routines_.clear();
}

void World::StepRoutines() {
    // The count is fixed up front: routines started during the pass have already taken their first
    // step and wait for the next frame. The shared copy keeps a state alive if the vector changes
    // meanwhile.
    size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        auto s = routines_[i];
        if (!s->finished && !s->stopped) s->Step();
    }
    for (auto& s : routines_)
        if ((s->finished || s->stopped) && s->owner) {
            auto& own = s->owner->routines_;
            own.erase(std::remove(own.begin(), own.end(), s), own.end());
            s->owner = nullptr;
        }
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->finished || s->stopped; });
}

// ---- the frame ----------------------------------------------------------------------------------

void World::RunStarts() {
    // A Start may create components whose own Start is then due in this frame, hence the rounds.
    // The limit of 16 stops an endless chain, and what remains queued waits for the next frame.
    for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
        auto list = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& r : list) {
            Component* c = r.get();
            if (!c) continue;
            // Cleared even when Start is skipped, so that a component disabled before its turn is
            // queued again by Activate when it is next enabled.
            c->startQueued_ = false;
            if (c->started_ || c->IsMarkedForDestroy() || !c->live_) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void World::Step(float unscaledSeconds, RenderContext* ctx) {
    using Clock = std::chrono::steady_clock;
    const auto begin = Clock::now();
    Time::Advance(unscaledSeconds);
    Input::BeginFrame();
    ProcessSceneQueue();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameStart();
    RunStarts();

    // Components attached during the loop are appended beyond n and wait. Indexing is needed
    // because that append may reallocate the vector.
    size_t n = updatables_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updatables_[i];
        if (c->started_ && c->live_ && !c->IsMarkedForDestroy()) c->Update();
    }
    StepRoutines();
    n = updatables_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updatables_[i];
        if (c->started_ && c->live_ && !c->IsMarkedForDestroy()) c->LateUpdate();
    }

    fixedAccumulator_ += Time::deltaTime();
    // The small tolerance lets a step run when rounding leaves the sum a hair short of the fixed
    // interval.
    for (int k = 0; k < kMaxFixedStepsPerFrame && fixedAccumulator_ + 1e-9 >= Time::fixedDeltaTime; ++k) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        n = updatables_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = updatables_[i];
            if (c->started_ && c->live_ && !c->IsMarkedForDestroy()) c->FixedUpdate();
        }
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFixedStep(Time::fixedDeltaTime);
    }
    // Behind by more than the catch-up allows: slow down rather than lurch.
    if (fixedAccumulator_ > Time::fixedDeltaTime) fixedAccumulator_ = 0;

    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameEnd();
    if (!delayedDestroy_.empty()) {
        double now = Time::time();
        // Entries whose object has already gone are discarded. Those now due are marked just
        // before the queue is processed, so they are freed in this same frame.
        std::erase_if(delayedDestroy_, [&](Delayed& d) {
            if (!d.obj) return true;
            if (now < d.at) return false;
            MarkDestroy(*d.obj);
            return true;
        });
    }
    ProcessDestroyQueue();
    const auto updated = Clock::now();
    if (ctx) RenderFrame(*ctx);
    Texture::ReleaseIdleUploads();
#if defined(__GLIBC__)
    // Once the new screen has drawn, the old one's pictures are free (the last frame's commands held
    // some): glibc keeps freed pages in its heap unless asked, and the next screen's art would go on top.
    if (sceneReplaced_) malloc_trim(0);
#endif
    sceneReplaced_ = false;
    lastUpdateSeconds_ = std::chrono::duration<double>(updated - begin).count();
    lastDrawSeconds_ = std::chrono::duration<double>(Clock::now() - updated).count();
}

void World::RequestQuit() { quitRequested_ = true; }

// Runs once, whether called directly or from the destructor. quitting is raised while all objects
// are still alive, and pending loads are dropped so that they never build.
void World::Shutdown() {
    if (shuttingDown_) return;
    shuttingDown_ = true;
    Application::quitting.Raise();
    sceneQueue_.clear();
    for (auto& rec : scenes_)
        for (GameObject* g : rec->roots) MarkDestroy(*g);
    ProcessDestroyQueue();
    routines_.clear();
    scenes_.clear();
}

// ---- scenes -------------------------------------------------------------------------------------

World::SceneRecord* World::FindScene(int handle) {
    for (auto& s : scenes_)
        if (s->handle == handle) return s.get();
    return nullptr;
}

// Only adds the object to the scene's roots; one that is already a root must go through DetachRoot
// first or it would be listed twice.
void World::MoveRoot(GameObject& g, int toScene) {
    SceneRecord* rec = FindScene(toScene);
    if (!rec) {
        // No scene yet (objects made before the first load): an untitled one holds them.
        auto r = std::make_unique<SceneRecord>();
        r->handle = nextSceneHandle_++;
        r->name = "Untitled";
        r->buildIndex = -1;
        rec = r.get();
        scenes_.push_back(std::move(r));
        // Making the untitled scene active when there is none lets later roots find it instead of
        // each creating another.
        if (!activeScene) activeScene = rec->handle;
    }
    g.sceneHandle_ = rec->handle;
    rec->roots.push_back(&g);
}

void World::DetachRoot(GameObject& g) {
    if (SceneRecord* rec = FindScene(g.sceneHandle_)) {
        auto& roots = rec->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &g), roots.end());
    }
}

// Objects stay alive and no sceneUnloaded is raised. A missing scene, or the same one given twice,
// leaves everything as it was.
void World::Merge(int from, int to) {
    SceneRecord* src = FindScene(from);
    SceneRecord* dst = FindScene(to);
    if (!src || !dst || src == dst) return;
    for (GameObject* g : src->roots) {
        g->sceneHandle_ = dst->handle;
        dst->roots.push_back(g);
    }
    src->roots.clear();
    if (activeScene == from) activeScene = to;
    std::erase_if(scenes_, [from](const std::unique_ptr<SceneRecord>& s) { return s->handle == from; });
}

AsyncOp World::QueueLoad(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    sceneQueue_.push_back({op, buildIndex, mode, 0, Time::frameCount(), false});
    return op;
}

AsyncOp World::QueueUnload(int handle) {
    auto op = std::make_shared<AsyncOperation>();
    sceneQueue_.push_back({op, -1, LoadSceneMode::Additive, handle, Time::frameCount(), true});
    return op;
}

void World::ProcessSceneQueue() {
    long frame = Time::frameCount();
    while (!sceneQueue_.empty()) {
        PendingOp& p = sceneQueue_.front();
        // An operation queued in frame 10 runs in frame 11 at the earliest. This also stops a
        // sceneLoaded handler that queues another load from looping within one frame.
        if (p.frame >= frame) break;
        if (p.isUnload) {
            // Copied because the erase invalidates p and the handlers below may queue further
            // operations.
            PendingOp cur = p;
            sceneQueue_.erase(sceneQueue_.begin());
            if (SceneRecord* rec = FindScene(cur.unloadHandle)) {
                for (GameObject* g : rec->roots) MarkDestroy(*g);
                ProcessDestroyQueue();
                std::erase_if(scenes_, [&](const std::unique_ptr<SceneRecord>& s) { return s->handle == cur.unloadHandle; });
                if (activeScene == cur.unloadHandle) {
                    // The first remaining scene other than the keep-alive one takes over; with
                    // none left, 0 means no active scene.
                    activeScene = 0;
                    for (auto& s : scenes_)
                        if (s->handle != keepAliveScene) { activeScene = s->handle; break; }
                }
                SceneManager::sceneUnloaded.Raise(Scene(cur.unloadHandle));
            }
            cur.op->progress_ = 1;
            cur.op->done_ = true;
            continue;
        }
        p.op->progress_ = 0.9f;
        // A load held back here also holds everything queued behind it, unloads included, until
        // activation is allowed.
        if (!p.op->allowSceneActivation) break;
        PendingOp cur = p;
        sceneQueue_.erase(sceneQueue_.begin());
        int handle = BuildScene(cur.buildIndex, cur.mode == LoadSceneMode::Single);
        cur.op->scene_ = Scene(handle);
        cur.op->progress_ = 1;
        cur.op->done_ = true;
        SceneManager::sceneLoaded.Raise(Scene(handle), cur.mode);
    }
}

int World::BuildScene(int buildIndex, bool single) {
    if (single) {
        // Handles are noted first, since destroy handlers may change scenes_. The records are
        // erased after the objects are freed, so those handlers can still look up their scene.
        std::vector<int> old;
        for (auto& s : scenes_)
            if (s->handle != keepAliveScene) {
                old.push_back(s->handle);
                for (GameObject* g : s->roots) MarkDestroy(*g);
            }
        ProcessDestroyQueue();
        for (int h : old) {
            std::erase_if(scenes_, [h](const std::unique_ptr<SceneRecord>& s) { return s->handle == h; });
            SceneManager::sceneUnloaded.Raise(Scene(h));
        }
    }
    auto rec = std::make_unique<SceneRecord>();
    rec->handle = nextSceneHandle_++;
    rec->name = SceneManager::NameOfBuildIndex(buildIndex);
    rec->buildIndex = buildIndex;
    int handle = rec->handle;
    // The record is added, and made active where due, before the builder runs, so the builder can
    // already use its scene handle.
    scenes_.push_back(std::move(rec));
    if (single || !activeScene || activeScene == keepAliveScene) activeScene = handle;

    // What the old screen saved is on the disk before the new one reads it.
    files::Flush();
    BeginConstruction();
    int savedBuilding = buildingScene;
    buildingScene = handle;
    if (const SceneManager::Builder* b = BuilderOf(buildIndex)) {
        try {
            (*b)(Scene(handle));
        } catch (const std::exception& e) {
            Log::Error("Scene '" + SceneManager::NameOfBuildIndex(buildIndex) + "' failed to build: " + e.what());
        }
    }
    buildingScene = savedBuilding;
    EndConstruction();
    // Art only the old screen showed would otherwise stay rasterised for the rest of the session.
    if (single) {
        Sprites::DropUnused();
        ReleaseMaskScratch();
    }
    // Combined with the earlier value so that an additive load later in the same frame does not
    // erase the note of a replacement.
    sceneReplaced_ = sceneReplaced_ || single;
    return handle;
}

}  // namespace engine
