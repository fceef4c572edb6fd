/*
 * Builds the application root object and fills its sound fields from a table of field names and
 * resource names. Each row's name is looked up first among the single clips and then among the
 * pools, and the clips are loaded through the services. A name known to neither lookup is skipped
 * without a message, so a new row also needs its line in one of the two lookup functions.
 */
#include "core/main/MainSetup.h"

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/sound/ManagerSoundSource.h"
#include "engine/object/GameObject.h"

// Voice reactions play as effects, so they use the wordless voices rather than a language's lines.
const std::vector<MainSetup::ClipEntry>& MainSetup::Clips() {
    // Built on first use and kept for the whole run. A clip may serve several pools: voice_yeah_1
    // is in both welldone and yeah.
    static const std::vector<ClipEntry> clips{
        {"scorePointsSound", {"Sounds/score_points"}},
        {"goodAnswer", {"Sounds/good_answer"}},
        {"decorateSounds", {"Sounds/decorate_1", "Sounds/decorate_2", "Sounds/decorate_3"}},
        {"gameWin", {"Sounds/jingle_win"}},
        {"gameLost", {"Sounds/jingle_lose"}},
        {"wrongAnswer", {"Sounds/wrong_buzz"}},
        {"greetings", {"Sounds/voice_hello_1"}},
        {"interrogation", {"Sounds/voice_hmm_1"}},
        {"laughs", {"Sounds/voice_laugh_1", "Sounds/voice_laugh_2"}},
        {"welldone", {"Sounds/voice_yeah_1", "Sounds/voice_waw_1"}},
        {"waw", {"Sounds/voice_waw_1"}},
        {"yeah", {"Sounds/voice_yeah_1", "Sounds/voice_yeah_2"}},
        {"oh", {"Sounds/voice_oh_1", "Sounds/voice_oh_2"}},
        {"fear", {"Sounds/voice_fear_1"}},
        {"letsGo", {"Sounds/voice_yeah_2"}},
        {"clickButtonMenu", {"Sounds/click"}},
        {"starsUse", {"Sounds/stars_use"}},
        {"starsGrowing", {"Sounds/stars_growing"}},
    };
    return clips;
}

namespace {
// Returns the address of the member itself, so the caller can assign through it; null sends the
// caller on to the pools.
engine::AudioClipPtr* SingleField(Main& m, const std::string& f) {
    if (f == "scorePointsSound") return &m.scorePointsSound;
    if (f == "goodAnswer") return &m.goodAnswer;
    if (f == "clickButtonMenu") return &m.clickButtonMenu;
    if (f == "starsUse") return &m.starsUse;
    if (f == "starsGrowing") return &m.starsGrowing;
    return nullptr;
}

Main::ClipList* PoolField(Main& m, const std::string& f) {
    if (f == "decorateSounds") return &m.decorateSounds;
    if (f == "gameWin") return &m.gameWin;
    if (f == "gameLost") return &m.gameLost;
    if (f == "wrongAnswer") return &m.wrongAnswer;
    if (f == "greetings") return &m.greetings;
    if (f == "interrogation") return &m.interrogation;
    if (f == "laughs") return &m.laughs;
    if (f == "welldone") return &m.welldone;
    if (f == "waw") return &m.waw;
    if (f == "yeah") return &m.yeah;
    if (f == "oh") return &m.oh;
    if (f == "fear") return &m.fear;
    if (f == "letsGo") return &m.letsGo;
    return nullptr;
}
}  // namespace

// A single clip takes just the front of its list, so its row needs at least one resource.
void MainSetup::AssignClips(Main& main) {
    for (const auto& entry : Clips()) {
        if (auto* single = SingleField(main, entry.field)) {
            *single = services::LoadClip(entry.resources.front());
        } else if (auto* pool = PoolField(main, entry.field)) {
            // Clearing first lets the table be applied again without doubling the clips.
            pool->clear();
            // A pool keeps only the clips that exist, so a random pick never lands on a gap.
            for (const auto& name : entry.resources)
                if (auto clip = services::LoadClip(name)) pool->push_back(std::move(clip));
        }
    }
}

// The new object holds the component, so the returned pointer is good only while that object
// lives.
Main* MainSetup::Create(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("Main", parent);
    auto* main = go->AddComponent<Main>();
    main->SoundSource = ManagerSoundSource::Template();
    AssignClips(*main);
    return main;
}
