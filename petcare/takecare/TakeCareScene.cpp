// The scene "TakeCare": the puppy's corner of a cosy room, the puppy on its blanket in the middle, the
// bowl on its left and the toys on its right; on the right edge the column of items and the four tabs;
// the way home in the top left corner.
#include <algorithm>
#include <string>

#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/fitting/Backgrounds.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "petcare/bath/MoonpuffBath.h"
#include "petcare/items/SelectableItems.h"
#include "petcare/takecare/Controller.h"
#include "shell/hand/Hand.h"

namespace TakeCare {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

const std::string kArt = "art/petcare/takecare/";
constexpr int kItems = 6;  // the longest tab

/// Reference pixels (top-left origin) to world units (100 px each, the screen's centre at 0).
Vec3 World(float x, float y) { return {(x - 667.f) / 100.f, (375.f - y) / 100.f, 0}; }
/// Reference pixels to a position from the canvas's centre.
Vec2 Screen(float x, float y) { return {x - 667.f, 375.f - y}; }

engine::SpritePtr Art(const std::string& name, int w, int h) { return engine::Sprites::Load(kArt + name + ".svg", w, h); }

Sprites Numbered(const std::string& stem, int n, int w, int h, const std::string& suffix = "") {
    Sprites out;
    for (int i = 0; i < n; ++i) out.push_back(Art(stem + "_" + std::to_string(i) + suffix, w, h));
    return out;
}

engine::SpriteRenderer* Picture(const std::string& name, Vec3 at, int order, engine::SpritePtr sprite = nullptr) {
    auto* g = GameObject::Create(name);
    g->transform().SetPosition(at);
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    r->sortingOrder = order;
    r->sprite = std::move(sprite);
    return r;
}

engine::SkeletonAnimation* Toy(const std::string& name, const std::string& rig, Vec3 at, Vec2 box, int order) {
    auto* g = GameObject::Create(name);
    g->transform().SetPosition(at);
    auto* a = g->AddComponent<engine::SkeletonAnimation>(kArt + rig + "/skeleton.json");
    a->sortingOrder = order;
    auto* c = g->AddComponent<engine::BoxCollider2D>();
    c->SetSize(box);
    c->SetOffset({0, box.y * 0.5f});
    c->SetTrigger(true);
    c->SetEnabled(false);  // on once the toy is in the room
    return a;
}

/// A one-shot burst of particles from the shared sheet (4 x 2 frames) or a picture of its own.
engine::ParticleSystem* Burst(const std::string& name, Vec3 at, int count, engine::SpritePtr sprite, int frame = -1) {
    auto* g = GameObject::Create(name);
    g->transform().SetPosition(at);
    auto* ps = g->AddComponent<engine::ParticleSystem>();
    ps->sortingOrder = 30;
    ps->sprite = std::move(sprite);
    auto& s = ps->settings();
    s.looping = false;
    s.playOnAwake = false;
    s.duration = 0.5f;
    s.rateOverTime = 0;
    s.bursts = {{0.f, count}};
    s.startLifetime = {0.6f, 1.0f};
    s.startSpeed = {1.5f, 3.f};
    s.startSize = {0.3f, 0.5f};
    s.startRotation = {0.f, 360.f};
    s.gravityModifier = 0.3f;
    s.shape = engine::ParticleShape::Circle;
    s.radius = 0.3f;
    s.simulationSpace = engine::ParticleSpace::World;
    if (frame >= 0) {
        s.textureSheetEnabled = true;
        s.tilesX = 4;
        s.tilesY = 2;
        s.startFrame = {(float(frame) + 0.2f) / 8.f, (float(frame) + 0.8f) / 8.f};
    }
    return ps;
}

void Room(Controller& c) {
    Picture("Background", {0, 0, 0}, -100, engine::Sprites::Load(kArt + "room.svg", 1334, 750))
        ->gameObject()
        .AddComponent<::Background>();  // covers the screen, whatever its shape

    // The blanket under the puppy; 0 and 5 are drawn upright and lie down turned.
    c.mantaSprites = Numbered("blanket", kItems, 460, 170);
    c.mantaSprites[0] = Art("blanket_0", 170, 460);
    c.mantaSprites[5] = Art("blanket_5", 170, 460);
    c.manta = Picture("Blanket", World(520, 660), 1, c.mantaSprites[0]);
    c.manta->transform().SetLocalRotation(90);
    c.toys = Picture("ToyPicture", World(885, 640), 2);

    // The puppy, its mouth (the feeding target) and its reaction to a tap.
    auto* mouth = GameObject::Create("Mouth");
    mouth->transform().SetPosition(World(520, 478));
    mouth->tag = "Player";
    auto* lips = mouth->AddComponent<engine::BoxCollider2D>();
    lips->SetSize({1.1f, 0.8f});
    lips->SetTrigger(true);
    c.mouth = mouth;

    auto* puppy = GameObject::Create("Puppy");
    puppy->transform().SetPosition(World(520, 690));
    puppy->transform().SetLocalScale({0.8f, 0.8f, 1});
    c.anim = puppy->AddComponent<engine::SkeletonAnimation>("art/characters/puppy/skeleton.json", "NS_idle");
    c.anim->sortingOrder = 5;
    auto* body = puppy->AddComponent<engine::BoxCollider2D>();
    body->SetSize({3.0f, 3.4f});
    body->SetOffset({0, 2.3f});
    body->SetTrigger(true);
    puppy->AddComponent<Bath::MoonpuffBath>()->anim = c.anim;

    // The bowl, the food in it (pressed to take a piece) and the piece on its way to the mouth.
    c.bolSprites = Numbered("bowl", kItems, 220, 120);
    auto* bowl = Picture("Bowl", World(250, 660), 3, c.bolSprites[0]);
    c.bolPosition = &bowl->gameObject();
    c.foodSprites = Numbered("food", kItems, 170, 80);
    c.foodSpritesMedium = Numbered("food", kItems, 170, 80, "_medium");
    c.foodSpritesLow = Numbered("food", kItems, 170, 80, "_low");
    c.cookieSprites = Numbered("piece", kItems, 64, 64);
    c.food = Picture("Food", World(250, 618), 4, c.foodSprites[0]);
    auto* take = c.food->gameObject().AddComponent<engine::BoxCollider2D>();
    take->SetSize({2.2f, 1.4f});
    take->SetOffset({0, -0.3f});
    c.food->gameObject().AddComponent<PuppyFood>();

    c.dragging = Picture("Piece", {0, 0, 0}, 40, c.cookieSprites[0]);
    auto& piece = c.dragging->gameObject();
    piece.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* crumb = piece.AddComponent<engine::CircleCollider2D>();
    crumb->SetRadius(0.28f);
    crumb->SetTrigger(true);
    piece.AddComponent<Cookie>();
    piece.SetActive(false);

    // Toys: the ball in front, the rope, the frog and the horse take turns at one spot.
    c.balls = Toy("Ball", "ball", World(690, 690), {1.3f, 1.3f}, 6);
    c.balls->gameObject().AddComponent<BallInteract>()->anim = c.balls;
    c.ropee = Toy("Rope", "rope", World(885, 690), {2.3f, 1.4f}, 4);
    auto* tennis = c.ropee->gameObject().AddComponent<TennisInteract>();
    tennis->anim = c.ropee;
    tennis->isRope = true;
    c.frog = Toy("Frog", "frog", World(885, 690), {1.8f, 1.7f}, 4);
    c.frog->gameObject().AddComponent<ToyInteract>()->anim = c.frog;
    c.horse = Toy("Horse", "horse", World(885, 690), {2.1f, 2.1f}, 4);
    c.horse->gameObject().AddComponent<ToyInteract>()->anim = c.horse;
}

void Effects(Controller& c) {
    auto sheet = engine::Sprites::Load("art/ui/particles.svg", 256, 128);
    // Pieces pour from above into the bowl.
    c.foodPart = Burst("FoodPour", World(250, 470), 14, c.cookieSprites[0]);
    auto& pour = c.foodPart->settings();
    pour.shape = engine::ParticleShape::Box;
    pour.boxSize = {0.9f, 0.1f};
    pour.startSpeed = {0.2f, 0.6f};
    pour.gravityModifier = 0.25f;
    pour.startLifetime = {0.55f, 0.7f};
    pour.bursts = {{0.f, 5}, {0.15f, 5}, {0.3f, 5}};
    pour.duration = 0.5f;

    // Crumbs of the food being eaten.
    c.eatParticles = Burst("Crumbs", World(520, 478), 12, c.cookieSprites[0]);
    c.eatParticles->settings().startSize = {0.12f, 0.22f};

    c.magic = Burst("Magic", World(520, 640), 26, sheet, 4);
    c.magic->settings().shape = engine::ParticleShape::Box;
    c.magic->settings().boxSize = {4.f, 1.2f};
    c.magic->settings().gravityModifier = -0.05f;
    c.magic->settings().startColor = engine::MinMaxColor(engine::Color::Hex(0xf4da40), engine::Color::Hex(0xff7fb6));
    auto* hearts = Burst("Hearts", {0, 0, 0}, 10, sheet, 6);
    hearts->transform().SetParent(&c.magic->transform(), false);
    hearts->transform().SetLocalPosition({0, 0.5f, 0});

    // Little balls that bounce on the floor: every bounce is heard.
    c.basketballBouncing = Burst("BounceBalls", World(690, 560), 8, Art("mini_ball", 48, 48));
    auto& b = c.basketballBouncing->settings();
    b.startLifetime = {2.4f, 2.8f};
    b.startSpeed = {3.f, 5.f};
    b.startSize = {0.3f, 0.42f};
    b.gravityModifier = 1.f;
    b.collisionEnabled = true;
    b.collisionFloor = World(0, 705).y;
    b.bounce = 0.65f;
    b.shape = engine::ParticleShape::Cone;
    b.coneAngle = 35;
    c.basketballBouncing->gameObject().AddComponent<BounceSound>()->particles = c.basketballBouncing;

    c.football = Burst("Confetti", World(690, 560), 30, sheet, 0);
    auto& f = c.football->settings();
    f.startFrame = {0.f, 0.99f};
    f.startColor = engine::MinMaxColor(engine::Color::Hex(0xff7fb6), engine::Color::Hex(0x9bcbeb));
    f.startLifetime = {1.f, 1.6f};
    f.startSpeed = {3.f, 5.5f};
    f.shape = engine::ParticleShape::Cone;
    f.coneAngle = 40;
}

void Tabs(Controller& c, engine::Transform* canvas) {
    auto* frame = ui::CreateRect("TabPanel", canvas, {130, 470}, Screen(1268, 430));
    // The marker first, so that it is drawn behind the tab it marks.
    auto* marker = ui::CreateImage("Connector", &frame->transform(), {150, 112}, {-14, 0}, kArt + "connector.svg");
    marker->raycastTarget = false;
    c.connector = marker->rectTransform();
    c.staticPanel = ui::CreateRect("Tabs", &frame->transform(), {130, 470}, {});
    const char* names[] = {"TabBol", "TabFood", "TabToys", "TabManta"};
    const char* icons[] = {"tab_bowl", "tab_food", "tab_toys", "tab_blanket"};
    for (int i = 0; i < 4; ++i) {
        auto* tab = ui::CreateButton(names[i], &c.staticPanel->transform(), {100, 100}, {0, 171.f - 114.f * float(i)},
                                     kArt + icons[i] + ".svg");
        engine::Ref<Controller> ref(&c);
        tab->onClick.Add([ref, i] {
            if (auto* cc = ref.get()) cc->ChangeState(i);
        });
    }
    // The one back control of every room: the orange arrow in the top left corner.
    auto* home = ui::CreateButton("Return", canvas, {112, 112}, Screen(78, 78), "art/ui/btn_back.svg");
    // Held in the corner however wide the screen is, where the other rooms have theirs.
    auto* corner = engine::RectTransform::Of(home->gameObject());
    corner->SetAnchors({0, 1}, {0, 1});
    corner->SetAnchoredPosition({78, -78});
    engine::Ref<Controller> ref(&c);
    home->onClick.Add([ref] {
        if (auto* cc = ref.get()) cc->FakeBack();
    });
}

void ItemPanel(Controller& c, engine::Transform* canvas) {
    auto* panel = ui::CreateImage("ItemPanel", canvas, {170, 612}, Screen(1120, 438), kArt + "panel_items.svg");
    auto* items = ui::CreateRect("Items", &panel->transform(), {140, 576}, {});
    items->SetAnchors({0.5f, 1}, {0.5f, 1});
    items->SetPivot({0.5f, 1});
    items->SetAnchoredPosition({0, -16});
    auto* grid = items->gameObject().AddComponent<engine::GridLayoutGroup>();
    grid->spacing = {0, 8};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = {0.5f, 1};
    c.dynamicParent = items;
    c.bolCellSize = c.foodCellSize = c.mantaCellSize = {136, 88};
    c.toysCellSize = {136, 100};
    for (int i = 0; i < kItems; ++i) {
        auto* b = CreateItemButton("Item" + std::to_string(i), &items->transform(), {136, 96}, {}, i);
        if (auto* image = b->gameObject().GetComponent<engine::Image>()) image->preserveAspect = true;
        engine::Ref<Controller> ref(&c);
        b->click->onClick.Add([ref, i] {
            if (auto* cc = ref.get()) cc->ChangeItem(i);
        });
    }
}

}  // namespace

