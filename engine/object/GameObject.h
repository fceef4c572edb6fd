#pragma once
// A named thing in a scene: a transform, a tag, a layer, an active flag and its components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"

namespace engine {

class GameObject : public Object {
public:
    /// Creates an active object under parent (or as a root of the scene being built, else the active
    /// scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() const { return *transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);
    bool CompareTag(std::string_view t) const { return tag == t; }
    /// The scene the object's root belongs to.
    Scene scene() const;

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        if constexpr (HasKind<T>) {
            if (!(kinds_ & T::kKind)) return nullptr;
            if constexpr (std::is_same_v<T, typename T::KindBase> && T::kKind == kind::kRectTransform)
                return static_cast<T*>(rect_);
        }
        for (auto& c : components_)
            if (auto* t = Cast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        if constexpr (HasKind<T>)
            if (!(kinds_ & T::kKind)) return out;
        for (auto& c : components_)
            if (auto* t = Cast<T>(c.get())) out.push_back(t);
        return out;
    }
    /// The union of the components' kinds (see Component.h).
    uint8_t kinds() const { return kinds_; }
    /// Depth first, this object included.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* ch : transform_->children())
            if (auto* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->transform_->parent() ? &g->transform_->parent()->gameObject() : nullptr)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first object with this name that is active in the hierarchy, in any loaded scene.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> c);
    /// After a component left: the kinds and the rectangle anew.
    void RecountKinds();
    template <class T>
    static constexpr bool HasKind = requires { T::kKind; typename T::KindBase; };
    // A component of T's kind is a T when T is the kind's own class; a subclass still needs the cast.
    template <class T>
    static T* Cast(Component* c) {
        if constexpr (HasKind<T>) {
            if (!(c->kinds() & T::kKind)) return nullptr;
            if constexpr (std::is_same_v<T, typename T::KindBase>) return static_cast<T*>(c);
        }
        return dynamic_cast<T*>(c);
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = Cast<T>(c.get())) out.push_back(t);
        for (Transform* ch : transform_->children()) ch->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    std::vector<std::unique_ptr<Component>> components_;
    Component* rect_ = nullptr;  // the first RectTransform, looked up by every UI walk
    uint8_t kinds_ = 0;
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    int sceneHandle_ = 0;  // meaningful for roots
    size_t slot_ = 0;      // index in the world's object list
};

template <class T>
T* Component::GetComponent() const { return go_->GetComponent<T>(); }

/// Marks an object (and its children) for destruction; it is freed at the end of the frame.
void Destroy(GameObject* obj);
void Destroy(Component* component);
/// Destroys after a delay in scaled seconds.
void Destroy(GameObject* obj, float delaySeconds);
/// Keeps a root object alive across single scene loads.
void DontDestroyOnLoad(GameObject* obj);

}  // namespace engine
