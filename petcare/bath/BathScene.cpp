// The scenes "Bath" and "Lake": the room, the sloth in the tub (or the lake), the shelf along the
// bottom right, the shower head and its carousel at the top, the shop button, hearts and splashes.
#include <string>

#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Prefab.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "petcare/bath/BathHint.h"
#include "petcare/bath/Content.h"
#include "petcare/bath/Controller.h"
#include "petcare/bath/MoonpuffBath.h"
#include "petcare/cabinet/CabinetScene.h"
#include "petcare/consumables/Consumable.h"
#include "petcare/consumables/ConsumablesList.h"
#include "petcare/consumables/Shelf.h"
#include "shell/fitting/Backgrounds.h"
#include "shell/hand/Hand.h"
#include "shell/kit/SceneKit.h"

namespace Bath {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using Consumable::kBathItems;
using Shape = kit::BodyDef::Shape;

constexpr const char* kArt = "art/petcare/bath/";
// Where the pet's feet stand. The water, tub, splashes, sparkles and heart targets take their x
// from here, so they follow a sideways move; their heights are written out by hand and do not
// follow a change of y.
const Vec3 kPet{-3.0f, -3.25f, 0};

// Takes a bare name from this room's own folder; pictures shared with other screens, such as the
// arrows and the shop button, are given by full path instead.
std::string Art(const std::string& name) { return std::string(kArt) + name + ".svg"; }

/// A spray, burst or glow of the shared sheet, in the few numbers that tell them apart.
struct Fx {
    kit::SheetFrame frame = kit::kBubble;
    engine::MinMaxColor colour{Color::White()};
    float rate = 20, lifetime = 1, speed = 1, size = 0.3f, gravity = 0, cone = 25, radius = 0.1f;
    float rotation = 0;      // degrees: 0 sprays up, 180 down
    bool play = true, loop = true;
    // Above 0, this many particles come out at once and the rate is ignored.
    int burst = 0;
    int order = 40;
};

// Lifetime, speed and size in Fx are upper ends; the lower end is a fixed share of them. A speed
// of 2.5 gives particles between 1.5 and 2.5, and a lifetime of 0.8 gives 0.56 to 0.8.
engine::ParticleSettings Settings(const Fx& f) {
    auto s = kit::ParticleDef::SheetSettings();
    s.playOnAwake = f.play;
    s.looping = f.loop;
    s.duration = f.loop ? 5.f : 1.f;
    // A burst silences the steady stream. Without this a splash of 18 would also leak the default
    // 20 particles a second.
    s.rateOverTime = f.burst > 0 ? 0 : f.rate;
    if (f.burst > 0) s.bursts = {{0.f, f.burst}};
    s.startLifetime = {f.lifetime * 0.7f, f.lifetime};
    s.startSpeed = {f.speed * 0.6f, f.speed};
    s.startSize = {f.size * 0.7f, f.size};
    s.startRotation = {-20.f, 20.f};
    s.startColor = f.colour;
    s.gravityModifier = f.gravity;
    s.shape = engine::ParticleShape::Cone;
    s.coneAngle = f.cone;
    s.radius = f.radius;
    s.startFrame = engine::MinMax(kit::FrameOf(f.frame));
    s.sizeStart = 1;
    s.sizeEnd = 0.4f;
    return s;
}

// The place and the rotation are both relative to the parent: under the shower head an effect
// travels with it, under the root it stays put in the room.
engine::ParticleSystem* Effect(const std::string& name, Transform* parent, const Fx& f, Vec3 at = {}) {
    auto* ps = kit::Particles(name, parent, {.settings = Settings(f), .order = f.order}, at);
    ps->transform().SetLocalRotation(f.rotation);
    return ps;
}

// Wraps an effect as a recipe that builds a new one under whatever parent it is given. Name and
// numbers are captured by copy, because the recipe runs long after the caller's temporaries are
// gone.
engine::Prefab EffectPrefab(const std::string& name, Fx f) {
    return {[name, f](Transform* parent) { return &Effect(name, parent, f)->gameObject(); }};
}

Color Hex(uint32_t rgb) { return Color::Hex(rgb); }

/// A bath ball's full-screen background, with sparkles over the pet while it shows.
engine::Prefab BallBackground(const Consumable::BathItem& ball, bool bath) {
    // The ball is captured by reference, which holds because Items passes rows of kBathItems. A
    // local or temporary BathItem would be gone by the time the prefab is built.
    return {[&ball, bath](Transform* parent) {
        auto* g = GameObject::Create(std::string("BathBall_") + ball.name, parent);
        // Starts fully transparent, so nothing shows until its alpha is raised. Either order puts
        // it above the room's picture (-100) and the lake's sun (-99) but behind the pet (5) and
        // the water.
        kit::AddSprite(
            *g, {.art = Art(std::string("ball_bg_") + ball.name), .w = 1334, .h = 750, .order = bath ? -90 : -80})
            ->color = {1, 1, 1, 0};
        g->AddComponent<::Background>();  // a full-screen picture like the room's
        // Another class than the one just added, despite the shared name: this one belongs to the
        // consumables and takes the three times below.
        auto* b = g->AddComponent<Consumable::Background>();
        b->showTime = 0.6f;
        b->time = 6.f;
        b->fadeTime = 1.2f;
        // A child of the background, so the sparkles come and go with it.
        Effect("Sparkles", &g->transform(),
               {.frame = ball.sparkle, .colour = {ball.colour, Color::White()}, .rate = 12, .lifetime = 1.6f,
                .speed = 1.4f, .size = 0.35f, .cone = 60, .radius = 1.2f},
               {kPet.x, -1.f, 0});
        return g;
    }};
}

void Backdrop(Transform* root, bool bath) {
    auto* background = kit::Part("Background", root);
    kit::AddSprite(*background, {.art = Art(bath ? "bath_room" : "lake"), .w = 1334, .h = 750, .order = -100});
    background->AddComponent<::Background>();  // covers the screen, whatever its shape
    if (!bath) {
        // The lake's sun: in the sky left of the middle, which every screen shape shows and where the
        // star counter (top right) never lies. A child of the backdrop, so it grows with it.
        kit::Sprite("Sun", &background->transform(), {.art = Art("sun"), .w = 132, .h = 132, .order = -99},
                    {-2.4f, 2.25f, 0});
    }
}

// The sloth, sitting in the water; a tap makes it laugh.
engine::SkeletonAnimation* Pet(Transform* root, Controller* controller) {
    auto* petObj = kit::Part("Moonpuff", root, kPet);
    // The scale is on the object, so the rig shrinks about its feet and stays standing on kPet.
    petObj->transform().SetLocalScale({0.9f, 0.9f, 1});
    auto* pet = petObj->AddComponent<engine::SkeletonAnimation>("art/pets/sloth/skeleton.json", "idle");
    pet->sortingOrder = 5;
    petObj->tag = "Player";
    // In the object's own units, before the 0.9 scale, the box runs from 0.3 to 4.5 above the feet
    // (2.4 less and plus half of 4.2).
    kit::AddBody(*petObj, {.shape = Shape::Box, .size = {2.9f, 4.2f}, .offset = {0, 2.4f}, .trigger = true});
    petObj->AddComponent<MoonpuffBath>()->anim = pet;
    // The controller, MoonpuffBath and later the shelf's list all hold this one rig, so an
    // animation set by one is seen by the others. Autoplay waits until bathAnim is set.
    controller->bathAnim = pet;
    return pet;
}

/// The rising water and the tub, or the lake's water; the lake's is returned for the bath balls' tints.
engine::SpriteRenderer* Water(Transform* root, Controller* controller, bool bath) {
    auto* waterObj = kit::Part("Water", root, {kPet.x, bath ? -3.55f : -3.6f, 0});
    auto* water = waterObj->AddComponent<engine::SkeletonAnimation>("art/petcare/bath/water/skeleton.json", "idle");
    // The orders stack the scene from back to front: pet 5, rising water 8, lake water 9, tub 10,
    // splashes 12. That is what makes the pet sit in the water rather than in front of it.
    water->sortingOrder = 8;
    // At the lake the water is the lake itself; the rising water is a bath's.
    if (!bath) water->color = {1, 1, 1, 0};
    // Set in both rooms, so the controller has a water rig to drive at the lake too, where it is
    // invisible.
    controller->waterAnim = water;
    if (bath) {
        kit::Sprite("Tub", root, {.art = Art("tub"), .w = 660, .h = 260, .order = 10}, {kPet.x, -2.75f, 0});
        // The bath has no lake water to tint; this null ends up in the shelf's lakeWater, so code
        // that uses the field must allow for it.
        return nullptr;
    }
    return kit::Sprite("LakeWater", root, {.art = Art("lake_water"), .w = 900, .h = 250, .order = 9},
                       {kPet.x + 0.2f, -2.95f, 0});
}

/// Each shampoo's lather and each bath ball's background, sound and voices.
void Items(Consumable::ConsumablesList* list) {
    // FirstOf gives the row where a kind begins in kBathItems, and the loop adds k to it. The rows
    // of one kind must therefore stand together in the table.
    const int shampoos = Consumable::FirstOf(Consumable::BathTypes::Champu);
    const int balls = Consumable::FirstOf(Consumable::BathTypes::BathBall);
    // One k serves shampoos and bath balls alike, counted by shampoTemplates. There must be as
    // many balls as shampoos, and the ball arrays need room for the same count.
    for (size_t k = 0; k < list->shampoTemplates.size(); ++k) {
        const Consumable::BathItem& shampoo = kBathItems[size_t(shampoos) + k];
        const Consumable::BathItem& ball = kBathItems[size_t(balls) + k];
        // Clip files count from 1 while k counts from 0: the first ball plays "bath_ball_1".
        list->bathBalls[k] = services::LoadClip("Sounds/bath_ball_" + std::to_string(k + 1));
        // Turned by 180 degrees, the lather pours down, in the shampoo's own colour. It does not
        // play when built and has to be started.
        list->shampoTemplates[k] =
            EffectPrefab("ShampooPour", {.frame = kit::kDot, .colour = {shampoo.colour, Color::White()}, .rate = 40,
                                         .lifetime = 0.8f, .speed = 2.5f, .size = 0.22f, .gravity = 0.3f, .cone = 12,
                                         .rotation = 180, .play = false});
        // Both rooms' versions are prepared whichever room is being built; they differ just in
        // drawing order, -90 for the bath and -80 for the lake.
        list->bathBallsTemplates[k] = BallBackground(ball, true);
        list->lakeBallsTemplates[k] = BallBackground(ball, false);
        // Two voice lines per ball, ending in "_1" and "_2".
        for (int v = 1; v <= 2; ++v)
            list->ballVoices[k].push_back(
                services::LoadClip("Narrations/en/bath_" + std::string(ball.name) + "_" + std::to_string(v)));
    }
    // Negative gravity makes the foam drift upwards. Like the pour, it waits to be started.
    list->soapPS = EffectPrefab("SoapFoam", {.frame = kit::kBubble, .rate = 26, .lifetime = 1.2f, .speed = 0.7f,
                                             .size = 0.4f, .gravity = -0.03f, .cone = 70, .radius = 0.3f, .play = false});
    // Unlike the foam and the pour, this one keeps the default play = true, so the bubbles start
    // as soon as the prefab is built.
    list->shampooPart = EffectPrefab("ShampooBubbles", {.frame = kit::kBubble, .rate = 18, .lifetime = 1.4f, .speed = 0.8f,
                                                        .size = 0.45f, .gravity = -0.05f, .cone = 80, .radius = 0.8f});
}

// The shelf along the bottom right, its right arrow whole on the reference screen.
Consumable::ConsumablesList* Shelf(Transform* root, Controller* controller, engine::SkeletonAnimation* pet,
                                   engine::SpriteRenderer* lakeWater, bool bath) {
    // Anything that depends on the room is passed in here: the flag, the pet's rig and the lake's
    // water, which is why BuildRoom makes the pet and the water before the shelf.
    Consumable::ShelfDef shelfDef{.position = {1.3f, -3.0f, 0}, .separation = 1.2f, .isBath = bath};
    auto* list = Consumable::BuildShelf(shelfDef, root);
    // Autoplay reaches the shelf through the controller and does nothing until this is set.
    controller->list = list;
    list->bathAnim = pet;
    list->lakeWater = lakeWater;
    // Just right of the pet's middle, at x = -3.0 + 0.9 = -2.1, and at the height of the water.
    list->ballDropPoint = {kPet.x + 0.9f, -2.55f, 0};
    list->lifes = {3.f, 3.f, 4.f};
    list->welldoneTime = 20.f;
    list->soapLaughTime = 15.f;
    list->brush = services::LoadClip("Sounds/scrub_loop");
    list->shampoo = services::LoadClip("Sounds/shampoo_loop");
    Items(list);
    return list;
}

// The shower head, resting at the right; its sprays hang below it.
ShowerDrag* ShowerHead(Transform* root, Controller* controller) {
    // One index stands for a shower throughout: its row in kShowers, its picture, spray, sound and
    // hearts, and the id of its carousel icon. Reordering the rows means renaming the numbered
    // pictures as well.
    for (size_t i = 0; i < kShowers.size(); ++i)
        controller->showers[i] = engine::Sprites::Load(Art("shower_" + std::to_string(i)), 190, 190);
    auto* head = kit::Part("Shower", root, {4.55f, 1.05f, 0});
    // Shower 0 is the one on the head when the room opens. Order 34 keeps the head just in front
    // of its sprays at 33.
    kit::AddSprite(*head, controller->showers[0], 34);
    kit::AddBody(*head, {.shape = Shape::Box, .size = {1.7f, 1.7f}});
    auto* drag = head->AddComponent<ShowerDrag>();
    for (size_t i = 0; i < kShowers.size(); ++i) {
        const ShowerRow& row = kShowers[i];
        // All the sprays hang on the head at once, silent, so changing shower is a matter of which
        // one is played. A rotation of 155 leans the water 25 degrees off straight down.
        drag->sprays[i] = Effect(row.spray, &head->transform(),
                                 {.frame = row.frame, .colour = {Hex(row.from), Hex(row.to)}, .rate = row.rate,
                                  .lifetime = 0.9f, .speed = 4.f, .size = row.size, .gravity = 0.4f, .cone = 14,
                                  .rotation = 155, .play = false, .order = 33},
                                 {-0.35f, -0.55f, 0});
    }
    for (size_t i = 0; i < kShowers.size(); ++i) drag->sound[i] = services::LoadClip(kShowers[i].sound);
    // The controller gets the object, from which autoplay starts its drag; the returned component
    // goes to the first-visit hint, which asks it whether the child is dragging.
    controller->shower = head;
    return drag;
}

// Hearts that grow round the pet's head while a heart shower is held; at the lake, round the pet.
void Hearts(Transform* root, Controller* controller, bool bath) {
    for (size_t i = 0; i < kShowers.size(); ++i) {
        // Plain water brings no hearts. Its entry in hearthParents is not filled in here, so a
        // reader must check the shower or the entry first.
        if (IsPlainWater(int(i))) continue;
        auto* parent = kit::Part(kShowers[i].hearts, root);
        // The hearts start in a row just under the resting shower head, which hangs at (4.55,
        // 1.05).
        const Vec3 starts[3] = {{3.6f, 0.3f, 0}, {4.5f, 0.1f, 0}, {5.4f, 0.3f, 0}};
        for (int k = 0; k < 3; ++k) {
            auto* h = kit::Sprite("Heart" + std::to_string(k), &parent->transform(),
                                  {.art = Art(kShowers[i].heartArt), .w = 100, .h = 90, .order = 36}, starts[k]);
            // Hidden twice over, by alpha and by a scale of zero; both must be raised before a
            // heart is seen.
            h->color = {1, 1, 1, 0};
            h->transform().SetLocalScale({0, 0, 0});
        }
        controller->hearthParents[i] = parent;
    }
    // Three targets in an arch over the pet's head, at x = -4.5, -3 and -1.5 with the middle one
    // highest. The same three serve the hearts of whichever shower is held.
    controller->finalPosition = {Vec3{kPet.x - 1.5f, 1.6f, 0}, Vec3{kPet.x, 2.25f, 0}, Vec3{kPet.x + 1.5f, 1.6f, 0}};
    // The lake has the growing hearts as well as the particle ones below; in the bath lakeHearts
    // is not filled in.
    if (bath) return;
    for (size_t i = 0; i < kShowers.size(); ++i) {
        if (IsPlainWater(int(i))) continue;
        const ShowerRow& row = kShowers[i];
        // Placed under the root and not under the shower head, so these hearts stay round the pet
        // while the shower is moved about.
        controller->lakeHearts[i] =
            Effect(row.lakeHearts, root,
                   {.frame = kit::kHeart, .colour = {Hex(row.from), Hex(row.to)}, .rate = 10, .lifetime = 2.f,
                    .speed = 1.2f, .size = 0.4f, .cone = 40, .radius = 1.2f, .play = false, .order = 12},
                   {kPet.x, -2.2f, 0});
    }
}

// Splashes and drying, started by the pet's own animation events.
void Splashes(Transform* root, Controller* controller) {
    // A one-shot: no loop, not played when built, 18 drops at once when started. The particles
    // fall back because the gravity is positive.
    const Fx splash{.frame = kit::kDot, .colour = {Hex(0x9bcbeb), Color::White()}, .lifetime = 0.7f, .speed = 3.f,
                    .size = 0.25f, .gravity = 0.6f, .cone = 35, .play = false, .loop = false, .burst = 18, .order = 12};
    controller->LeftSplash = Effect("LeftSplash", root, splash, {kPet.x - 1.4f, -2.4f, 0});
    controller->RightSplash = Effect("RightSplash", root, splash, {kPet.x + 1.4f, -2.4f, 0});
    controller->MiddleSplash = Effect("MiddleSplash", root, splash, {kPet.x, -2.6f, 0});
    // Starts from a copy of the splash, so it stays a one-shot burst at the same order; a change
    // to the splash's lifetime, speed, size or cone reaches the drying too.
    Fx dry = splash;
    dry.frame = kit::kSparkle;
    dry.colour = {Color::White(), Hex(0xfff3a8)};
    dry.gravity = -0.1f;
    dry.burst = 14;
    controller->DrayPS = Effect("Dry", root, dry, {kPet.x, 0.2f, 0});
}

void ShowerIcons(Transform* carousel, Showers* showers) {
    auto* strip = kit::Part("Icons", carousel);
    for (size_t i = 0; i < kShowers.size(); ++i) {
        // The place comes from the shower's row and is not worked out from the carousel's spacing.
        auto* icon = kit::Part("ShowerIcon" + std::to_string(i), &strip->transform(), {kShowers[i].iconX, 0, 0});
        kit::AddBody(*icon, {.shape = Shape::Box, .size = {1.2f, 1.2f}});
        // Kinematic, so gravity and collisions leave the icon alone and it moves just when code
        // moves it.
        icon->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        // The id is the shower's index in kShowers, which is how a touched icon says which shower
        // it stands for.
        icon->AddComponent<ShowerButtons>()->id = int(i);
        // The picture is a child of the icon, so its animator works on the picture and leaves the
        // body and the strip's position alone.
        auto* pic = kit::Sprite("Picture", &icon->transform(),
                                {.art = Art("shower_icon_" + std::to_string(i)), .w = 120, .h = 120, .order = 31});
        // Shows the picture through the carousel's window alone; the icons to either side are
        // hidden without being switched off.
        pic->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
        pic->gameObject().AddComponent<engine::Animator>()->LoadController("consumable_item");
        showers->showers[i] = &icon->transform();
    }
}

// A thin upright trigger on one side of the window. An icon resting in the middle reaches 0.6 and
// the edge begins at 0.75 - 0.03 = 0.72, so a centred icon touches neither edge. Wider icon bodies
// would use up that gap of 0.12.
Detector* Edge(Transform* carousel, const char* name, float x, bool in) {
    auto* g = kit::Part(name, carousel, {x, 0, 0});
    kit::AddBody(*g, {.shape = Shape::Box, .size = {0.06f, 0.6f}, .trigger = true});
    auto* d = g->AddComponent<Detector>();
    d->_in = in;
    return d;
}

// The shower carousel at the top: one icon in the window, an arrow either side.
void Carousel(Transform* root) {
    auto* carousel = kit::Part("ShowerCarousel", root, {1.3f, 2.85f, 0});
    kit::Sprite("Frame", &carousel->transform(), {.art = Art("carousel_frame"), .w = 200, .h = 150, .order = 30});
    // The window is 150 pixels wide, 1.5 units, so its sides lie at -0.75 and 0.75, where the two
    // edges stand. The mask's range of 30 to 32 takes in the icon pictures at 31.
    kit::AddMask(*kit::Part("Window", &carousel->transform()),
                 {.art = Art("carousel_window"), .w = 150, .h = 130, .range = true, .back = 30, .front = 32});
    auto* showers = carousel->AddComponent<Showers>();
    showers->spacing = 2.4f;
    ShowerIcons(&carousel->transform(), showers);
    Detector* left = Edge(&carousel->transform(), "CarouselEdgeLeft", -0.75f, false);
    Detector* right = Edge(&carousel->transform(), "CarouselEdgeRight", 0.75f, true);
    // The left arrow is made first, then the right. Both are given both detectors, so either can
    // watch an icon leave on one side and enter on the other.
    for (bool r : {false, true}) {
        auto* a = kit::Part(r ? "ShowerRight" : "ShowerLeft", &carousel->transform(), {r ? 1.35f : -1.35f, 0, 0});
        kit::AddSprite(
            *a, {.art = r ? "art/ui/btn_arrow_right.svg" : "art/ui/btn_arrow_left.svg", .w = 84, .h = 84, .order = 32});
        kit::AddBody(*a, {.shape = Shape::Circle, .radius = 0.42f});
        auto* arrow = a->AddComponent<ShowerArrows>();
        arrow->isRight = r;
        arrow->detectorLeft = left;
        arrow->detectorRight = right;
    }
    // A static shared by the two arrows, so it is set once here, and each room built points it at
    // its own carousel.
    ShowerArrows::showers = showers;
}

// The shop: the cabinet of this room.
void ShopButton(Transform* root, bool bath) {
    // Autoplay's shop visit is given this object's name, so renaming it here alone would break the
    // visit.
    auto* shop = kit::Part("ShopButton", root, {5.95f, -1.55f, 0});
    kit::AddSprite(*shop, {.art = "art/ui/btn_shop.svg", .w = 112, .h = 112, .order = 32});
    // The radius matches the picture: 112 pixels are 1.12 units across, half of which is 0.56.
    kit::AddBody(*shop, {.shape = Shape::Circle, .radius = 0.56f});
    shop->AddComponent<OpenShop>()->isBath = bath;
}

// A first visit: the hand shows the shower, then a soap. It points with its fingertip and never
// takes the press meant for what lies under it.
void FirstVisitHint(GameObject* root, ShowerDrag* drag, Consumable::ConsumablesList* list,
                    engine::SkeletonAnimation* pet, bool bath) {
    engine::Canvas* top = engine::ui::CreateCanvas("HandCanvas", 20, &root->transform());
    auto* hint = root->AddComponent<BathHint>();
    // A key of its own for each room: having learnt the bath, the child is still shown the lake.
    // Changing a key's text brings the lesson back for those who have had it.
    hint->doneKey = bath ? "BathHintDone" : "LakeHintDone";
    hint->hand = Hand::CreateOnCanvas(&top->transform());
    // Hidden until BathHint::Start has read the preference, so on later visits the hand does not
    // flash up first.
    hint->hand->gameObject().SetActive(false);
    hint->shower = drag;
    hint->list = list;
    // The hint adds its own height to this object's position, which is at the feet, to aim at the
    // pet's middle.
    hint->pet = &pet->gameObject();
}

// The order follows what is handed on: the shelf needs the pet and the lake water, and the hint,
// built last, needs the shower, the shelf and the pet.
void BuildRoom(const activity::Definition& def, bool bath) {
    // Opened without a backdrop option, because Backdrop below draws the room and, at the lake,
    // hangs the sun on it.
    auto [root, controller] = kit::Open<Controller>(def, {});
    controller->hearthTime = 2.f;
    Transform* room = &root->transform();
    Backdrop(room, bath);
    engine::SkeletonAnimation* pet = Pet(room, controller);
    engine::SpriteRenderer* lakeWater = Water(room, controller, bath);
    Consumable::ConsumablesList* list = Shelf(room, controller, pet, lakeWater, bath);
    ShowerDrag* drag = ShowerHead(room, controller);
    Hearts(room, controller, bath);
    Splashes(room, controller);
    Carousel(room);
    ShopButton(room, bath);
    FirstVisitHint(root, drag, list, pet, bath);
}

void BuildCabinetFor(bool bath) {
    Cabinet::CabinetDef def;
    def.name = bath ? "BathCabinet" : "LakeCabinet";
    def.scID = bath ? 0 : 1;
    def.consumableGame = bath ? 1u : 2u;
    def.cupboardArt = std::string("art/petcare/cabinet/") + (bath ? "cupboard_bath.svg" : "cupboard_lake.svg");
    def.pageArt = "art/petcare/cabinet/page_shelves.svg";
    def.pages = Cabinet::PagesOfSeven(Consumable::kItemCount);
    def.itemArt = Consumable::ItemArt;
    // The close button carries the same OpenShop component as the room's shop button, with the
    // same flag, so the cabinet leads back to the room it belongs to. The flag is captured by
    // copy, as the callback is run by the cabinet's builder.
    def.dressClose = [bath](GameObject* button) { button->AddComponent<OpenShop>()->isBath = bath; };
    Cabinet::BuildCabinet(def);
}

}  // namespace

// Four thin entry points, because the activity table takes a function of the definition alone and
// has no place for the bath-or-lake flag.
void BuildBath(const activity::Definition& def) { BuildRoom(def, true); }
void BuildLake(const activity::Definition& def) { BuildRoom(def, false); }
// The cabinets ignore their definition: the flag decides their name, art and stock.
void BuildBathCabinet(const activity::Definition&) { BuildCabinetFor(true); }
void BuildLakeCabinet(const activity::Definition&) { BuildCabinetFor(false); }

}  // namespace Bath