void BuildScene(const activity::Definition&) {
    services::EnsureRoot();
    auto* root = GameObject::Create("TakeCare");
    auto* c = root->AddComponent<Controller>();
    activity::Apply(Controller::kScene, *c);

    Room(*c);
    Effects(*c);
    c->toysSprites = {Art("toy_rope", 120, 96), Art("toy_basketball", 120, 96), Art("toy_football", 120, 96),
                      Art("toy_frog", 120, 96), Art("toy_horse", 120, 96)};

    c->eatSFX = services::LoadClip("Sounds/eat_munch");
    c->bolSFX = services::LoadClip("Sounds/bowl_clink");
    c->foodSFX = services::LoadClip("Sounds/food_pour");
    c->toySFX = services::LoadClip("Sounds/toy_squeak");
    c->ballSFX = services::LoadClip("Sounds/ball_kick");
    c->mantaSFX = services::LoadClip("Sounds/blanket_swish");
    c->magicSFX = services::LoadClip("Sounds/magic");
    c->magicTennisBalls = services::LoadClip("Sounds/magic");
    c->rope = services::LoadClip("Sounds/rope");
    c->stars = services::LoadClip("Sounds/stars_burst");
    c->goal = services::LoadClip("Sounds/goal_cheer");
    c->supporters = services::LoadClip("Sounds/crowd_supporters");
    c->footshoot = services::LoadClip("Sounds/ball_kick");
    c->bouncing = {services::LoadClip("Sounds/ball_bounce"), services::LoadClip("Sounds/ball_bounce_low")};
    c->yummy = {services::LoadClip("Sounds/voice_yummy_1"), services::LoadClip("Sounds/voice_aww_1")};
    c->yummyTime = 3.f;

    engine::Canvas* canvas = ui::CreateCanvas("TakeCareCanvas", 10, &root->transform());
    ItemPanel(*c, &canvas->transform());
    Tabs(*c, &canvas->transform());

    // The hand points with its fingertip and never takes the press meant for the food.
    engine::Canvas* top = ui::CreateCanvas("HandCanvas", 20, &root->transform());
    auto* hand = Hand::CreateOnCanvas(&top->transform());
    hand->gameObject().SetActive(false);
    c->hand = hand;
}

}  // namespace TakeCare
