#pragma once
// How a sprite meets the sprite masks that affect it (engine/render/Masking.h draws it).

namespace engine {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

}  // namespace engine
