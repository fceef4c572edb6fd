#pragma once
// One posed instance of a figure: each bone's local values and world matrix (skeleton space: reference
// pixels, y up, the root at the origin), and each slot's shown attachment and tint.
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

struct Bone {
    const BoneData* data = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    Affine world;  ///< bone -> skeleton space, after UpdateWorldTransform
};

struct Slot {
    const SlotData* data = nullptr;
    const AttachmentData* attachment = nullptr;  ///< nothing shown when null
    Color color;
};

class Skeleton {
public:
    explicit Skeleton(SkeletonDataPtr data);

    const SkeletonData& data() const { return *data_; }
    const SkeletonDataPtr& dataPtr() const { return data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }

    Bone* FindBone(const std::string& name);
    Slot* FindSlot(const std::string& name);
    /// Shows a named attachment in a slot (empty name: nothing); false if either is unknown.
    bool SetAttachment(const std::string& slot, const std::string& attachment);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    /// Recomputes every bone's world matrix from the local values (parents come first).
    void UpdateWorldTransform();

private:
    SkeletonDataPtr data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace engine
