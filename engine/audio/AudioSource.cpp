#include "engine/audio/AudioSource.h"

#include "engine/object/GameObject.h"

namespace engine {

void AudioSource::Play() {
    // An inactive object makes no sound, as it shows nothing.
    if (!isActiveAndEnabled()) return;
    player_.SetSourceName(gameObject().name);
    player_.Play();
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

}  // namespace engine
