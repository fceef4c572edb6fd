#pragma once
// The engine's audio system: one mixer and the device it plays on. The frame loop calls Update with
// each frame's real duration, which moves the silent device on. Every start goes through Play, which
// keeps a record of what played (clip, source, when) for tests and the debug log.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

struct PlayedSound {
    std::string clip;
    std::string source;
    double time;  // game time (Time::time) at the start
    long frame;
};

class Audio {
public:
    /// Opens the sound device, or the silent one when headless or when no device opens. Headless
    /// makes no SDL audio call at all.
    static void Init(bool headless);
    static void Shutdown();
    /// The mixer; without Init a silent set-up is made on first use (tests, tools).
    static AudioMixer& mixer();
    static AudioDevice& device();
    static bool silent();
    /// Frame loop hook: the frame lasted `realSeconds`.
    static void Update(double realSeconds);

    /// Starts a voice and records it under `source` (the playing object's name).
    static VoiceHandle Play(AudioClipPtr clip, const VoiceParams& params, std::string_view source);

    /// What started since the last ClearPlayed (the most recent few thousand).
    static const std::vector<PlayedSound>& Played();
    static void ClearPlayed();
};

}  // namespace engine
