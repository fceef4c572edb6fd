#pragma once
// A scene handle: a small value that names a loaded (or once loaded) scene. It never dangles; asking
// a handle of an unloaded scene gives empty answers.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}
    int handle() const { return handle_; }
    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    int buildIndex() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;
    bool operator==(const Scene&) const = default;

private:
    int handle_ = 0;
};

}  // namespace engine
