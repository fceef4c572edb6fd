#pragma once
// Sounds for a skeletal animation's named events: each entry pairs an event name with the effect
// it plays.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"

namespace engine {
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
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

    void Start() override;
    /// One named event of the skeleton on this object: plays the first matching entry's sound.
    ManagerSoundSource* HandleEvent(const std::string& eventName);
};
