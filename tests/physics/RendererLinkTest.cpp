// Physics meets the renderer: a collider fits its object's sprite, and the pointer goes through the
// main camera wherever it looks.
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "physics_support.h"

using namespace engine;
using physicstest::Recorder;

class RendererLink : public physicstest::PhysicsFixture {};

TEST_F(RendererLink, ABoxAddedAtRunTimeFitsItsSpriteAndTheCameraAimsThePointer) {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->AddComponent<Camera>();
    camObj->transform().SetPosition({5, 0, 0});  // the camera looks five units to the right

    GameObject* g = GameObject::Create("Crate");
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = Sprites::Load("art/ui/star.svg", 200, 100);  // 2 x 1 units
    g->transform().SetPosition({5, 0, 0});
    auto* box = g->AddComponent<BoxCollider2D>();
    auto* rec = g->AddComponent<Recorder>();
    h->Step(2);
    Rect b = box->bounds();
    EXPECT_NEAR(b.w, sr->bounds().w, 0.05f);  // Box2D adds a thin skin
    EXPECT_NEAR(b.h, sr->bounds().h, 0.05f);

    // The centre of the screen is the camera's centre, where the crate is.
    h->Tap({667, 375});
    EXPECT_EQ(rec->Count("MouseDown"), 1);
    EXPECT_EQ(rec->Count("MouseUp"), 1);
}
