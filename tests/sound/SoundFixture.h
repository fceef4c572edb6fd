#pragma once
// A fresh engine world with the silent audio device moving on each frame, and a sound manager
// started with the standard player template. The profile's language names no narration folder
// unless a test asks for one, so that tests which do not speak skip decoding a whole language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "harness/RecordingServices.h"
#include "core/profile/ManagerUser.h"
#include "core/sound/ManagerSound.h"
#include "core/sound/ManagerSoundSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

class SoundWorld : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::InstallRecorder();
        engine::Log::SetEcho(false);
        engine::Log::ClearCaptured();
        std::string tmpl = (std::filesystem::temp_directory_path() / "moonpuffs-sound-XXXXXX").string();
        dataDir = mkdtemp(tmpl.data());
        engine::paths::SetPersistentDataPath(dataDir);
        engine::Prefs::Reload();
        ManagerUser::Reset();
        ManagerUser::UserInfo.Language = "none";
        world = std::make_unique<engine::World>();
        world->AddSystem(std::make_unique<engine::AudioSystem>());
        ManagerSound::Init(ManagerSoundSource::Template(), 1, 1, 1, 1);
        engine::Log::ClearCaptured();
    }
    void TearDown() override {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    /// Frames at 60 per second.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(1.f / 60.f);
    }
    /// Frames covering this many seconds (rounded up), plus one for the stop to be freed.
    void StepSeconds(float seconds) { Step(int(seconds * 60 + 0.999f) + 1); }

    /// A silent clip of this length.
    static engine::AudioClipPtr Clip(const std::string& name, float seconds = 0.5f) {
        return engine::AudioClip::FromSamples(name, 1, 8000, std::vector<float>(size_t(seconds * 8000), 0.f));
    }
    static std::vector<ManagerSoundSource*> Channel(int ch) { return ManagerSound::ChannelPlayers(ch); }
    static bool Sounding(ManagerSoundSource* p) { return p && p->source && p->source->isPlaying(); }

    std::string dataDir;
    std::unique_ptr<engine::World> world;
};
