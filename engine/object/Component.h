#pragma once
// Components hang on a GameObject. The engine calls their moments: Awake when the object first becomes
// active, OnEnable/OnDisable, Start before the first Update, Update and LateUpdate every frame (for
// components that want them, behaviours do), OnDestroy when freed.
#include "engine/object/Object.h"

namespace engine {

class GameObject;
class Transform;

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

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* go_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;          // OnEnable delivered and OnDisable not yet
    bool startQueued_ = false;
};

}  // namespace engine
