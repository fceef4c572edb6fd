/*
 * Turns a skeleton's named animation events into effects: the names are copied from the entries at
 * start, and each event is looked up in that copy to pick the entry at the same index.
 */
#include "core/sound/SkeletalEventSound.h"

#include <algorithm>

#include "core/sound/ManagerSound.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/object/GameObject.h"

void SkeletalEventSound::Start() {
    names.clear();
    for (const auto& e : events) names.push_back(e.eventName);

    // Starting again lets go of the previous figure first, so the early return below leaves
    // nothing subscribed.
    Unsubscribe();
    if (!skeleton) skeleton = gameObject().GetComponent<engine::SkeletonGraphic>();
    if (auto* g = skeleton.get()) {
        figure_ = g;
        state_ = &g->state();
    } else if (auto* a = gameObject().GetComponent<engine::SkeletonAnimation>()) {
        figure_ = a;
        state_ = &a->state();
    } else {
        return;
    }
    events_ = state_->onEvent.Subscribe([this](const std::string& name, engine::TrackEntry&) { HandleEvent(name); });
}

void SkeletalEventSound::OnDestroy() { Unsubscribe(); }

void SkeletalEventSound::Unsubscribe() {
    events_.Reset();
    state_ = nullptr;
    figure_.reset();
}

ManagerSoundSource* SkeletalEventSound::HandleEvent(const std::string& eventName) {
    auto it = std::find(names.begin(), names.end(), eventName);
    if (it == names.end()) return nullptr;
    // With names step and jump, "jump" gives 1 and plays events[1]; an entry edited after start
    // changes the sound, not the name it answers to.
    const size_t index = size_t(it - names.begin());
    // The entries may have changed after start; an index past them plays nothing.
    if (index >= events.size()) return nullptr;
    return ManagerSound::PlayEffect(events[index].eventSound);
}
