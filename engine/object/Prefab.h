#pragma once
// Templates. A prefab is a builder function that creates an object (with its children and
// components) under a parent; Instantiate runs it and then wakes what it built, so that every
// component's Awake sees the whole finished object.
#include <functional>

#include "engine/object/GameObject.h"

namespace engine {

struct Prefab {
    std::function<GameObject*(Transform* parent)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds a copy of the template under parent; nullptr (with a logged error) for an empty prefab.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vec3 position, Transform* parent = nullptr);

template <class T>
T* Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
    GameObject* g = Instantiate(prefab, parent);
    return g ? g->GetComponent<T>() : nullptr;
}

}  // namespace engine
