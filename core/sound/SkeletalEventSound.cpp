#include "core/sound/SkeletalEventSound.h"

#include <algorithm>

#include "core/sound/ManagerSound.h"

void SkeletalEventSound::Start() {
    names.clear();
    for (const auto& e : events) names.push_back(e.eventName);
}

ManagerSoundSource* SkeletalEventSound::HandleEvent(const std::string& eventName) {
    auto it = std::find(names.begin(), names.end(), eventName);
    if (it == names.end()) return nullptr;
    const size_t index = size_t(it - names.begin());
    // The entries may have changed after start; an index past them plays nothing.
    if (index >= events.size()) return nullptr;
    return ManagerSound::PlayEffect(events[index].eventSound);
}
