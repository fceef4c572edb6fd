#pragma once
// Which animations a skeleton plays: numbered tracks, each with a current entry and a queue. Track 0 is
// applied first; a later track overrides the bones and slots its animation keys (track 1 adds the bath
// water over whatever track 0 does).
//
//   state.SetAnimation(0, "ok", false);        // now, replacing what track 0 played
//   state.AddAnimation(0, "idle", true, 0);    // when "ok" ends
//
// Notifications (start, interrupt, complete, end, and the animations' named events) are raised after
// the state has changed, in the order they happened; handlers may set or queue animations.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Event.h"

namespace engine {

class Skeleton;

class TrackEntry {
public:
    int trackIndex() const { return track_; }
    const SkeletalAnimation& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name; }
    bool loop = false;
    /// Multiplies the state's time scale for this entry.
    float timeScale = 1;

    /// Seconds since the entry started (not wrapped; keeps counting after a non-looping end).
    float TrackTime() const { return trackTime_; }
    /// Jumps to a track time; events from there on are due, those before it are skipped.
    void SetTrackTime(float seconds);
    /// The animation's duration.
    float AnimationEnd() const { return animation_->duration; }
    /// The time the pose is taken at: wrapped for a loop, held at the end otherwise.
    float AnimationTime() const;
    /// True once a non-looping entry reached its end, or a looping one finished a pass.
    bool IsComplete() const { return completions_ > 0; }
    /// Seconds still to wait before it starts (an AddAnimation delay on an empty track).
    float delay() const { return delay_; }

private:
    friend class AnimationState;
    int track_ = 0;
    const SkeletalAnimation* animation_ = nullptr;
    float trackTime_ = 0;
    float delay_ = 0;
    float startAt_ = 0;        // queued: start once the previous entry's track time reaches this
    int completions_ = 0;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
public:
    static constexpr int kMaxTracks = 8;

    explicit AnimationState(SkeletonDataPtr data);

    /// Multiplies every entry's time.
    float timeScale = 1;

    Event<TrackEntry&> onStart;
    Event<TrackEntry&> onInterrupt;
    Event<TrackEntry&> onComplete;
    Event<TrackEntry&> onEnd;
    /// A named event of the animation ("Splash_Jump"), once each time its time is passed.
    Event<const std::string&, TrackEntry&> onEvent;

    /// Plays an animation on a track now, dropping what was queued there. An unknown name logs an
    /// error line and leaves the track as it was (nothing returned).
    TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
    /// Queues an animation to start `delay` seconds after the last one on the track ends (the end of its
    /// current pass when it loops); on an empty track it starts after `delay`.
    TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntryPtr GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }
    const SkeletonData& data() const { return *data_; }

    /// Moves time on by dt seconds and raises what happened.
    void Update(float dt);
    /// Poses the skeleton: setup pose, then every track's current animation, then world matrices.
    void Apply(Skeleton& skeleton) const;

private:
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;
    };
    enum class Kind { Start, Interrupt, Complete, End, Event };
    struct Note {
        Kind kind;
        TrackEntryPtr entry;
        std::string name;
    };

    const SkeletalAnimation* Resolve(int track, const std::string& name);
    TrackEntryPtr NewEntry(int track, const SkeletalAnimation* animation, bool loop);
    /// Events and completions of an entry between two track times.
    void Pass(const TrackEntryPtr& e, float from, float to);
    void Notify(Kind kind, const TrackEntryPtr& e, std::string name = {});
    void Drain();

    SkeletonDataPtr data_;
    std::vector<Track> tracks_;
    std::vector<Note> pending_;
    bool draining_ = false;
};

/// Poses a skeleton with one animation at a time (the setup pose first); for tools and tests.
void ApplyAnimation(Skeleton& skeleton, const SkeletalAnimation& animation, float time);

}  // namespace engine
