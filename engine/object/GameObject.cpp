/*
 * Carries out what objects, components and behaviours are asked, mostly by passing it on to the
 * World, which keeps the object list, the scenes and the running of routines. What is worked out
 * here is activity and scene, by walking up the parents, and each object's summary of its
 * component kinds. Prefabs are built between BeginConstruction and EndConstruction, which must
 * stay paired. Destroy only marks its target, so the searches skip marked objects.
 */
#include "engine/object/GameObject.h"

#include "engine/io/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Prefab.h"
#include "engine/object/World.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) { return World::Get().NewObject(std::move(name), parent); }

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool on) { World::Get().SetActive(*this, on); }

Scene GameObject::scene() const {
    // A child's own sceneHandle_ is not kept meaningful, so the topmost parent answers for the
    // whole tree.
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return Scene(t->gameObject().sceneHandle_);
}

// Owner, kinds and rectangle are in place before the World hears of the component, so whatever it
// does in response can rely on them. Kinds join bit by bit: a graphic (4) added beside a rectangle
// (1) gives 5.
void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->go_ = this;
    kinds_ |= raw->kinds();
    if (!rect_ && (raw->kinds() & kind::kRectTransform)) rect_ = raw;
    components_.push_back(std::move(c));
    World::Get().OnComponentAttached(*raw);
}

// A bit cannot simply be cleared when a component leaves, as another may share it; rect_ must not
// keep pointing at one that is gone.
void GameObject::RecountKinds() {
    kinds_ = 0;
    rect_ = nullptr;
    for (auto& c : components_) {
        kinds_ |= c->kinds();
        if (!rect_ && (c->kinds() & kind::kRectTransform)) rect_ = c.get();
    }
}

GameObject* GameObject::Find(std::string_view name) {
    for (auto& o : World::Get().objects())
        if (o->name == name && !o->IsMarkedForDestroy() && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (auto& o : World::Get().objects())
        if (o->tag == tag && !o->IsMarkedForDestroy() && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto& o : World::Get().objects())
        if (o->tag == tag && !o->IsMarkedForDestroy() && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

Transform& Component::transform() const { return go_->transform(); }
void Component::SetEnabled(bool on) { World::Get().SetComponentEnabled(*this, on); }
bool Component::isActiveAndEnabled() const { return enabled_ && go_->activeInHierarchy(); }

void Destroy(GameObject* obj) {
    if (obj && World::Exists()) World::Get().MarkDestroy(*obj);
}
void Destroy(Component* component) {
    if (component && World::Exists()) World::Get().MarkDestroy(*component);
}
void Destroy(GameObject* obj, float delaySeconds) {
    if (!obj || !World::Exists()) return;
    if (delaySeconds <= 0) World::Get().MarkDestroy(*obj);
    else World::Get().DestroyAfter(*obj, delaySeconds);
}

void DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    if (obj->transform().parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects");
        return;
    }
    World& w = World::Get();
    // The handle -1 is not zero, so the first call makes this scene and later calls reuse it.
    if (!w.keepAliveScene) {
        auto rec = std::make_unique<World::SceneRecord>();
        rec->handle = -1;
        rec->name = "DontDestroyOnLoad";
        rec->buildIndex = -1;
        w.keepAliveScene = rec->handle;
        w.scenes().push_back(std::move(rec));
    }
    w.DetachRoot(*obj);
    w.MoveRoot(*obj, w.keepAliveScene);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab) {
        Log::Error("Instantiate: the template is empty");
        return nullptr;
    }
    World& w = World::Get();
    w.BeginConstruction();
    GameObject* g = nullptr;
    // A build that throws a standard exception leaves g null and still reaches EndConstruction.
    try {
        g = prefab.build(parent);
    } catch (const std::exception& e) {
        Log::Error(std::string("Instantiate: the template failed: ") + e.what());
    }
    // If ending the construction frees the object, this handle reads as null where g would dangle.
    Ref<GameObject> keep(g);
    w.EndConstruction();
    return keep.get();
}

GameObject* Instantiate(const Prefab& prefab, Vec3 position, Transform* parent) {
    World& w = World::Get();
    w.BeginConstruction();
    GameObject* g = nullptr;
    if (prefab) {
        try {
            g = prefab.build(parent);
        } catch (const std::exception& e) {
            Log::Error(std::string("Instantiate: the template failed: ") + e.what());
        }
    } else {
        Log::Error("Instantiate: the template is empty");
    }
    // Placed before the construction ends, so that code run by EndConstruction finds the object
    // already in position.
    if (g) g->transform().SetPosition(position);
    Ref<GameObject> keep(g);
    w.EndConstruction();
    return keep.get();
}

Behaviour::~Behaviour() {
    if (World::Exists()) World::Get().StopRoutinesOf(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) { return World::Get().StartRoutine(*this, std::move(routine)); }

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    auto s = handle.lock();
    if (!s || s->owner != this) return;
    // The local s keeps the state alive after the erase. With its owner cleared before Kill,
    // stopping the same handle again returns at the check above.
    std::erase(routines_, s);
    s->owner = nullptr;
    s->Kill();
}

void Behaviour::StopAllRoutines() { World::Get().StopRoutinesOf(*this); }

int Behaviour::runningRoutines() const {
    int n = 0;
    // Finished or stopped entries still in the list add 0: three entries with one finished give 2.
    for (auto& s : routines_) n += !s->finished && !s->stopped;
    return n;
}

}  // namespace engine
