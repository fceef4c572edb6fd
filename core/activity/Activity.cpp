/*
 * Keeps the activity definitions in one sorted list and copies a chosen one into a scene's
 * controller. Register fills the list and sorts it again after an addition, the two finders scan
 * it from the front, and Apply by name goes through Find to the other Apply. Register and Clear
 * change the shared vector, so a pointer from a finder must not be kept across either.
 */
#include "core/activity/Activity.h"

#include <algorithm>

#include "core/level/Level.h"
#include "core/main/Services.h"
#include "engine/io/Log.h"

namespace activity {
namespace {
// Built on the first call, so it is ready whichever function is used first.
std::vector<Definition>& Table() {
    static std::vector<Definition> table;
    return table;
}
}  // namespace

void Register(Definition definition) {
    auto& table = Table();
    // Find keeps scene names unique here: the first definition stays.
    if (definition.scene.empty() || Find(definition.scene)) {
        engine::Log::Error("Activity <" + definition.scene + "> is registered twice or has no scene name.");
        return;
    }
    table.push_back(std::move(definition));
    // Hub order: by world, then the position on its page; ties keep registration order.
    std::stable_sort(table.begin(), table.end(), [](const Definition& a, const Definition& b) {
        if (a.world != b.world) return int(a.world) < int(b.world);
        return a.order < b.order;
    });
}

const std::vector<Definition>& All() { return Table(); }

const Definition* Find(const std::string& scene) {
    for (const auto& d : Table())
        if (d.scene == scene) return &d;
    return nullptr;
}

const Definition* FindByGameName(const std::string& gameName) {
    for (const auto& d : Table())
        if (d.gameName == gameName) return &d;
    return nullptr;
}

void Clear() { Table().clear(); }

void Apply(const Definition& definition, Level& level) {
    level.gameName = definition.gameName;
    level.gameID = definition.gameID;
    // An empty name leaves the clip the controller already has.
    if (!definition.music.empty()) level.backgroundSound = services::LoadClip(definition.music);
    // The sound manager swaps an English narration for the profile language's when it plays it.
    if (!definition.instruction.empty())
        level.instructionSound = services::LoadClip("Narrations/en/" + definition.instruction);
}

void Apply(const std::string& scene, Level& level) {
    if (const Definition* d = Find(scene)) Apply(*d, level);
    else engine::Log::Error("Activity <" + scene + "> is not in the table.");
}

}  // namespace activity
