/*
 * Gives each hub test a clean start by resetting the static state before and after it. A test
 * calls Boot for any scene, or BootHub to open the menu and get its controller, then drives the
 * game through the harness.
 */
#pragma once
// The game booted headless, with the navigation state that outlives scenes put back to a first run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/localisation/Lenguage.h"
#include "core/profile/ManagerUser.h"
#include "core/scenes/ManagerScenes.h"
#include "core/scenes/Transition.h"
#include "core/main/Services.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "harness/GameHarness.h"
#include "shell/hub/MenuControler.h"

class HubTest : public ::testing::Test {
protected:
    void SetUp() override { ResetStatics(); }
    void TearDown() override {
        // The game is destroyed before the reset, so nothing it does while closing can alter the
        // fresh values.
        game.reset();
        ResetStatics();
    }
    static void ResetStatics() {
        MenuControler::moonpuffWorld = MoonpuffWorld::Wild;
        MenuControler::canMove = true;
        Menu::Lenguage::lenguageOpened = false;
        Transition::Reset();
        ManagerScenes::Reset();
        ManagerUser::Reset();
        testing_support::ClearCalls();
    }

    void Boot(const std::string& scene, const std::string& lang = "en", const std::string& dataDir = {}) {
        testing_support::HarnessOptions o;
        o.scene = scene;
        o.lang = lang;
        o.dataDir = dataDir;
        game = std::make_unique<testing_support::GameHarness>(o);
    }

    /// Boots straight into the hub, showing `world`, and waits until the hub has started.
    MenuControler* BootHub(MoonpuffWorld world = MoonpuffWorld::Wild, const std::string& dataDir = {}) {
        // Set before booting, so the hub finds this world when it starts.
        MenuControler::moonpuffWorld = world;
        Boot("Menu", "en", dataDir);
        // A failed expectation doesn't stop the test, so the result can still be null.
        EXPECT_TRUE(game->StepUntil([] { return Hub() != nullptr; }, 30));
        game->Step(2);
        return Hub();
    }

    // Null until an object called Strip exists and carries the controller, which lets BootHub poll
    // it.
    static MenuControler* Hub() {
        auto* strip = engine::GameObject::Find("Strip");
        return strip ? strip->GetComponent<MenuControler>() : nullptr;
    }
    static float X(MenuControler* hub) { return hub->transform().localPosition().x; }

    std::unique_ptr<testing_support::GameHarness> game;
};
