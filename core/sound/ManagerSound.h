#pragma once
// Every sound of the game plays through here. Each request clones the player template once; the
// player is listed under its type (which sets its volume) and queued in one of 12 channels (which
// decides whether it plays now or waits). Narrations are looked up by name in the set of the
// profile's language, so that scenes can name a clip once for all nine languages.
//
// The lists hold weak handles: a player destroyed by some other path (a stray Destroy, the end of the
// run) drops out of them, and every later call simply no longer sees it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Prefab.h"

namespace engine {
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
}  // namespace engine
class ManagerSoundSource;

class ManagerSound {
public:
    using PlayerList = std::vector<engine::Ref<ManagerSoundSource>>;

    /// Declared limit of live players; nothing enforces it.
    static constexpr int MAX_SOURCES = 32;
    static constexpr int MAX_CHANNELS = 12;
    static constexpr int CH_BACKGROUND = 0;
    /// Effects played through PlayEffect use this channel.
    static constexpr int CH_NARRATION = 1;
    /// Narrations played through PlayNarration use this channel.
    static constexpr int CH_EFFECT = 2;
    /// Queue at the end of the channel.
    static constexpr int FLAG_PRIORITY_LOW = 1;
    /// Put at the head of the channel and play at once.
    static constexpr int FLAG_PRIORITY_HIGH = 2;
    /// Stop everything in the channel, then play.
    static constexpr int FLAG_CLEAR_CHANNEL = 4;
    static constexpr int TYPE_BACKGROUND = 1;
    static constexpr int TYPE_EFFECT = 2;
    static constexpr int TYPE_NARRATION = 4;

    // Volumes in effect (already clamped and scaled by their maxima); change them through the setters.
    static inline float VOLUME_GLOBAL = 1, VOLUME_BACKGROUND = 1, VOLUME_EFFECTS = 1, VOLUME_NARRATIONS = 1;
    // Maxima from Init.
    static inline float MAX_GLOBAL = 1, MAX_BACKGROUND = 1, MAX_EFFECTS = 1, MAX_NARRATIONS = 1;
    /// Background music off (Mute).
    static inline bool MUTED = false;
    /// The lowest channel from 1 up that was empty when last computed (read only).
    static inline int CH_FIRST_FREE = 1;

    /// A sound described in scene data: played through the matching Play… call, then given a random
    /// volume and pitch from its ranges.
    struct Setup {
        enum class Type { Effect = 0, Narration = 1, Background = 2 };
        engine::AudioClipPtr clip;
        Type type = Type::Effect;
        engine::Vec2 pitchRange{1, 1};
        engine::Vec2 volumeRange{1, 1};
        ManagerSoundSource* Play() const;
    };

    /// Start-up: keeps the template (an empty one falls back to ManagerSoundSource::Template()), sets
    /// every volume to its maximum, empties the channels and lists and loads the narration set. Also
    /// hears the profile's language change (OnChangeLenguage) to ReloadNarrations.
    static void Init(const engine::Prefab& source, float backgroundMax, float effectMax, float narrationMax,
                     float globalMax);

    /// Back to the state before Init: no template, lists or narration set, every volume 1, and the
    /// profile's language no longer heard (a new run in the same process).
    static void Reset();

    static ManagerSoundSource* PlayEffect(const engine::AudioClipPtr& clip);
    /// The current language's clip of the same name, queued behind any narration already speaking.
    static ManagerSoundSource* PlayNarration(const engine::AudioClipPtr& clip);
    /// Looping, and replaces whatever plays on the background channel.
    static ManagerSoundSource* PlayBackground(const engine::AudioClipPtr& clip);
    /// The general request. Nothing (and a log line) for a missing clip or a channel outside 0…11.
    static ManagerSoundSource* PlaySound(const engine::AudioClipPtr& clip, bool looped, int channel, int priority,
                                         int type);

    /// Stops and removes one player and starts the next one waiting in its channel. A player that
    /// is no longer listed (stopped already, or destroyed) is left alone.
    static void StopSound(ManagerSoundSource* player);
    /// Stops every player of the channel at once (duration is not used).
    static void StopChannel(int channel, float duration = 0);
    /// Stops every player of the type at once (duration is not used); other types do nothing.
    static void StopType(int type, float duration = 0);
    static void StopAll(float duration = 0);
    /// Starts the channel's head if it has not started yet.
    static void HitNext(int channel);

    static void SetGlobalVolume(float volume);
    static void SetBackgroundVolume(float volume);
    static void SetEffectVolume(float volume);
    static void SetNarrationVolume(float volume);
    /// Below 0 → 0; up to 1 as is; above 1 and below 100 read as a percentage; 100 or more → 1.
    static float ClampedVolume(float v);
    /// Toggles the background music; returns the new muted state.
    static bool Mute();

    /// The narration set of "Narrations/<profile language>" (each clip is decoded on first use).
    static void LoadNarrations();
    static void UnloadNarrations();
    /// Frees the decoded clips (the set stays; a clip is decoded again when next spoken): each screen
    /// speaks its own lines, and a session that visits every game would otherwise keep them all.
    static void ReleaseNarrations();
    /// Unload, then load (the profile calls it when the language changes).
    static void ReloadNarrations();
    /// The current language's clip of the same name as clip, or nothing.
    static engine::AudioClipPtr FindNarration(const engine::AudioClipPtr& clip);
    /// The current language's clip of this name, or nothing (scene builders naming a narration).
    static engine::AudioClipPtr FindNarration(const std::string& name);
    /// The names in the current set, sorted.
    static const std::vector<std::string>& NarrationNames();

    /// The live players of a channel, head first (empty for a bad channel).
    static std::vector<ManagerSoundSource*> ChannelPlayers(int channel);
    /// The live players of a type, in creation order (empty for an unknown type).
    static std::vector<ManagerSoundSource*> TypePlayers(int type);

    /// The type volume a new player of this type starts at, times the global volume.
    static float VolumeOf(int type);

private:
    friend class ManagerSoundSource;
    /// Called when a player's object is freed, however that came about.
    static void Forget(ManagerSoundSource* player);
    static PlayerList* ListOf(int type);
    static void Prune(PlayerList& list);
    static void ApplyVolume(int type);
    static void ComputeFirstFree();
};
