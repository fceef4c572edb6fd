/*
 * Moves a row of pages sideways by one spacing per flip, with one routine per live page run on the
 * caller's behaviour. Flip first settles what is still sliding, then wraps the far page, then
 * starts the slides and records each with its target so Settle can finish it early.
 */
#include "petcare/cabinet/Pager.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace Cabinet {

bool Pager::sliding() const {
    return std::any_of(running_.begin(), running_.end(), [](const Running& r) { return r.routine.IsRunning(); });
}

// Stopped slides never reach their done callback, so an interrupted flip does not report back.
void Pager::Settle(engine::Behaviour& owner) {
    for (Running& r : running_) {
        if (!r.routine.IsRunning()) continue;
        owner.StopRoutine(r.routine);
        if (auto* t = r.page.get()) t->SetLocalPosition({r.x1, 0, 0});
    }
    running_.clear();
}

void Pager::Flip(engine::Behaviour& owner, bool right, std::function<void()> done) {
    Settle(owner);
    // The page leaving on the far side comes round to the near end, with positions as they stand.
    for (auto& ref : pages) {
        engine::Transform* t = ref.get();
        if (!t) continue;
        const float x = t->localPosition().x;
        // With pages at -14, 0 and 14, a right flip moves the one at 14 to -28, and the slide then
        // ends at -14, 0 and 14 again.
        if (right ? x > 1 : x < -1) {
            for (auto& other : pages) {
                engine::Transform* o = other.get();
                if (!o) continue;
                const float ox = o->localPosition().x;
                if (right ? ox < -1 : ox > 1) {
                    t->SetLocalPosition({right ? ox - spacing : ox + spacing, 0, 0});
                    break;
                }
            }
        }
    }
    bool first = true;
    for (auto& ref : pages) {
        engine::Transform* t = ref.get();
        if (!t) continue;
        // Pages always rest on whole steps, whatever a rounding slip left.
        const float x1 = std::round((t->localPosition().x + (right ? spacing : -spacing)) / spacing) * spacing;
        Running r{ref, x1, {}};
        // The callback goes to the first live page, so it runs at most once per flip.
        r.routine = owner.StartRoutine(Slide(ref, x1, first ? done : std::function<void()>{}));
        running_.push_back(r);
        first = false;
    }
}

engine::Routine Pager::Slide(engine::Ref<engine::Transform> page, float x1, std::function<void()> done) {
    engine::Transform* t = page.get();
    if (!t) co_return;
    const float x0 = t->localPosition().x;
    const float y = t->localPosition().y;
    float e = 0;
    while (e < time) {
        // The page may be destroyed between frames, so it is looked up again after each wait.
        if (!(t = page.get())) co_return;
        t->SetLocalPosition({x0 + (x1 - x0) * (e / time), y, 0});
        co_await engine::NextFrame{};
        e += engine::Time::deltaTime();
    }
    co_await engine::NextFrame{};
    if ((t = page.get())) t->SetLocalPosition({x1, 0, 0});
    if (done) done();
}

}  // namespace Cabinet
