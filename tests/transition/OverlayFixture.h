#pragma once
// A small game: a first scene with the root (which loads the drop-down and its flash), the overlay
// scenes, and two plain screens to travel between.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/main/Main.h"
#include "game/MainSetup.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "core/scenes/Fade.h"
#include "core/scenes/ManagerScenes.h"
#include "core/scenes/OverlayScenes.h"
#include "game/GameRegistry.h"
#include "core/scenes/OverlayUi.h"
#include "core/scenes/Transition.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "harness/GameHarness.h"
#include "shell/dropdown/Desplegable.h"

class OverlayGame : public ::testing::Test {
protected:
    std::unique_ptr<testing_support::GameHarness> h;

    void SetUp() override {
        engine::Log::SetEcho(false);
        testing_support::ClearCalls();
        SingletonState::ResetForTests();
        ManagerScenes::Reset();
        Transition::Reset();
        ManagerUser::Reset();
        Desplegable::ClickLanguage.Clear();
        Desplegable::ClickBack.Clear();
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::Register("Splash", [](engine::Scene) { MainSetup::Create(); });
        scenes::RegisterOverlayScenes();
        for (const char* n : {"Menu", "Maze"})
            engine::SceneManager::Register(n, [n](engine::Scene) { engine::GameObject::Create(std::string(n) + "Root"); });
        testing_support::HarnessOptions o;
        o.registerGame = false;
        h = std::make_unique<testing_support::GameHarness>(o);
        // The splash loads, then the drop-down it asked for.
        ASSERT_TRUE(h->StepUntil([] { return Desplegable::Instance() && Fade::Instance(); }, 10));
        h->Step();  // the drop-down's Start
    }

    Desplegable& D() { return *Desplegable::Instance(); }
    Fade& F() { return *Fade::Instance(); }

    /// Runs a transition to scene and steps until its curtain is gone.
    void Travel(const std::string& scene) {
        Transition::Load(scene, 0.33f);
        ASSERT_TRUE(h->StepUntil([] { return !Transition::IsRunning(); }, 300));
        h->Step();
    }

    /// Index of the first captured log line equal to text at or after from, or -1.
    static int LineIndex(const std::string& text, int from = 0) {
        const auto& lines = engine::Log::Captured();
        for (int i = from; i < int(lines.size()); ++i)
            if (lines[size_t(i)].text == text) return i;
        return -1;
    }
};
