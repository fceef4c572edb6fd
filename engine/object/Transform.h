#pragma once
// Position, rotation about the screen axis and scale, relative to the parent; ordered children.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace engine {

class Transform : public Component {
public:
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    /// Degrees, counter-clockwise about the screen axis.
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 lossyScale() const;
    void Translate(Vec3 delta) { SetPosition(position() + delta); }

    Affine LocalMatrix() const { return Affine::TRS(localPosition_.xy(), localRotation_, localScale_.xy()); }
    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }

    Transform* parent() const { return parent_; }
    /// Reparents; with worldPositionStays the object keeps its place on screen.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    /// The child at index i, or nullptr when there is none.
    Transform* GetChild(int i) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    /// A descendant by name, or by a path of names such as "Panel/Button".
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;

private:
    friend class GameObject;
    friend class World;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
