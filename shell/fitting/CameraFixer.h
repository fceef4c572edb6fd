#pragma once
// Fits a camera to the screen's shape from a table of rows authored for a few aspect ratios: the
// two rows nearest to the screen's ratio are blended, a ratio outside the table takes its nearest row.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"

/// One row of a camera table.
struct CameraValues {
    std::string name;
    float aspectRatio = 16.f / 9.f;  ///< width / height
    engine::Vec3 position{};          ///< the camera's local position at that ratio
    float size = 3.75f;               ///< its orthographic size at that ratio
};

/// What a table gives for one aspect ratio.
struct CameraFit {
    int closest = -1, secondClosest = -1;
    float blend = 0;  ///< 0 = the closest row, 1 = the second, clamped
    float size = 0;
    engine::Vec3 position{};
};

class CameraFixer : public engine::Behaviour {
public:
    std::vector<CameraValues> cameraValues;

    /// Fits the camera on this object when the table was set before the object woke.
    void Awake() override;
    /// Fits again now, for the current screen; logs the lines a designer reads to tune the table.
    void Fix();

    /// The blend of `table` for a screen of `aspect`. A table without two distinct ratios uses its
    /// closest row unchanged; an empty one gives closest -1.
    static CameraFit Compute(const std::vector<CameraValues>& table, float aspect);
    /// The table every screen gets unless it brings its own, for a camera authored at `size` and
    /// `position` on the reference screen: the whole reference width on screen at 4:3, the authored
    /// view at 16:9 and wider (backgrounds cover the sides there).
    static std::vector<CameraValues> DefaultTable(float size = 3.75f, engine::Vec3 position = {0, 0, -10});
};

namespace fitting {
/// From now on every screen that opens without a camera gets a main camera with the default table,
/// and an existing main camera without a table gets one. Idempotent.
void Install();
}  // namespace fitting
