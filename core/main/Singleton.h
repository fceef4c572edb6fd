#pragma once
// One live instance per concrete type. A later duplicate destroys its whole object before its hook
// runs, and Instance never creates one. The registry holds a weak handle, so an instance that has
// been freed reads as absent and a new one may take its place.
#include <mutex>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"

/// The quitting flag shared by every singleton type: once the application starts to quit, no
/// singleton is handed out or set up any more.
class SingletonState {
public:
    static bool Quitting() { return quitting_ || engine::Application::isQuitting(); }
    /// Called when the application starts to quit (the engine's quitting event also sets it).
    static void OnApplicationQuit() { quitting_ = true; }
    /// Tests start each run afresh.
    static void ResetForTests() { quitting_ = false; }

private:
    static inline bool quitting_ = false;
};

template <class T>
class Singleton : public engine::Behaviour {
public:
    /// The live instance of T, or nothing (always nothing once the application is quitting).
    static T* Instance() {
        if (Quitting()) return nullptr;
        std::lock_guard guard(Lock);
        return _instance.get();
    }

protected:
    static bool Quitting() { return SingletonState::Quitting(); }

    /// The creation hook of the concrete singleton; runs once, for the instance that registered.
    virtual void OnAwakeCallback() = 0;

    void Awake() override {
        if (Quitting()) return;
        {
            std::lock_guard guard(Lock);
            if (_instance.alive() && _instance.get() != this) {
                engine::Destroy(&gameObject());
                return;
            }
            _instance = engine::Ref<T>(static_cast<T*>(this));
            if (!transform().parent()) engine::DontDestroyOnLoad(&gameObject());
        }
        OnAwakeCallback();
    }

    void OnDestroy() override {
        std::lock_guard guard(Lock);
        if (_instance.get() == this) _instance.reset();
    }

private:
    static inline std::mutex Lock;
    static inline engine::Ref<T> _instance;
};
