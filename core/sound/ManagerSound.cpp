#include "core/sound/ManagerSound.h"

#include <algorithm>

#include "core/profile/ManagerUser.h"
#include "core/sound/ManagerSoundSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/Storage.h"
#include "engine/object/GameObject.h"

namespace {
engine::Prefab gSource;
ManagerSound::PlayerList gBackgrounds, gEffects, gNarrations;
ManagerSound::PlayerList gChannels[ManagerSound::MAX_CHANNELS];
// The current language's narrations by name; each clip is decoded the first time it is asked for,
// so that start-up and a language change read a folder listing rather than every recording.
struct Narration {
    std::string name;
    std::string path;
    engine::AudioClipPtr clip;
    bool bad = false;  // decoding failed once (logged then); not tried again
};
std::vector<Narration> gNarrationSet;
std::vector<std::string> gNarrationNames;
// While a sweep stops a whole channel or type, the players it is about to stop are not started in
// passing (each would sound for a frame): -1 / 0 when no sweep runs.
int gSweepChannel = -1;
int gSweepType = 0;
// The narration set follows the profile's language from Init on.
engine::Subscription gLanguageChange;

template <class T>
struct Restore {
    T& ref;
    T old;
    Restore(T& r, T v) : ref(r), old(r) { ref = v; }
    ~Restore() { ref = old; }
};

void LogError(const char* what) { engine::Log::Info(std::string("ManagerSound error: ") + what); }

bool ValidChannel(int channel) { return channel >= 0 && channel < ManagerSound::MAX_CHANNELS; }

bool Remove(ManagerSound::PlayerList& list, const ManagerSoundSource* p) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == p; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

std::vector<ManagerSoundSource*> Live(ManagerSound::PlayerList& list) {
    std::vector<ManagerSoundSource*> out;
    for (auto& r : list)
        if (auto* p = r.get()) out.push_back(p);
    return out;
}
}  // namespace

// ---- lists --------------------------------------------------------------------------------------

ManagerSound::PlayerList* ManagerSound::ListOf(int type) {
    switch (type) {
        case TYPE_BACKGROUND: return &gBackgrounds;
        case TYPE_EFFECT: return &gEffects;
        case TYPE_NARRATION: return &gNarrations;
        default: return nullptr;
    }
}

void ManagerSound::Prune(PlayerList& list) {
    std::erase_if(list, [](const auto& r) { return !r.get(); });
}

std::vector<ManagerSoundSource*> ManagerSound::ChannelPlayers(int channel) {
    if (!ValidChannel(channel)) return {};
    return Live(gChannels[channel]);
}

std::vector<ManagerSoundSource*> ManagerSound::TypePlayers(int type) {
    auto* list = ListOf(type);
    return list ? Live(*list) : std::vector<ManagerSoundSource*>{};
}

// ---- start-up -----------------------------------------------------------------------------------

void ManagerSound::Init(const engine::Prefab& source, float backgroundMax, float effectMax, float narrationMax,
                        float globalMax) {
    gSource = source ? source : ManagerSoundSource::Template();
    MAX_BACKGROUND = backgroundMax;
    MAX_EFFECTS = effectMax;
    MAX_NARRATIONS = narrationMax;
    MAX_GLOBAL = globalMax;
    MUTED = false;
    SetGlobalVolume(1);
    SetEffectVolume(1);
    SetNarrationVolume(1);
    SetBackgroundVolume(1);
    CH_FIRST_FREE = 1;
    for (auto& ch : gChannels) ch.clear();
    gBackgrounds.clear();
    gEffects.clear();
    gNarrations.clear();
    gLanguageChange = ManagerUser::OnChangeLenguage.Subscribe(&ManagerSound::ReloadNarrations);
    LoadNarrations();
}

void ManagerSound::Reset() {
    gLanguageChange.Reset();
    gSource = {};
    MAX_GLOBAL = MAX_BACKGROUND = MAX_EFFECTS = MAX_NARRATIONS = 1;
    VOLUME_GLOBAL = VOLUME_BACKGROUND = VOLUME_EFFECTS = VOLUME_NARRATIONS = 1;
    MUTED = false;
    CH_FIRST_FREE = 1;
    for (auto& ch : gChannels) ch.clear();
    gBackgrounds.clear();
    gEffects.clear();
    gNarrations.clear();
    gSweepChannel = -1;
    gSweepType = 0;
    UnloadNarrations();
}

// ---- playing ------------------------------------------------------------------------------------

ManagerSoundSource* ManagerSound::PlayEffect(const engine::AudioClipPtr& clip) {
    return PlaySound(clip, false, 1, FLAG_PRIORITY_HIGH, TYPE_EFFECT);
}

ManagerSoundSource* ManagerSound::PlayNarration(const engine::AudioClipPtr& clip) {
    return PlaySound(FindNarration(clip), false, 2, FLAG_PRIORITY_LOW, TYPE_NARRATION);
}

