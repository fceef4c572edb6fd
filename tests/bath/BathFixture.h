#pragma once
// The game booted headless into "Bath" (or "Lake"), with helpers to reach the shelf, the shower and
// the cabinet on screen the way a finger does.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/profile/ManagerUser.h"
#include "core/profile/NrbfReader.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "harness/GameHarness.h"
#include "petcare/bath/Controller.h"
#include "petcare/cabinet/CabinetController.h"
#include "petcare/consumables/Consumable.h"
#include "petcare/consumables/ConsumablesList.h"

class BathRoom : public ::testing::Test {
protected:
    void Boot(const std::string& scene = "Bath", int width = 0, int height = 0) {
        testing_support::HarnessOptions o;
        o.scene = scene;
        o.width = width;
        o.height = height;
        game = std::make_unique<testing_support::GameHarness>(o);
        game->Step(4);
        ASSERT_TRUE(game->StepUntil([] { return list() && !list()->consumables.empty(); }, 60));
        game->Step(40);
        engine::Log::ClearCaptured();
    }

    static Bath::Controller* room() { return Bath::OpenShop::cc.get(); }
    static Consumable::ConsumablesList* list() { return room() ? room()->list.get() : nullptr; }
    static Cabinet::CabinetController* cabinet() { return Cabinet::CabinetController::cc.get(); }

    static std::vector<int32_t>& Counts(bool bath) {
        return bath ? ManagerUser::UserInfo.bathConsumables : ManagerUser::UserInfo.lakeConsumables;
    }

    /// Sets the shelf's counts (the rest 0) and lays the shelf out again, as a cabinet's close does.
    void Stock(const std::vector<std::pair<int, int>>& counts) {
        auto& array = Counts(list()->isBath);
        std::fill(array.begin(), array.end(), 0);
        for (auto [id, n] : counts) array[size_t(id)] = n;
        ManagerUser::DataSave();  // the disk starts where memory does
        list()->ClearList();
        list()->SetConsumables(list()->isBath);
        game->Step(40);
    }

    static engine::Vec2 Ref(engine::Vec3 world) {
        engine::Camera* cam = engine::Camera::main();
        // Headless without a camera object: the default view, 100 pixels a unit round the middle.
        if (!cam) return {world.x * 100.f + 667.f, 375.f - world.y * 100.f};
        engine::Vec3 s = cam->WorldToScreenPoint(world);
        return engine::ScreenToReference({s.x, s.y});
    }
    static engine::Vec2 Pet() { return Ref(room()->bathAnim->transform().position() + engine::Vec3{0, 2.f, 0}); }

    /// The shelf object of an item, or null.
    static Consumable::Consumable* Item(int id) {
        for (auto& r : list()->consumables)
            if (auto* c = r.get(); c && c->id == id && c->canPick) return c;
        return nullptr;
    }

    /// Press on an item, carry it onto the pet and keep it there for `seconds`, then let go.
    void HoldOnPet(Consumable::Consumable* item, float seconds) {
        ASSERT_NE(item, nullptr);
        const engine::Vec2 from = Ref(item->transform().position()), pet = Pet();
        const int hold = int(seconds * 60.f);
        game->app().QueuePath({from, pet, pet, pet}, std::max(1, hold / 2));
        game->Step(hold + hold / 2 + 6);
    }

    static std::vector<int32_t> SavedCounts(bool bath = true) {
        auto bytes = engine::files::ReadBytes(ManagerUser::SaveFilePath());
        if (!bytes) return {};
        auto user = NrbfReader::ReadUser(*bytes);
        if (!user) return {};
        return bath ? user->bathConsumables : user->lakeConsumables;
    }

    static int Live(const std::string& name) {
        int n = 0;
        for (auto& o : engine::World::Get().objects())
            if (o->name == name && !o->IsMarkedForDestroy()) ++n;
        return n;
    }

    std::unique_ptr<testing_support::GameHarness> game;
};
