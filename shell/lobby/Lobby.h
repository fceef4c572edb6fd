#pragma once
// The title screen: one big play button to the hub, and the language button for grown-ups.
#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"

namespace engine {
class GameObject;
}

class Lobby : public engine::Behaviour {
public:
    engine::AudioClipPtr BackgroundClip;
    engine::AudioClipPtr LocutionClip;

    void Start() override;
    void Update() override;
    /// Gives the star counter back to whatever screen comes next.
    void OnDestroy() override;

    /// The play button: a burst of stars and on to the hub behind the curtain.
    void PlayCallback();
    /// The language button: the language screen over the lobby.
    void LanguageCallback();
};