ManagerSoundSource* ManagerSound::PlayBackground(const engine::AudioClipPtr& clip) {
    return PlaySound(clip, true, 0, FLAG_CLEAR_CHANNEL, TYPE_BACKGROUND);
}

ManagerSoundSource* ManagerSound::PlaySound(const engine::AudioClipPtr& clip, bool looped, int channel,
                                            int priority, int type) {
    if (!clip) {
        // Without the sound folder every request would say so; that was said once already.
        if (!engine::AudioClip::FoldersMissing()) LogError("clip is NULL.");
        return nullptr;
    }
    if (!ValidChannel(channel)) {
        LogError("channel is (<0) or (>MAX_CHANNELS).");
        return nullptr;
    }
    if (!gSource) gSource = ManagerSoundSource::Template();
    engine::GameObject* go = engine::Instantiate(gSource);
    if (!go) return nullptr;
    engine::DontDestroyOnLoad(go);
    auto* player = go->GetComponent<ManagerSoundSource>();
    if (!player) {
        engine::Log::Info("ManagerSound error: the sound template has no ManagerSoundSource");
        engine::Destroy(go);
        return nullptr;
    }

    const int listType = type == TYPE_NARRATION || type == TYPE_BACKGROUND ? type : TYPE_EFFECT;
    PlayerList* list = ListOf(listType);
    player->Init(clip, looped, channel, list);
    player->SetVolume(VolumeOf(listType));
    list->push_back(player);

    PlayerList& queue = gChannels[channel];
    Prune(queue);
    if (priority & FLAG_CLEAR_CHANNEL) {
        StopChannel(channel);
        queue.push_back(player);
        player->Play();
    } else if (priority & FLAG_PRIORITY_LOW) {
        queue.push_back(player);
        if (queue.size() == 1) player->Play();
    } else if (priority & FLAG_PRIORITY_HIGH) {
        queue.insert(queue.begin(), player);
        player->Play();
    }
    if (channel == CH_FIRST_FREE) ComputeFirstFree();
    return player;
}

void ManagerSound::ComputeFirstFree() {
    CH_FIRST_FREE = 1;
    for (int ch = 1; ch < MAX_CHANNELS; ++ch) {
        Prune(gChannels[ch]);
        if (gChannels[ch].empty()) {
            CH_FIRST_FREE = ch;
            return;
        }
    }
}

// ---- stopping -----------------------------------------------------------------------------------

void ManagerSound::StopSound(ManagerSoundSource* player) {
    if (!player) return;
    // Only a listed player is touched: the pointer may name one stopped (or freed) already.
    bool listed = false;
    for (auto* list : {&gBackgrounds, &gEffects, &gNarrations}) listed = Remove(*list, player) || listed;
    int channel = -1;
    for (int ch = 0; ch < MAX_CHANNELS; ++ch)
        if (Remove(gChannels[ch], player)) {
            channel = ch;
            listed = true;
        }
    if (!listed) return;
    // Silent now, not at the end of the frame when the object is freed.
    if (auto* source = player->source.get()) source->Stop();
    if (channel >= 0) HitNext(channel);
    engine::Destroy(&player->gameObject());
}

void ManagerSound::Forget(ManagerSoundSource* player) {
    // Freed without a stop (its object destroyed directly): drop it and let its channel move on.
    for (auto* list : {&gBackgrounds, &gEffects, &gNarrations}) Remove(*list, player);
    for (int ch = 0; ch < MAX_CHANNELS; ++ch)
        if (Remove(gChannels[ch], player)) HitNext(ch);
}

void ManagerSound::StopChannel(int channel, float) {
    if (!ValidChannel(channel)) return;
    PlayerList& queue = gChannels[channel];
    Restore sweep(gSweepChannel, channel);
    while (true) {
        Prune(queue);
        if (queue.empty()) break;
        StopSound(queue.front().get());
    }
}

void ManagerSound::StopType(int type, float) {
    PlayerList* list = ListOf(type);
    if (!list) return;
    // A stop may start the next in its channel; one of this type would be stopped in turn, so it is
    // passed over and the first of another type starts.
    Restore sweep(gSweepType, type);
    while (true) {
        Prune(*list);
        if (list->empty()) break;
        StopSound(list->front().get());
    }
}

void ManagerSound::StopAll(float duration) {
    for (int ch = 0; ch < MAX_CHANNELS; ++ch) StopChannel(ch, duration);
}

void ManagerSound::HitNext(int channel) {
    if (!ValidChannel(channel) || channel == gSweepChannel) return;
    PlayerList& queue = gChannels[channel];
    Prune(queue);
    if (queue.empty()) return;
    // A head already on its way out (destroyed this frame) is skipped: it frees at the end of the
    // frame and its channel moves on then.
    if (!queue.front().alive()) return;
    ManagerSoundSource* head = queue.front().get();
    if (gSweepType && head->reference == ListOf(gSweepType)) return;
    if (!head->started() && !head->paused) head->Play();
}

