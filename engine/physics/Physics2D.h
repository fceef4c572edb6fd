#pragma once
// The 2D physics of the world: Box2D stepped at the fixed step, contact and trigger events delivered to
// behaviours after each step, and pointer events over colliders at the start of each frame. Created
// with the first body, collider or joint. World units are 100 reference pixels, y up.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/View.h"

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class Rigidbody2D;
class SpringJoint2D;

class Physics2D : public EngineSystem {
public:
    /// The world's physics, created and added to the world on first use.
    static Physics2D& Get();
    /// The world's physics if it exists.
    static Physics2D* Find();

    Physics2D();
    ~Physics2D() override;

    /// Earth's, as a world starts with.
    static constexpr Vec2 kDefaultGravity{0, -9.81f};
    static Vec2 gravity();
    static void SetGravity(Vec2 g);

    /// The topmost collider containing the world point (by its sprite's sorting, else the newest).
    static Collider2D* OverlapPoint(Vec2 worldPoint);
    /// Every collider containing the point, topmost first.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 worldPoint);

    /// The main camera's view, for turning the pointer into a world point. The renderer installs its
    /// camera here; without one the default view (orthographic size 3.75 at the origin) on the
    /// device's screen applies.
    using ViewSource = std::function<std::optional<View>()>;
    static void SetMainViewSource(ViewSource source);
    static View MainView();
    /// Input::mousePosition() as a world point through the main view.
    static Vec2 PointerWorldPosition();

    /// Touch screens have no pointer between touches: hover starts at the touch and an exit follows its
    /// end. With a mouse the pointer hovers all the time.
    static void SetTouchInput(bool touch);
    static bool touchInput();

    // EngineSystem.
    void OnFrameStart() override;
    void OnFixedStep(float dt) override;
    void OnObjectFreed(GameObject& obj) override;

    // Component bookkeeping.
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    void AddJoint(SpringJoint2D& j);
    void RemoveJoint(SpringJoint2D& j);
    /// Brings bodies and shapes up to date with transforms and settings (before steps and queries).
    void Sync();

    b2World& world() { return *world_; }
    /// Pairs touching after the last step (for tests and tools).
    int touchingPairs() const { return static_cast<int>(touching_.size()); }

private:
    struct Pair {
        Ref<Collider2D> a, b;
        bool trigger = false;
        // Which sides have been told of the enter: only they are told of the exit.
        bool heardA = false, heardB = false;
    };
    using PairKey = std::pair<uint64_t, uint64_t>;
    struct Pending;

    Rigidbody2D* BodyFor(const Collider2D& c) const;
    void AttachCollider(Collider2D& c);
    void DetachCollider(Collider2D& c);
    void DestroyBodyOf(Rigidbody2D& rb);
    void SyncBody(Rigidbody2D& rb);
    void SyncCollider(Collider2D& c);
    void SyncJoint(SpringJoint2D& j);
    void DestroyJoint(SpringJoint2D& j);
    void CollectAndDeliver();
    void DeliverExitsOf(Collider2D& c);
    void UpdatePointer();
    std::vector<Collider2D*> HitsAt(Vec2 p);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<class JointListener> jointListener_;
    b2Body* ground_ = nullptr;
    std::vector<Rigidbody2D*> bodies_;
    std::unordered_map<const GameObject*, Rigidbody2D*> bodyOf_;  // objects with a body in the simulation
    std::vector<Collider2D*> colliders_;
    std::vector<SpringJoint2D*> joints_;
    std::map<PairKey, Pair> touching_;
    bool stepping_ = false;

    // Pointer state.
    Ref<GameObject> hover_;
    Ref<GameObject> pressed_;
};

}  // namespace engine
