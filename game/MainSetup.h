#pragma once
// Builds the application root for the first scene: the "Main" object with its clips and pools.
// The scene builder calls Create inside its construction batch and then sets the interface
// references (star counter, buttons) it built itself, before the root wakes.
#include <string>
#include <vector>

namespace engine {
class Transform;
}
class Main;

class MainSetup {
public:
    /// One clip field or pool of Main and the sound resources that fill it.
    struct ClipEntry {
        std::string field;
        std::vector<std::string> resources;
    };
    /// Every clip field of Main, with the sounds that fill it.
    static const std::vector<ClipEntry>& Clips();

    /// A root object "Main" with the component, its clips, the sound player template and the star
    /// counter.
    static Main* Create(engine::Transform* parent = nullptr);
    /// Loads every clip of Clips() into the root. A sound that does not exist yet stays empty; the
    /// sound manager logs it when it is asked to play it.
    static void AssignClips(Main& main);
    /// The star counter on a screen-overlay canvas under the root: the panel top right with the
    /// balance, the star-amount row, the flying stars with their "+N" and bonus pictures, and the
    /// star-burst wallet. Sets the root's references to them (Create calls it).
    static void CreateStarCounter(Main& main);
    /// Flying stars in the pool of the root's jackpot.
    static constexpr int kFlyingStars = 10;
    /// Stars in the star-amount row.
    static constexpr int kRowStars = 12;
};
