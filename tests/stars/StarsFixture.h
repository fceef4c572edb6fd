#pragma once
// A fresh engine world per test with the real root and its star counter, the profile in a folder of
// the test's own, the log captured quietly and the service calls recorded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "harness/RecordingServices.h"
#include "core/CoreFixture.h"
#include "core/level/Level.h"
#include "core/main/Main.h"
#include "game/MainSetup.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "core/profile/NrbfReader.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Text.h"
#include "rewards/jackpot/CollectJackpot.h"

class StarsWorld : public CoreWorld {
protected:
    /// The root as the first scene builds it, with the star counter and the flying stars; the
    /// balance set (and saved) to `stars`, and the recorded calls cleared.
    Main* MakeRoot(int stars = 500) {
        world->BeginConstruction();
        Main* m = MainSetup::Create();
        world->EndConstruction();
        m->UserInfo->starsAmount = stars;
        ManagerUser::DataSave();
        services::SetLabelText(m->starsText.get(), std::to_string(stars));
        testing_support::ClearCalls();
        return m;
    }

    void StepSeconds(float s) { Step(int(s * 60.f + 0.5f)); }

    /// The balance in the save file on disk.
    static int SavedStars() {
        auto bytes = engine::files::ReadBytes(ManagerUser::SaveFilePath());
        if (!bytes) return -1;
        auto user = NrbfReader::ReadUser(*bytes);
        return user ? user->starsAmount : -1;
    }
    static std::string CounterText(Main* m) { return m->starsText->GetComponent<engine::Text>()->text; }
    static int Saves() { return testing_support::CountCalls(testing_support::Fn::DataSave); }
    /// Wrong-answer reactions (each flashes the screen once).
    static int Refusals() { return testing_support::CountCalls(testing_support::Fn::FadeTo); }
};
