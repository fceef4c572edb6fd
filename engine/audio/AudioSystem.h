#pragma once
// Joins audio to the frame loop: at the end of every frame the silent device moves on by the frame's
// real duration, so that headless runs hear the same timeline as a real device.
#include "engine/audio/Audio.h"
#include "engine/object/World.h"
#include "engine/time/Time.h"

namespace engine {

class AudioSystem final : public EngineSystem {
public:
    void OnFrameEnd() override { Audio::Update(Time::unscaledDeltaTime()); }
};

}  // namespace engine
