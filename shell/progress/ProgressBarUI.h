#pragma once
#include <string>
// A mini-game's progress bar: an image filled from 0 to 1 that animates to each new value and ends
// each step in a burst of star particles (decoration only: it pays nothing). ProgressBar grows a
// sprite by its horizontal scale instead; SimpleProgressBar only holds a fill image.
#include "engine/object/Behaviour.h"

namespace engine {
class Image;
}

class ProgressBarUI : public engine::Behaviour {
public:
    float fillTime = 0.42f;
    /// The filled image; its fill amount is the bar's value.
    engine::Image* contentMask = nullptr;

    /// A game's bar: the frame art with its horizontal fill inside, empty, taking no taps. The fill
    /// is the frame's child named `fillName`.
    static ProgressBarUI* Create(engine::Transform* parent, engine::Vec2 position, const std::string& frameName = "Progress",
                                 const std::string& fillName = "ProgressFill");

    /// Animated fill to f (clamped to [0, 1]), then a burst of 50. A running fill is replaced from
    /// where it stands; on an inactive bar the request is dropped.
    void SetAmount(float f);
    /// Sets the fill at once; a running animated fill keeps writing its own values.
    void SetAmountInstant(float f);
    float amount() const;
    bool filling() const { return routineRunning_; }

    void Start() override;
    void Update() override;

private:
    engine::Routine Fill(float target, bool burst);
    float total_ = 0;
    bool routineRunning_ = false;
};

class ProgressBar : public engine::Behaviour {
public:
    float fillTime = 0.42f;
    /// The transform whose horizontal scale is the value; its authored scale is the full bar.
    engine::Transform* contentMask = nullptr;

    void SetAmount(float f);
    void SetAmountInstant(float f);
    float maxClamp() const { return maxClamp_; }

    void Start() override;

private:
    engine::Routine Fill(float target);
    float maxClamp_ = 1;
    bool routineRunning_ = false;
};

class SimpleProgressBar : public engine::Behaviour {
public:
    float fillTime = 0.42f;
    engine::Image* fillImage() const { return fillImage_; }
    void Start() override;

private:
    engine::Image* fillImage_ = nullptr;
};
