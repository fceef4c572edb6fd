#pragma once
// Components hang on a GameObject. The engine calls their moments: Awake when the object first becomes
// active, OnEnable/OnDisable, Start before the first Update, Update and LateUpdate every frame (for
// components that want them, behaviours do), OnDestroy when freed.
#include "engine/object/Object.h"

#include <cstdint>

namespace engine {

class GameObject;
class Transform;

/// The kinds of component the engine looks for on every object of a UI tree every frame. An object
/// keeps the union of its components' kinds, so that looking for one it lacks costs a bit test and a
/// cast is made only on a component of that kind. A class of a kind declares `kKind` and `KindBase`
/// (itself); its subclasses inherit both.
namespace kind {
constexpr uint8_t kRectTransform = 1, kCanvas = 2, kGraphic = 4, kMask = 8, kLayoutGroup = 16;
}

class Component : public Object {
public:
    GameObject& gameObject() const { return *go_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    /// Components that run every frame say so; plain data components stay out of the frame loop.
    virtual bool WantsUpdate() const { return false; }

    uint8_t kinds() const { return kinds_; }

protected:
    Component() = default;
    /// Called by the constructor of a class of a kind, before the component is attached.
    void AddKind(uint8_t k) { kinds_ |= k; }

private:
    friend class GameObject;
    friend class World;
    GameObject* go_ = nullptr;
    uint8_t kinds_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;          // OnEnable delivered and OnDisable not yet
    bool startQueued_ = false;
};

}  // namespace engine
