/*
 * Answers an accepted tap with a one-shot animation and a laugh, then lets a routine bring back
 * the idle loop.
 */
#include "petcare/bath/MoonpuffBath.h"

#include "core/main/Main.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/SceneManager.h"

namespace Bath {

void MoonpuffBath::OnMouseDown() {
    if (!canAnim_) return;
    // Closed before anything plays, so further taps do nothing until Rest opens it again.
    canAnim_ = false;
    if (auto* a = anim.get(); a && a->valid()) {
        const bool puppy = engine::SceneManager::GetActiveScene().name() == "TakeCare";
        a->state().SetAnimation(0, puppy ? "NS_ok" : "happy", false);
    }
    if (auto* m = Main::Instance()) m->Laugh(0);
    StartRoutine(Rest());
}

engine::Routine MoonpuffBath::Rest() {
    co_await engine::WaitSeconds{1.f};
    canAnim_ = true;
    if (auto* a = anim.get(); a && a->valid()) a->state().AddAnimation(0, "idle", true, 0);
}

}  // namespace Bath
