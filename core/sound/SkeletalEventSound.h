#pragma once
// Sounds for a skeletal animation's named events: each entry pairs an event name with the effect
// it plays. On start it listens to the skeleton on its object (the UI figure, or else the world one).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"

namespace engine {
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
class AnimationState;
class SkeletonGraphic;
}  // namespace engine
class ManagerSoundSource;

struct EventNameSound {
    std::string eventName;
    engine::AudioClipPtr eventSound;
};

class SkeletalEventSound : public engine::Behaviour {
public:
    std::vector<EventNameSound> events;
    /// The event names, built on start.
    std::vector<std::string> names;
    /// The UI figure whose events it plays; found on its object at start when unset. Without one it
    /// listens to a world figure (SkeletonAnimation) on the object instead.
    engine::Ref<engine::SkeletonGraphic> skeleton;

    void Start() override;
    void OnDestroy() override;
    /// One named event of the skeleton: plays the first matching entry's sound.
    ManagerSoundSource* HandleEvent(const std::string& eventName);

private:
    void Unsubscribe();

    // The state lives as long as the figure component, so it is only touched while that is alive.
    engine::Ref<engine::Component> figure_;
    engine::AnimationState* state_ = nullptr;
    engine::Subscription events_;
};
