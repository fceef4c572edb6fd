#pragma once
// What a food does after the pet eats it: small self-running pieces that fall, grow, rise, roll or
// fade. Each sits on the root of a food's treat template; which food uses which is the room's data.
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace Treats {

/// Fades a sprite to transparent: the lerp factor is the elapsed seconds (transparent after 1 s);
/// at `time` it is set transparent and the routine ends.
engine::Routine Fade(engine::Ref<engine::SpriteRenderer> sr, float time);
/// Starts a fade of every sprite under `owner` on it.
void FadeAll(engine::Behaviour& owner, float time);

/// The treats that only play their way out: after a wait (for some), the pieces' "out" animations
/// are queued; some pieces go a second after that.
class OutTreat : public engine::Behaviour {
public:
    /// Seconds: the wait before the way out, for those that wait, and the delay of the removal.
    float destroy = 1.f;
    void Start() override;
    bool WantsUpdate() const override { return false; }

protected:
    OutTreat(bool waitsFirst, std::vector<const char*> clips, bool goes)
        : waitsFirst_(waitsFirst), goes_(goes), clips_(std::move(clips)) {}

private:
    engine::Routine Run();
    bool waitsFirst_, goes_;
    std::vector<const char*> clips_;
};

/// Fire from the mouth at once, then gone.
class Chilli : public OutTreat {
public:
    Chilli() : OutTreat(false, {"out"}, true) {}
};

class Donut : public engine::Behaviour {
public:
    bool right = true;
    float movSpeed = 3.f, rotSpeed = 4.f;
    float deleteTimer = 0;
    void Update() override;

private:
    bool gone_ = false;
};

class FriedEgg : public engine::Behaviour {
public:
    float fallSpeed = 0.05f, fadeTime = 1.f;
    engine::AudioClipPtr smash;
    bool notEgg = false;
    std::vector<float> fallSpeeds;
    void Start() override;
    void Update() override;

private:
    engine::Routine Run();
};

class Grapes : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> grapes;
    float waitTimer = 0.15f, delay = 1.f;
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Run();
};

class IceCream : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> iceCream;
    float waitTimer = 0.3f, delay = 1.f;
    std::vector<float> creamHeight;
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Run();
    engine::Routine Rise(engine::Ref<engine::GameObject> scoop, float y1);
};

class IceCreamCupTop : public OutTreat {
public:
    IceCreamCupTop() : OutTreat(true, {"out"}, true) {}
};

class LollipopStick : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> sticks;
    std::vector<engine::Vec3> finalPos;
    float timer = 1.f;
    float destroy = 0;
    void Start() override;
    void Update() override;

private:
    engine::Routine Run();
    engine::Routine Grow(engine::Ref<engine::GameObject> stick, engine::Vec3 end);
    bool faded_ = false;
};

class LollipopRotator : public engine::Behaviour {
public:
    float min = 2.f, max = 5.f;
    float multiplier = 0;
    void Start() override;
    void Update() override;
};

class MaskAlgodon : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> mask;
    float vel = 6.f;
    engine::Ref<engine::SpriteRenderer> sp;
    float destroyTimer = 0;
    bool active = false;
    void Update() override;
};

/// Two ways out, one after the other; the pieces stay.
class Pizza : public OutTreat {
public:
    Pizza() : OutTreat(true, {"out", "out1"}, false) {}
};

}  // namespace Treats
