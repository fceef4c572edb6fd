#pragma once
// A bare engine world, a profile in memory and small stand-ins for the UI label and image.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "harness/RecordingServices.h"
#include "core/localisation/Targets.h"
#include "core/profile/ManagerUser.h"
#include "core/main/Services.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/object/World.h"

struct FakeLabel : engine::Component, localisation::TextTarget {
    std::string text = "scene text";
    void SetLabelText(const std::string& t) override { text = t; }
};

struct FakeImage : engine::Component, localisation::SpriteTarget {
    engine::SpritePtr sprite;
    void SetLabelSprite(const engine::SpritePtr& s) override { sprite = s; }
};

class LocalisationWorld : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::InstallRecorder();
        engine::Log::SetEcho(false);
        engine::Log::ClearCaptured();
        testing_support::ClearCalls();
        // A language change saves the profile: keep it in a folder of the test's own.
        std::string tmpl = (std::filesystem::temp_directory_path() / "moonpuffs-i18n-XXXXXX").string();
        dataDir = mkdtemp(tmpl.data());
        engine::paths::SetPersistentDataPath(dataDir);
        ManagerUser::Reset();
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        world.reset();
        ManagerUser::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    std::string dataDir;
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(1.f / 60.f);
    }
    void Profile(bool ready, const std::string& language) {
        ManagerUser::READY = ready;
        ManagerUser::UserInfo.Language = language;
    }

    /// An object with a fake target and the component C holding entries, built as a scene builder does.
    template <class Target, class C, class Entries>
    std::pair<Target*, C*> Make(Entries entries) {
        world->BeginConstruction();
        auto* go = engine::GameObject::Create("Label");
        auto* target = go->AddComponent<Target>();
        auto* c = go->AddComponent<C>(std::move(entries));
        world->EndConstruction();
        return {target, c};
    }

    std::unique_ptr<engine::World> world;
};
