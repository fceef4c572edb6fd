#pragma once
// The game booted headless into "Feeding", with helpers to reach the plates, the pet and the
// refrigerator the way a finger does.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/profile/ManagerUser.h"
#include "core/profile/NrbfReader.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "harness/GameHarness.h"
#include "harness/RecordingServices.h"
#include "petcare/cabinet/CabinetController.h"
#include "petcare/feeding/Controller.h"

class FeedingRoom : public ::testing::Test {
protected:
    void Boot() {
        testing_support::HarnessOptions o;
        o.scene = "Feeding";
        game = std::make_unique<testing_support::GameHarness>(o);
        game->Step(4);
        ASSERT_TRUE(game->StepUntil([] { return list() && !list()->consumables.empty(); }, 60));
        game->Step(40);
        engine::Log::ClearCaptured();
    }

    static ConsumableFood::Controller* room() { return ConsumableFood::OpenRefrigerator::cc.get(); }
    static ConsumableFood::ConsumableList* list() { return room() ? room()->list.get() : nullptr; }
    static Cabinet::CabinetController* fridge() { return Cabinet::CabinetController::cc.get(); }
    static std::vector<int32_t>& Counts() { return ManagerUser::UserInfo.foodConsumables; }

    /// Sets the food counts (the rest 0) and lays the shelf out again, as the refrigerator's close does.
    void Stock(const std::vector<std::pair<int, int>>& counts) {
        std::fill(Counts().begin(), Counts().end(), 0);
        for (auto [id, n] : counts) Counts()[size_t(id)] = n;
        list()->ClearList();
        list()->SetConsumables(true);
        game->Step(40);
    }

    static engine::Vec2 Ref(engine::Vec3 world) {
        engine::Camera* cam = engine::Camera::main();
        if (!cam) return {world.x * 100.f + 667.f, 375.f - world.y * 100.f};
        engine::Vec3 s = cam->WorldToScreenPoint(world);
        return engine::ScreenToReference({s.x, s.y});
    }
    static engine::Vec2 Mouth() { return Ref(room()->mouthPosition->position()); }

    static ::Consumable::Consumable* Plate(int id) {
        for (auto& r : list()->consumables)
            if (auto* c = r.get(); c && c->id == id && c->canPick) return c;
        return nullptr;
    }

    /// Press on a plate, carry it to `to`, let go there, and let the meal play for a moment.
    void DropAt(::Consumable::Consumable* plate, engine::Vec2 to) {
        ASSERT_NE(plate, nullptr);
        game->app().QueuePath({Ref(plate->transform().position()), to, to}, 12);
        game->Step(40);
    }

    static std::vector<int32_t> Saved() {
        auto bytes = engine::files::ReadBytes(ManagerUser::SaveFilePath());
        if (!bytes) return {};
        auto user = NrbfReader::ReadUser(*bytes);
        return user ? user->foodConsumables : std::vector<int32_t>{};
    }

    static int Live(const std::string& name) {
        int n = 0;
        for (auto& o : engine::World::Get().objects())
            if (o->name == name && !o->IsMarkedForDestroy()) ++n;
        return n;
    }

    /// Whether the clip was played as an effect since the last ClearCalls.
    static bool Played(const engine::AudioClipPtr& clip) {
        if (!clip) return false;
        for (auto& c : testing_support::Calls())
            if (c.fn == testing_support::Fn::PlayEffect && c.object == clip.get()) return true;
        return false;
    }

    std::unique_ptr<testing_support::GameHarness> game;
};