// ---- volumes ------------------------------------------------------------------------------------

float ManagerSound::ClampedVolume(float v) {
    if (v < 0) return 0;
    if (v <= 1) return v;
    if (v < 100) return v / 100;
    return 1;
}

float ManagerSound::VolumeOf(int type) {
    switch (type) {
        case TYPE_BACKGROUND: return VOLUME_GLOBAL * VOLUME_BACKGROUND;
        case TYPE_NARRATION: return VOLUME_GLOBAL * VOLUME_NARRATIONS;
        default: return VOLUME_GLOBAL * VOLUME_EFFECTS;
    }
}

void ManagerSound::ApplyVolume(int type) {
    const float v = VolumeOf(type);
    for (auto* p : TypePlayers(type)) p->SetVolume(v);
}

void ManagerSound::SetGlobalVolume(float volume) {
    VOLUME_GLOBAL = ClampedVolume(MAX_GLOBAL * volume);
    ApplyVolume(TYPE_BACKGROUND);
    ApplyVolume(TYPE_EFFECT);
    ApplyVolume(TYPE_NARRATION);
}

void ManagerSound::SetBackgroundVolume(float volume) {
    VOLUME_BACKGROUND = ClampedVolume(MAX_BACKGROUND * volume);
    ApplyVolume(TYPE_BACKGROUND);
}

void ManagerSound::SetEffectVolume(float volume) {
    VOLUME_EFFECTS = ClampedVolume(MAX_EFFECTS * volume);
    ApplyVolume(TYPE_EFFECT);
}

void ManagerSound::SetNarrationVolume(float volume) {
    VOLUME_NARRATIONS = ClampedVolume(MAX_NARRATIONS * volume);
    ApplyVolume(TYPE_NARRATION);
}

bool ManagerSound::Mute() {
    MUTED = !MUTED;
    SetBackgroundVolume(MUTED ? 0.f : 1.f);
    return MUTED;
}

// ---- narrations ---------------------------------------------------------------------------------

void ManagerSound::LoadNarrations() {
    const std::string folder = "Narrations/" + ManagerUser::UserInfo.Language;
    gNarrationSet.clear();
    gNarrationNames.clear();
    // The browser fetches a language's narrations when first needed, and loads them once they are here.
    if (!engine::storage::EnsureFolder(folder, [language = ManagerUser::UserInfo.Language] {
            if (ManagerUser::UserInfo.Language == language) ReloadNarrations();
        }))
        return;
    for (const std::string& path : engine::resources::ListFolder(folder)) {
        if (!path.ends_with(".wav") && !path.ends_with(".ogg")) continue;  // stamps, notes
        gNarrationSet.push_back({engine::files::Stem(path), path, nullptr});
        gNarrationNames.push_back(gNarrationSet.back().name);
    }
    if (gNarrationSet.empty()) engine::Log::Info("ManagerSound error: no narrations in " + folder);
}

void ManagerSound::UnloadNarrations() {
    // Clips are shared: a narration speaking right now keeps its own clip until it ends.
    gNarrationSet.clear();
    gNarrationNames.clear();
}

void ManagerSound::ReloadNarrations() {
    UnloadNarrations();
    LoadNarrations();
}

void ManagerSound::ReleaseNarrations() {
    for (auto& n : gNarrationSet) n.clip.reset();  // one playing still holds its own
}

engine::AudioClipPtr ManagerSound::FindNarration(const engine::AudioClipPtr& clip) {
    if (!clip) {
        LogError("AudioClip is null");
        return nullptr;
    }
    return FindNarration(clip->name());
}

engine::AudioClipPtr ManagerSound::FindNarration(const std::string& name) {
    for (auto& n : gNarrationSet) {
        if (n.name != name) continue;
        if (!n.clip && !n.bad) {
            n.clip = engine::AudioClip::LoadFile(n.path);  // a bad file logs its own line
            n.bad = !n.clip;
        }
        return n.clip;
    }
    return nullptr;
}

const std::vector<std::string>& ManagerSound::NarrationNames() { return gNarrationNames; }

// ---- descriptors --------------------------------------------------------------------------------

ManagerSoundSource* ManagerSound::Setup::Play() const {
    ManagerSoundSource* player = nullptr;
    int t = TYPE_EFFECT;
    switch (type) {
        case Type::Narration: player = PlayNarration(clip); t = TYPE_NARRATION; break;
        case Type::Background: player = PlayBackground(clip); t = TYPE_BACKGROUND; break;
        case Type::Effect: player = PlayEffect(clip); break;
    }
    if (!player) return nullptr;
    // The random volume scales the type's volume rather than replacing it, so that a muted
    // background or a lowered effect volume still holds for these sounds.
    player->SetVolume(VolumeOf(t) * engine::Random::Range(volumeRange.x, volumeRange.y));
    player->SetPitch(engine::Random::Range(pitchRange.x, pitchRange.y));
    return player;
}
