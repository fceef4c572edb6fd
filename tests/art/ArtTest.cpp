// The shipped art against what the code plays and draws: every rig has the animations and events
// the activities name in AnimationNames, and every SVG under data/art rasterises through the engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/art/AnimationNames.h"
#include "engine/io/Paths.h"
#include "engine/render/Svg.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using N = AnimationNames;

json LoadRig(const std::string& where) {
    std::ifstream in(fs::path(engine::paths::DataPath()) / "art" / where / "skeleton.json");
    EXPECT_TRUE(in.good()) << where;
    return json::parse(in, nullptr, /*allow_exceptions=*/false);
}

std::vector<std::string> CharacterMotions() {
    return {N::Idle, N::Happy, N::Ok, N::Wrong, N::NsIdle, N::NsOk, N::NsWrong, N::NsHappy, N::Eat};
}

std::vector<std::string> PetMotions() {
    auto all = CharacterMotions();
    for (const char* n : {N::Erupt, N::Drink, N::Wet}) all.push_back(n);
    for (int i = N::FirstWaterLook; i <= N::LastWaterLook; ++i) all.push_back(N::WaterPrefix + std::to_string(i));
    return all;
}

std::set<std::string> EventsOf(const json& rig, const std::string& animation) {
    std::set<std::string> out;
    for (const auto& e : rig["animations"][animation].value("events", json::array())) out.insert(e.value("name", ""));
    return out;
}

}  // namespace

TEST(Art, EveryFigureHasTheAnimationsTheCodePlays) {
    struct Case {
        std::string where;
        std::vector<std::string> needs;
    };
    const std::vector<Case> cases = {
        {"pets/sloth", PetMotions()},       {"pets/cat", PetMotions()},
        {"pets/unicorn", PetMotions()},     {"characters/puff", CharacterMotions()},
        {"characters/puppy", CharacterMotions()}, {"ui/egg", {N::EggOpen, N::Idle}},
    };
    for (const auto& c : cases) {
        const json rig = LoadRig(c.where);
        ASSERT_TRUE(rig.is_object() && rig.contains("animations")) << c.where << " does not load";
        for (const auto& name : c.needs) {
            ASSERT_TRUE(rig["animations"].contains(name)) << c.where << " lacks \"" << name << "\"";
            EXPECT_GT(rig["animations"][name].value("duration", 0.0), 0.0) << c.where << " " << name;
        }
    }
}

// The bath hangs its splashes and the drying puff on these events; a rig without them would leave the
// bath silent and dry with no error anywhere.
TEST(Art, PetsRaiseTheBathEventsAndTheQuietVariantsDoNot) {
    for (const char* pet : {"pets/sloth", "pets/cat", "pets/unicorn"}) {
        const json rig = LoadRig(pet);
        ASSERT_TRUE(rig.is_object()) << pet;
        EXPECT_TRUE(EventsOf(rig, N::Happy).count(N::EventSplashJump)) << pet;
        EXPECT_TRUE(EventsOf(rig, N::Ok).count(N::EventSplashWings)) << pet;
        EXPECT_TRUE(EventsOf(rig, N::Wet).count(N::EventDry)) << pet;
        EXPECT_TRUE(EventsOf(rig, N::NsHappy).empty()) << pet;
        EXPECT_TRUE(EventsOf(rig, N::NsOk).empty()) << pet;
    }
}

TEST(Art, EverySvgRasterisesThroughTheEngine) {
    int count = 0;
    // The data tree links each folder's art in: follow the links.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(engine::paths::DataPath()) / "art",
                                                              fs::directory_options::follow_directory_symlink)) {
        if (entry.path().extension() != ".svg") continue;
        ++count;
        const auto size = engine::svg::IntrinsicSize(entry.path().string());
        EXPECT_GT(size.x, 0.f) << entry.path();
        EXPECT_GT(size.y, 0.f) << entry.path();
        // Small, so that the whole set stays quick under the sanitizers.
        const auto r = engine::svg::RasterizeFile(entry.path().string(), 48, 0);
        EXPECT_TRUE(r.texture) << entry.path() << ": " << r.error;
    }
    EXPECT_GT(count, 100) << "the art folder looks empty";
}
