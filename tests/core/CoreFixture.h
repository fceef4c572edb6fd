#pragma once
// A fresh engine world per test, with the log captured quietly and the service calls recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "harness/RecordingServices.h"
#include "core/level/Level.h"
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "engine/input/Input.h"
#include "core/profile/ManagerUser.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"

#include <cstdlib>
#include <filesystem>
#include "engine/object/World.h"

#if __has_include("engine/audio/AudioClip.h")
#include "engine/audio/AudioClip.h"
inline engine::AudioClipPtr TestClip(const std::string& name) {
    return engine::AudioClip::FromSamples(name, 1, 8000, std::vector<float>(8, 0.f));
}
#else
// Until the audio clips exist: distinct non-null handles the recording services only compare.
inline engine::AudioClipPtr TestClip(const std::string&) {
    static char tags[64];
    static int next = 0;
    return engine::AudioClipPtr(std::shared_ptr<void>(), reinterpret_cast<const engine::AudioClip*>(&tags[next++ % 64]));
}
#endif

class CoreWorld : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::InstallRecorder();
        engine::Log::SetEcho(false);
        engine::Log::ClearCaptured();
        testing_support::ClearCalls();
        SingletonState::ResetForTests();
        for (auto* e : {&Level::OnStart, &Level::OnEnd, &Level::OnNext, &Level::OnRestart, &Level::OnScore,
                        &Level::OnCongrats, &Level::OnAnswerGood, &Level::OnAnswerWrong})
            e->Clear();
        // The root loads and saves the real profile: keep it in a folder of the test's own.
        std::string tmpl = (std::filesystem::temp_directory_path() / "moonpuffs-core-XXXXXX").string();
        dataDir = mkdtemp(tmpl.data());
        engine::paths::SetPersistentDataPath(dataDir);
        engine::Prefs::Reload();
        ManagerUser::Reset();
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        world.reset();
        engine::Input::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    std::string dataDir;

    /// Frames at 60 per second.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(1.f / 60.f);
    }
    void Press(engine::Key key) {
        engine::Input::FeedKey(key, true);
        Step();
        engine::Input::FeedKey(key, false);
        Step();
    }

    /// A root object with Main on it, its references set before it wakes, as the first scene's
    /// builder does.
    Main* MakeMain() {
        world->BeginConstruction();
        auto* go = engine::GameObject::Create("Main");
        auto* m = go->AddComponent<Main>();
        m->goodAnswer = TestClip("goodAnswer");
        m->scorePointsSound = TestClip("scorePoints");
        m->clickButtonMenu = TestClip("click");
        m->wrongAnswer = {TestClip("wrong0"), TestClip("wrong1")};
        m->laughs = {TestClip("laugh")};
        world->EndConstruction();
        return m;
    }

    /// The names of the recorded calls, each with its text when it has one.
    static std::vector<std::string> CallNames(size_t from = 0) {
        std::vector<std::string> out;
        const auto& calls = testing_support::Calls();
        for (size_t i = from; i < calls.size(); ++i)
            out.push_back(std::string(testing_support::FnName(calls[i].fn)) + (calls[i].text.empty() ? "" : " " + calls[i].text));
        return out;
    }

    std::unique_ptr<engine::World> world;
};
