/*
 * Turns shared figure data into one instance's pose. The constructor makes a bone and a slot for
 * each entry in the data, in the same order, so an index found in the data also addresses the
 * instance. Setup values are copied into the local fields, which callers may then change; the
 * world matrices keep the earlier pose until UpdateWorldTransform is called.
 */
#include "engine/anim/Skeleton.h"

namespace engine {

Skeleton::Skeleton(SkeletonDataPtr data) : data_(std::move(data)) {
    bones_.resize(data_->bones.size());
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data_->bones[i];
    slots_.resize(data_->slots.size());
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->slots[i];
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(const std::string& name) {
    int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::FindSlot(const std::string& name) {
    int i = data_->FindSlot(name);
    return i < 0 ? nullptr : &slots_[i];
}

bool Skeleton::SetAttachment(const std::string& slot, const std::string& attachment) {
    Slot* s = FindSlot(slot);
    if (!s) return false;
    if (attachment.empty()) {
        s->attachment = nullptr;
        return true;
    }
    int a = data_->FindAttachment(attachment);
    if (a < 0) return false;
    s->attachment = &data_->attachments[a];
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (auto& s : slots_) {
        s.attachment = s.data->attachment >= 0 ? &data_->attachments[s.data->attachment] : nullptr;
        s.color = s.data->color;
    }
}

void Skeleton::UpdateWorldTransform() {
    for (auto& b : bones_) {
        Affine local = Affine::TRS({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
        // One pass is enough because SkeletonData::Parse refuses a bone listed before its parent,
        // so the parent's matrix is already new here. A child at x 10 under an unrotated, unscaled
        // root at x 5 lands at 15.
        b.world = b.data->parent >= 0 ? bones_[b.data->parent].world * local : local;
    }
}

}  // namespace engine
