/*
 * Turns its object by angle once accumulated_ exceeds time, at most one step per frame, keeping
 * the remainder.
 */
#include "shell/hub/LoadingGif.h"

#include "engine/object/Transform.h"
#include "engine/time/Time.h"

void LoadingGif::Update() {
    if (time > 0 && accumulated_ > time) {
        accumulated_ -= time;
        transform().SetLocalRotation(transform().localRotation() - angle);
    }
    accumulated_ += engine::Time::deltaTime();
}
