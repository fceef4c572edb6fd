/*
 * Plays skeletal animations on tracks and poses a skeleton from them. SetAnimation and
 * AddAnimation place entries; Update moves each current entry on and switches to queued ones as
 * their start times come, while Pass works out which events and completions were crossed. These
 * steps only append notes to pending_, and Drain raises them once the tracks are settled, so a
 * handler can call back in. Apply changes no playback state: it reads the track times as the last
 * Update left them.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

// Maps the fraction of a segment to a blend factor. Stepped stays at 0, so the left key's value
// holds until the next key; Smooth turns 0.25 into 0.0625 * 2.5 = 0.15625.
float Ease(CurveType c, float f) {
    switch (c) {
        case CurveType::Stepped: return 0;
        case CurveType::Smooth: return f * f * (3 - 2 * f);
        case CurveType::Linear: break;
    }
    return f;
}

float Mix(float a, float b, float f) { return a + (b - a) * f; }
Vec2 Mix(Vec2 a, Vec2 b, float f) { return {Mix(a.x, b.x, f), Mix(a.y, b.y, f)}; }
Color Mix(Color a, Color b, float f) { return {Mix(a.r, b.r, f), Mix(a.g, b.g, f), Mix(a.b, b.b, f), Mix(a.a, b.a, f)}; }

// The first value holds before the first key, the last after the last.
template <class K>
auto Sample(const std::vector<K>& keys, float t) {
    // The keys must not be empty, since front() and back() are read unchecked; ApplyAt tests each
    // timeline before sampling it.
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const K& a = keys[i];
        const K& b = keys[i + 1];
        if (t < b.time) {
            float span = b.time - a.time;
            float f = span > 0 ? Ease(a.curve, (t - a.time) / span) : 1.f;
            return Mix(a.value, b.value, f);
        }
    }
    return keys.back().value;
}

// Writes only the bones and slots the animation has keys for. Bone values are taken relative to
// the setup pose, not the current one, so a later track replaces an earlier one: setup rotation 10
// with a sampled 30 gives 40 whatever was there before.
void ApplyAt(Skeleton& skeleton, const SkeletalAnimation& anim, float t) {
    auto& bones = skeleton.bones();
    for (const auto& tl : anim.bones) {
        Bone& b = bones[tl.bone];
        if (!tl.rotate.empty()) b.rotation = b.data->rotation + Sample(tl.rotate, t);
        if (!tl.translate.empty()) {
            Vec2 d = Sample(tl.translate, t);
            b.x = b.data->x + d.x;
            b.y = b.data->y + d.y;
        }
        if (!tl.scale.empty()) {
            Vec2 s = Sample(tl.scale, t);
            b.scaleX = b.data->scaleX * s.x;
            b.scaleY = b.data->scaleY * s.y;
        }
    }
    const auto& atts = skeleton.data().attachments;
    auto& slots = skeleton.slots();
    for (const auto& tl : anim.slots) {
        Slot& s = slots[tl.slot];
        if (!tl.attachment.empty()) {
            // Before its first key a slot shows its setup attachment.
            int shown = s.data->attachment;
            for (const auto& k : tl.attachment)
                if (k.time <= t) shown = k.attachment;
            // A negative index means the slot shows nothing. Otherwise the slot points into the
            // skeleton data's own list.
            s.attachment = shown >= 0 ? &atts[shown] : nullptr;
        }
        if (!tl.color.empty()) s.color = Sample(tl.color, t);
    }
}

}  // namespace

void TrackEntry::SetTrackTime(float seconds) {
    trackTime_ = std::max(0.f, seconds);
}

float TrackEntry::AnimationTime() const {
    float d = animation_->duration;
    if (d <= 0) return 0;
    // With a duration of 2, track time 5 poses at 1, and exactly 4 poses at 0, the start of the
    // next pass.
    if (loop) return std::fmod(trackTime_, d);
    return std::min(trackTime_, d);
}

AnimationState::AnimationState(SkeletonDataPtr data) : data_(std::move(data)) {}

// Both callers do this before touching the track, so a bad track number or name changes nothing.
const SkeletalAnimation* AnimationState::Resolve(int track, const std::string& name) {
    if (track < 0 || track >= kMaxTracks) {
        Log::Error("Animation track out of range: " + std::to_string(track));
        return nullptr;
    }
    const SkeletalAnimation* a = data_->FindAnimation(name);
    if (!a) Log::Error("Animation not found: " + name + " in " + (data_->path.empty() ? data_->name : data_->path));
    return a;
}

TrackEntryPtr AnimationState::NewEntry(int track, const SkeletalAnimation* animation, bool loop) {
    // Growing may move the tracks, so callers take their Track reference only after this call.
    if (int(tracks_.size()) <= track) tracks_.resize(track + 1);
    auto e = std::make_shared<TrackEntry>();
    e->track_ = track;
    e->animation_ = animation;
    e->loop = loop;
    return e;
}

TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    const SkeletalAnimation* a = Resolve(track, name);
    if (!a) return nullptr;
    TrackEntryPtr e = NewEntry(track, a, loop);
    Track& t = tracks_[track];
    // Dropped queue entries never started, so no notes are raised for them.
    t.queue.clear();
    if (t.current) {
        Notify(Kind::Interrupt, t.current);
        Notify(Kind::End, t.current);
    }
    t.current = e;
    Notify(Kind::Start, e);
    // Handlers run here and may grow tracks_, so t must not be used afterwards.
    Drain();
    return e;
}

TrackEntryPtr AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    const SkeletalAnimation* a = Resolve(track, name);
    if (!a) return nullptr;
    TrackEntryPtr e = NewEntry(track, a, loop);
    Track& t = tracks_[track];
    TrackEntryPtr last = t.queue.empty() ? t.current : t.queue.back();
    if (!last) {
        t.current = e;
        // The start is notified at once, even with a delay. Update then counts the delay down, and
        // Apply leaves the entry out until it is over.
        e->delay_ = std::max(0.f, delay);
        Notify(Kind::Start, e);
        Drain();
        return e;
    }
    // When the last one ends, measured in its own track time.
    float d = last->AnimationEnd();
    float end;
    // A queued entry has not run yet, so its end is taken as one full pass. A current loop ends
    // with the pass it is in: duration 2 at track time 5 gives 2 * (1 + 2) = 6. A current entry
    // already past its end counts as ending now.
    if (last != t.current || d <= 0) end = last == t.current ? last->trackTime_ : std::max(d, 0.f);
    else if (last->loop) end = d * (1 + std::floor(last->trackTime_ / d));
    else end = std::max(d, last->trackTime_);
    // This is in the previous entry's track time, which Update compares it with. A negative delay
    // cuts that entry short: an end of 2 with delay -0.5 starts the new one at 1.5.
    e->startAt_ = std::max(0.f, end + delay);
    t.queue.push_back(e);
    return e;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= int(tracks_.size())) return;
    Track& t = tracks_[track];
    t.queue.clear();
    if (t.current) {
        // The track is emptied before the note goes out, so a handler sees it free; the note's
        // shared pointer keeps the old entry alive until then. Unlike a replacement, clearing
        // raises no interrupt.
        TrackEntryPtr old = std::move(t.current);
        t.current = nullptr;
        Notify(Kind::End, old);
    }
    Drain();
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < int(tracks_.size()); ++i) ClearTrack(i);
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= int(tracks_.size())) return nullptr;
    return tracks_[track].current;
}

void AnimationState::Notify(Kind kind, const TrackEntryPtr& e, std::string name) {
    pending_.push_back({kind, e, std::move(name)});
}

void AnimationState::Drain() {
    if (draining_) return;  // the outer drain picks up what handlers add
    draining_ = true;
    // The size is read again each round, so notes added by handlers are raised in this same loop,
    // after those already waiting.
    for (size_t i = 0; i < pending_.size(); ++i) {
        Note n = pending_[i];  // handlers may add notes and move the vector
        switch (n.kind) {
            case Kind::Start: onStart.Raise(*n.entry); break;
            case Kind::Interrupt: onInterrupt.Raise(*n.entry); break;
            case Kind::Complete: onComplete.Raise(*n.entry); break;
            case Kind::End: onEnd.Raise(*n.entry); break;
            case Kind::Event: onEvent.Raise(n.name, *n.entry); break;
        }
    }
    pending_.clear();
    draining_ = false;
}

void AnimationState::Pass(const TrackEntryPtr& e, float from, float to) {
    // Events are due in [from, to), so that one on the edge of two frames (or of two passes) fires
    // once; a non-looping animation's events at its very end fire as it completes.
    const SkeletalAnimation& a = *e->animation_;
    const float d = a.duration;
    auto due = [&](float at) { return at >= from && at < to; };
    if (d <= 0) {
        // With no duration there is no time range to test, so the first call fires all events and
        // completes, and later calls do nothing.
        if (e->completions_ > 0) return;
        for (const auto& ev : a.events) Notify(Kind::Event, e, ev.name);
        ++e->completions_;
        Notify(Kind::Complete, e);
        return;
    }
    if (!e->loop) {
        // True only for the step that crosses the end: with duration 1, 0.9 to 1.1 completes and
        // 1.1 to 1.3 does not.
        bool completes = from < d && to >= d;
        for (const auto& ev : a.events)
            if ((ev.time < d && due(ev.time)) || (ev.time == d && completes)) Notify(Kind::Event, e, ev.name);
        if (completes) { ++e->completions_; Notify(Kind::Complete, e); }
        return;
    }
    // Pass k of a loop covers track times [k d, (k + 1) d) and completes at (k + 1) d.
    long first = long(std::floor(from / d)), last = long(std::floor(to / d));
    // With duration 2, a step from 1.5 to 4.5 visits passes 0, 1 and 2 and completes at 2 and 4.
    for (long k = first; k <= last; ++k) {
        for (const auto& ev : a.events)
            if (ev.time < d && due(float(k) * d + ev.time)) Notify(Kind::Event, e, ev.name);
        float end = float(k + 1) * d;
        // Completion includes the step's end, while events exclude it. A step ending exactly at 2
        // completes the pass now, and an event at time 0 of the next pass waits for the next step.
        if (end > from && end <= to) { ++e->completions_; Notify(Kind::Complete, e); }
    }
}

void AnimationState::Update(float dt) {
    if (dt < 0) dt = 0;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntryPtr cur = tracks_[i].current;
        if (!cur) continue;
        float d = dt * timeScale * cur->timeScale;
        if (cur->delay_ > 0) {
            cur->delay_ -= d;
            if (cur->delay_ > 0) continue;
            // The time left over after the delay is played: a delay of 0.1 with a step of 0.25
            // leaves 0.15.
            d = -cur->delay_;
            cur->delay_ = 0;
        }
        // A few switches per frame at most: queued entries shorter than a frame still each start.
        for (int guard = 0; guard < 16 && cur; ++guard) {
            Track& t = tracks_[i];
            float from = cur->trackTime_, to = from + d;
            if (t.queue.empty() || to < t.queue.front()->startAt_) {
                cur->trackTime_ = to;
                Pass(cur, from, to);
                break;
            }
            TrackEntryPtr next = t.queue.front();
            t.queue.pop_front();
            // An entry already past the start time, for instance after a jump, switches where it
            // is and does not go back.
            float at = std::max(from, next->startAt_);
            cur->trackTime_ = at;
            Pass(cur, from, at);
            Notify(Kind::Interrupt, cur);
            Notify(Kind::End, cur);
            t.current = next;
            Notify(Kind::Start, next);
            // The rest of the frame goes to the new entry, in its own time scale.
            float rest = to - at;
            // Dividing by the old scale undoes it before the new one applies: 0.2 left at scale 2,
            // going to scale 0.5, becomes 0.05. An old scale of 0 leaves nothing to pass on.
            d = cur->timeScale != 0 ? rest / cur->timeScale * next->timeScale : 0.f;
            cur = next;
        }
    }
    // Handlers run only now, so they cannot change the tracks while the loop above walks them.
    Drain();
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Starting from the setup pose each time returns bones that are no longer keyed to rest,
    // instead of leaving them where an earlier animation put them.
    skeleton.SetToSetupPose();
    for (const auto& t : tracks_) {
        if (!t.current || t.current->delay_ > 0) continue;
        ApplyAt(skeleton, *t.current->animation_, t.current->AnimationTime());
    }
    skeleton.UpdateWorldTransform();
}

// The time is not wrapped, so beyond the last key the last values hold, even for an animation
// meant to loop.
void ApplyAnimation(Skeleton& skeleton, const SkeletalAnimation& animation, float time) {
    skeleton.SetToSetupPose();
    ApplyAt(skeleton, animation, time);
    skeleton.UpdateWorldTransform();
}

}  // namespace engine
