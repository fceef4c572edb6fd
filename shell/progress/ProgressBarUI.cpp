/*
 * Two kinds of progress bar that fill smoothly over fillTime, plus a third that only looks up its
 * fill image. ProgressBarUI drives an image's fillAmount between 0 and 1, while ProgressBar
 * stretches the x scale of its mask. In both, SetAmount stops a fill in progress and starts a new
 * Fill routine from whatever is displayed at that moment, with routineRunning_ telling the two
 * apart. Start empties both bars.
 */
#include "shell/progress/ProgressBarUI.h"

#include "engine/ui/UI.h"

#include <algorithm>
#include <sstream>

#include "core/main/Services.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace {
float Clamp01(float f) { return std::clamp(f, 0.f, 1.f); }
}  // namespace

void ProgressBarUI::Start() { SetAmountInstant(0); }

float ProgressBarUI::amount() const { return contentMask ? contentMask->fillAmount : 0.f; }

void ProgressBarUI::SetAmountInstant(float f) {
    if (contentMask) contentMask->fillAmount = Clamp01(f);
}

void ProgressBarUI::SetAmount(float f) {
    f = Clamp01(f);
    if (routineRunning_) {
        // A stopped routine never reaches its own reset of the flag, so it is cleared here.
        StopAllRoutines();
        routineRunning_ = false;
    }
    // On an inactive object the bar keeps the amount it had reached, and no stars burst.
    if (!gameObject().activeInHierarchy()) return;
    StartRoutine(Fill(f, true));
}

engine::Routine ProgressBarUI::Fill(float target, bool burst) {
    routineRunning_ = true;
    float start = amount(), t = 0;
    while (t < fillTime) {
        // Halfway through fillTime, a fill from 0.2 to 0.8 shows 0.5.
        if (contentMask) contentMask->fillAmount = start + (target - start) * Clamp01(t / fillTime);
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The last step in the loop falls short of the target, so the exact value is set here; a
    // fillTime of 0 comes straight to this line.
    if (contentMask) contentMask->fillAmount = target;
    routineRunning_ = false;
    // The bar lives in a screen canvas: its position is a screen position.
    if (burst) services::StarsExplosionUI(50, transform().position().xy());
}

void ProgressBarUI::Update() {
    // Keyboard aid for trying the bar out.
    if (engine::Input::GetDevKeyDown(engine::Key::Up)) {
        total_ += 0.1f;
        SetAmountInstant(total_);
    }
    if (engine::Input::GetDevKeyDown(engine::Key::Down)) {
        total_ -= 0.1f;
        SetAmountInstant(total_);
    }
}

void ProgressBar::Start() {
    // The starting x scale becomes the upper limit, so it must be read before the next call sets
    // that scale to 0.
    if (contentMask) maxClamp_ = contentMask->localScale().x;
    SetAmountInstant(0);
}

void ProgressBar::SetAmountInstant(float f) {
    if (!contentMask) return;
    auto s = contentMask->localScale();
    contentMask->SetLocalScale({std::clamp(f, 0.f, maxClamp_), s.y, s.z});
}

void ProgressBar::SetAmount(float f) {
    std::ostringstream text;
    text << f;
    engine::Log::Info("ProgressBar SetAmount: " + text.str());
    // The limit is a cap, not a factor: with maxClamp_ at 0.8, 0.5 stays 0.5 and 1 becomes 0.8.
    f = std::clamp(f, 0.f, maxClamp_);
    if (routineRunning_) {
        StopAllRoutines();
        routineRunning_ = false;
    }
    StartRoutine(Fill(f));
}

engine::Routine ProgressBar::Fill(float target) {
    routineRunning_ = true;
    engine::Vec3 start = contentMask ? contentMask->localScale() : engine::Vec3(1, 1, 1);
    engine::Vec3 end{target, start.y, start.z};
    float t = 0;
    while (t < fillTime) {
        float k = Clamp01(t / fillTime);
        if (contentMask) contentMask->SetLocalScale({start.x + (end.x - start.x) * k, start.y, start.z});
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (contentMask) contentMask->SetLocalScale(end);
    routineRunning_ = false;
}

void SimpleProgressBar::Start() {
    // The fill is found by position, so it has to stay the first child.
    if (transform().childCount() > 0)
        fillImage_ = transform().GetChild(0)->gameObject().GetComponent<engine::Image>();
}

ProgressBarUI* ProgressBarUI::Create(engine::Transform* parent, engine::Vec2 position, const std::string& frameName,
                                     const std::string& fillName) {
    auto* frame = engine::ui::CreateImage(frameName, parent, {560, 80}, position, "art/ui/progress_frame.svg");
    frame->raycastTarget = false;
    auto* fill = engine::ui::CreateImage(fillName, &frame->transform(), {520, 40}, {0, -2}, "art/ui/progress_fill.svg");
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    // The bar sits on the frame's object, so its star burst comes from the frame's position, not
    // the fill's edge.
    auto* bar = frame->gameObject().AddComponent<ProgressBarUI>();
    bar->contentMask = fill;
    return bar;
}
