#pragma once
// The two logo panels the game opens on, each faded in from white and out again, then the lobby.
#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"

namespace engine {
class Image;
}

class Splash : public engine::Behaviour {
public:
    /// Full-screen white over the panels; its alpha does the fading.
    engine::Ref<engine::Image> foreground;
    engine::Ref<engine::GameObject> panel1, panel2;
    /// The jingle of the second panel.
    engine::AudioClipPtr logoClip;
    float fadeSeconds = 0.5f;
    float firstHold = 2.f;
    float secondHold = 4.f;

    void Start() override;
    /// Gives the star counter back to whatever screen comes next.
    void OnDestroy() override;

private:
    engine::Routine Run();
    engine::Routine HideOptions();
    engine::Routine FadeForeground(float fromAlpha, float toAlpha);
};
