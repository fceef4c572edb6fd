#pragma once
// Pages on a wrapping strip, flipped one step at a time: the cabinets' pages and the bath's shower
// icons. Before a flip the page leaving on one side is moved round to the other end; then every page
// slides by one spacing over half a second.
#include <functional>
#include <vector>

#include "engine/object/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Behaviour;
class Transform;
}  // namespace engine

namespace Cabinet {

class Pager {
public:
    std::vector<engine::Ref<engine::Transform>> pages;
    float spacing = 14.f;
    float time = 0.5f;

    /// Slides every page by +spacing (right) or -spacing; `done` runs when the slide has settled. A
    /// flip asked for during a flip first ends the running slide where it was going.
    void Flip(engine::Behaviour& owner, bool right, std::function<void()> done = {});
    /// Puts every sliding page at its end point now.
    void Settle(engine::Behaviour& owner);
    bool sliding() const;

private:
    engine::Routine Slide(engine::Ref<engine::Transform> page, float x1, std::function<void()> done);
    struct Running {
        engine::Ref<engine::Transform> page;
        float x1 = 0;
        engine::RoutineHandle routine;
    };
    std::vector<Running> running_;
};

}  // namespace Cabinet
