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
#include "petcare/bath/Controller.h"
#include "petcare/bath/MoonpuffBath.h"
#include "petcare/cabinet/CabinetScene.h"
#include "petcare/consumables/Consumable.h"
#include "petcare/consumables/ConsumablesList.h"
#include "petcare/consumables/Shelf.h"
#include "shell/fitting/Backgrounds.h"
#include "shell/hand/Hand.h"

namespace Bath {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

constexpr const char* kArt = "art/petcare/bath/";
const Vec3 kPet{-3.0f, -3.25f, 0};

std::string Art(const std::string& name) { return std::string(kArt) + name + ".svg"; }

engine::SpriteRenderer* Sprite(GameObject* g, const std::string& art, int w, int h, int order) {
    auto* sr = g->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprites::Load(art, w, h);
    sr->sortingOrder = order;
    return sr;
}

GameObject* Part(const std::string& name, engine::Transform* parent, Vec3 at) {
    auto* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(at);
    return g;
}

/// Frames of the shared particle sheet: paper, dot, triangle, streamer, sparkle, star, heart, bubble.
enum Frame { kDot = 1, kSparkle = 4, kStar = 5, kHeart = 6, kBubble = 7 };

struct Fx {
    int frame = kBubble;
    bool sheetRandom = false;
    engine::MinMaxColor colour{Color::White()};
    float rate = 20, lifetime = 1, speed = 1, size = 0.3f, gravity = 0, cone = 25, radius = 0.1f;
    float rotation = 0;      // degrees: 0 sprays up, 180 down
    bool play = true, loop = true, world = true;
    int burst = 0;
    int order = 40;
};

engine::ParticleSystem* Particles(GameObject* g, const Fx& f) {
    auto* ps = g->AddComponent<engine::ParticleSystem>();
    ps->sprite = engine::Sprites::Load("art/ui/particles.svg", 256, 128);
    ps->sortingOrder = f.order;
    auto& s = ps->settings();
    s.playOnAwake = f.play;
    s.looping = f.loop;
    s.duration = f.loop ? 5.f : 1.f;
    s.rateOverTime = f.burst > 0 ? 0 : f.rate;
    if (f.burst > 0) s.bursts = {{0.f, f.burst}};
    s.startLifetime = {f.lifetime * 0.7f, f.lifetime};
    s.startSpeed = {f.speed * 0.6f, f.speed};
    s.startSize = {f.size * 0.7f, f.size};
    s.startRotation = {-20.f, 20.f};
    s.startColor = f.colour;
    s.gravityModifier = f.gravity;
    s.simulationSpace = f.world ? engine::ParticleSpace::World : engine::ParticleSpace::Local;
    s.shape = engine::ParticleShape::Cone;
    s.coneAngle = f.cone;
    s.radius = f.radius;
    s.textureSheetEnabled = true;
    s.tilesX = 4;
    s.tilesY = 2;
    s.startFrame = f.sheetRandom ? engine::MinMax(0.f, 1.f) : engine::MinMax(float(f.frame) / 7.f);
    s.sizeOverLifetimeEnabled = true;
    s.sizeStart = 1;
    s.sizeEnd = 0.4f;
    g->transform().SetLocalRotation(f.rotation);
    return ps;
}

engine::Prefab Effect(const std::string& name, Fx f) {
    return {[name, f](engine::Transform* parent) {
        auto* g = GameObject::Create(name, parent);
        Particles(g, f);
        return g;
    }};
}

// The shampoos' colours (ids 7-13) and the bath balls' (14-20), also the lake's water tints.
const Color kShampoo[7] = {Color::Hex(0xff7fb6), Color::Hex(0x9bcbeb), Color::Hex(0x7fdc5a), Color::Hex(0xf4da40),
                           Color::Hex(0xb79ce8), Color::Hex(0x40c1ac), Color::Hex(0xffb347)};
const Color kBallWater[7] = {Color::Hex(0xa8f08a), Color::Hex(0xffc4de), Color::Hex(0xfff3a8), Color::Hex(0xc9ecff),
                             Color::Hex(0xe0d0ff), Color::Hex(0xb5f0ea), Color::Hex(0xffd9a8)};
const char* kBallNames[7] = {"slime", "donut", "glitter", "freeze", "moonpuff", "bubbles", "cool"};

engine::Prefab BallBackground(int k, bool bath) {
    return {[k, bath](engine::Transform* parent) {
        auto* g = GameObject::Create(std::string("BathBall_") + kBallNames[k], parent);
        Sprite(g, Art(std::string("ball_bg_") + kBallNames[k]), 1334, 750, bath ? -90 : -80)->color = {1, 1, 1, 0};
        g->AddComponent<::Background>();  // a full-screen picture like the room's
        auto* b = g->AddComponent<Consumable::Background>();
        b->showTime = 0.6f;
        b->time = 6.f;
        b->fadeTime = 1.2f;
        // Sparkles over the pet while the background shows.
        auto* fx = Part("Sparkles", &g->transform(), {kPet.x, -1.f, 0});
        Particles(fx, {.frame = k == 3 ? kSparkle : k == 5 ? kBubble : kStar, .colour = {kShampoo[k], Color::White()},
                       .rate = 12, .lifetime = 1.6f, .speed = 1.4f, .size = 0.35f, .cone = 60, .radius = 1.2f});
        return g;
    }};
}

void BuildRoom(bool bath) {
    services::EnsureRoot();
    auto* root = GameObject::Create(bath ? "Bath" : "Lake");
    auto* controller = root->AddComponent<Controller>();
    activity::Apply(bath ? "Bath" : "Lake", *controller);
    controller->hearthTime = 2.f;

    auto* background = Part("Background", &root->transform(), {});
    Sprite(background, Art(bath ? "bath_room" : "lake"), 1334, 750, -100);
    background->AddComponent<::Background>();  // covers the screen, whatever its shape
    if (!bath) {
        // The lake's sun: in the sky left of the middle, which every screen shape shows and where the
        // star counter (top right) never lies. A child of the backdrop, so it grows with it.
        Sprite(Part("Sun", &background->transform(), {-2.4f, 2.25f, 0}), Art("sun"), 132, 132, -99);
    }

    // The sloth, sitting in the water; a tap makes it laugh.
    auto* petObj = Part("Moonpuff", &root->transform(), kPet);
    petObj->transform().SetLocalScale({0.9f, 0.9f, 1});
    auto* pet = petObj->AddComponent<engine::SkeletonAnimation>("art/pets/sloth/skeleton.json", "idle");
    pet->sortingOrder = 5;
    petObj->tag = "Player";
    auto* body = petObj->AddComponent<engine::BoxCollider2D>();
    body->SetSize({2.9f, 4.2f});
    body->SetOffset({0, 2.4f});
    body->SetTrigger(true);
    petObj->AddComponent<MoonpuffBath>()->anim = pet;
    controller->bathAnim = pet;

    auto* waterObj = Part("Water", &root->transform(), {kPet.x, bath ? -3.55f : -3.6f, 0});
    auto* water = waterObj->AddComponent<engine::SkeletonAnimation>("art/petcare/bath/water/skeleton.json", "idle");
    water->sortingOrder = 8;
    // At the lake the water is the lake itself; the rising water is a bath's.
    if (!bath) water->color = {1, 1, 1, 0};
    controller->waterAnim = water;

    engine::SpriteRenderer* lakeWater = nullptr;
    if (bath) {
        Sprite(Part("Tub", &root->transform(), {kPet.x, -2.75f, 0}), Art("tub"), 660, 260, 10);
    } else {
        lakeWater = Sprite(Part("LakeWater", &root->transform(), {kPet.x + 0.2f, -2.95f, 0}), Art("lake_water"), 900, 250, 9);
    }

    // The shelf along the bottom right, its right arrow whole on the reference screen.
    Consumable::ShelfDef shelfDef{.position = {1.3f, -3.0f, 0}, .separation = 1.2f, .isBath = bath};
    auto* list = Consumable::BuildShelf(shelfDef, &root->transform());
    controller->list = list;
    list->bathAnim = pet;
    list->lakeWater = lakeWater;
    list->ballDropPoint = {kPet.x + 0.9f, -2.55f, 0};
    list->lifes = {3.f, 3.f, 4.f};
    list->welldoneTime = 20.f;
    list->soapLaughTime = 15.f;
    list->brush = services::LoadClip("Sounds/scrub_loop");
    list->shampoo = services::LoadClip("Sounds/shampoo_loop");
    for (int k = 0; k < 7; ++k) {
        list->bathBalls[size_t(k)] = services::LoadClip("Sounds/bath_ball_" + std::to_string(k + 1));
        list->waterCols[size_t(k)] = kBallWater[k];
        list->shampoTemplates[size_t(k)] =
            Effect("ShampooPour", {.frame = kDot, .colour = {kShampoo[k], Color::White()}, .rate = 40, .lifetime = 0.8f,
                                   .speed = 2.5f, .size = 0.22f, .gravity = 0.3f, .cone = 12, .rotation = 180, .play = false});
        list->bathBallsTemplates[size_t(k)] = BallBackground(k, true);
        list->lakeBallsTemplates[size_t(k)] = BallBackground(k, false);
        for (int v = 1; v <= 2; ++v)
            list->ballVoices[size_t(k)].push_back(
                services::LoadClip("Narrations/en/bath_" + std::string(kBallNames[k]) + "_" + std::to_string(v)));
    }
    list->soapPS = Effect("SoapFoam", {.frame = kBubble, .rate = 26, .lifetime = 1.2f, .speed = 0.7f, .size = 0.4f,
                                       .gravity = -0.03f, .cone = 70, .radius = 0.3f, .play = false});
    list->shampooPart = Effect("ShampooBubbles", {.frame = kBubble, .rate = 18, .lifetime = 1.4f, .speed = 0.8f,
                                                  .size = 0.45f, .gravity = -0.05f, .cone = 80, .radius = 0.8f});

    // The shower head, resting at the right; its three sprays hang below it.
    controller->showers = {engine::Sprites::Load(Art("shower_0"), 190, 190), engine::Sprites::Load(Art("shower_1"), 190, 190),
                           engine::Sprites::Load(Art("shower_2"), 190, 190)};
    auto* head = Part("Shower", &root->transform(), {4.55f, 1.05f, 0});
    auto* headSprite = head->AddComponent<engine::SpriteRenderer>();
    headSprite->sprite = controller->showers[0];
    headSprite->sortingOrder = 34;
    head->AddComponent<engine::BoxCollider2D>()->SetSize({1.7f, 1.7f});
    auto* drag = head->AddComponent<ShowerDrag>();
    auto spray = [&](const char* name, Fx f) {
        auto* g = Part(name, &head->transform(), {-0.35f, -0.55f, 0});
        return Particles(g, f);
    };
    const Fx water0{.frame = kDot, .colour = {Color::Hex(0x9bcbeb), Color::White()}, .rate = 60, .lifetime = 0.9f,
                    .speed = 4.f, .size = 0.2f, .gravity = 0.4f, .cone = 14, .rotation = 155, .play = false, .order = 33};
    drag->water = spray("Water", water0);
    Fx heartFx = water0;
    heartFx.frame = kHeart;
    heartFx.colour = {Color::Hex(0xe4002b), Color::Hex(0xff7fb6)};
    heartFx.size = 0.32f;
    heartFx.rate = 30;
    drag->heart = spray("Hearts", heartFx);
    Fx colourFx = heartFx;
    colourFx.colour = {Color::Hex(0x40c1ac), Color::Hex(0xb79ce8)};
    colourFx.sheetRandom = false;
    drag->colorHeart = spray("ColourHearts", colourFx);
    drag->sound = {services::LoadClip("Sounds/shower_loop"), services::LoadClip("Sounds/bubbles_loop"),
                   services::LoadClip("Sounds/spark_loop")};
    controller->shower = head;

    // Hearts that grow round the pet's head while a heart shower is held.
    auto hearts = [&](const char* name, const char* art) {
        auto* parent = Part(name, &root->transform(), {});
        const Vec3 starts[3] = {{3.6f, 0.3f, 0}, {4.5f, 0.1f, 0}, {5.4f, 0.3f, 0}};
        for (int i = 0; i < 3; ++i) {
            auto* h = Part("Heart" + std::to_string(i), &parent->transform(), starts[i]);
            Sprite(h, Art(art), 100, 90, 36)->color = {1, 1, 1, 0};
            h->transform().SetLocalScale({0, 0, 0});
        }
        return parent;
    };
    controller->redHearthParent = hearts("Hearts", "heart_red");
    controller->moonpuffHearthParent = hearts("ColourHearts", "heart_colour");
    controller->finalPosition = {Vec3{kPet.x - 1.5f, 1.6f, 0}, Vec3{kPet.x, 2.25f, 0}, Vec3{kPet.x + 1.5f, 1.6f, 0}};
    if (!bath) {
        auto lakeHearts = [&](const char* name, engine::MinMaxColor colour) {
            auto* g = Part(name, &root->transform(), {kPet.x, -2.2f, 0});
            return Particles(g, {.frame = kHeart, .colour = colour, .rate = 10, .lifetime = 2.f, .speed = 1.2f,
                                 .size = 0.4f, .cone = 40, .radius = 1.2f, .play = false, .order = 12});
        };
        controller->hearts = lakeHearts("LakeHearts", {Color::Hex(0xe4002b), Color::Hex(0xff7fb6)});
        controller->moonpuffhearts = lakeHearts("LakeColourHearts", {Color::Hex(0x40c1ac), Color::Hex(0xb79ce8)});
    }

    // Splashes and drying, started by the pet's own animation events.
    auto burst = [&](const char* name, Vec3 at, Fx f) { return Particles(Part(name, &root->transform(), at), f); };
    const Fx splash{.frame = kDot, .colour = {Color::Hex(0x9bcbeb), Color::White()}, .lifetime = 0.7f, .speed = 3.f,
                    .size = 0.25f, .gravity = 0.6f, .cone = 35, .play = false, .loop = false, .burst = 18, .order = 12};
    controller->LeftSplash = burst("LeftSplash", {kPet.x - 1.4f, -2.4f, 0}, splash);
    controller->RightSplash = burst("RightSplash", {kPet.x + 1.4f, -2.4f, 0}, splash);
    controller->MiddleSplash = burst("MiddleSplash", {kPet.x, -2.6f, 0}, splash);
    Fx dry = splash;
    dry.frame = kSparkle;
    dry.colour = {Color::White(), Color::Hex(0xfff3a8)};
    dry.gravity = -0.1f;
    dry.burst = 14;
    controller->DrayPS = burst("Dry", {kPet.x, 0.2f, 0}, dry);

    // The shower carousel at the top: one icon in the window, an arrow either side.
    auto* carousel = Part("ShowerCarousel", &root->transform(), {1.3f, 2.85f, 0});
    Sprite(Part("Frame", &carousel->transform(), {}), Art("carousel_frame"), 200, 150, 30);
    auto* window = Part("Window", &carousel->transform(), {});
    auto* mask = window->AddComponent<engine::SpriteMask>();
    mask->sprite = engine::Sprites::Load(Art("carousel_window"), 150, 130);
    mask->isCustomRangeActive = true;
    mask->backSortingOrder = 30;
    mask->frontSortingOrder = 32;
    auto* showers = carousel->AddComponent<Showers>();
    showers->spacing = 2.4f;
    auto* strip = Part("Icons", &carousel->transform(), {});
    const float iconX[3] = {0.f, 2.4f, -2.4f};
    for (int i = 0; i < 3; ++i) {
        auto* icon = Part("ShowerIcon" + std::to_string(i), &strip->transform(), {iconX[i], 0, 0});
        icon->AddComponent<engine::BoxCollider2D>()->SetSize({1.2f, 1.2f});
        icon->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        icon->AddComponent<ShowerButtons>()->id = i;
        auto* pic = Part("Picture", &icon->transform(), {});
        Sprite(pic, Art("shower_icon_" + std::to_string(i)), 120, 120, 31)->maskInteraction =
            engine::MaskInteraction::VisibleInsideMask;
        pic->AddComponent<engine::Animator>()->LoadController("consumable_item");
        showers->showers[size_t(i)] = &icon->transform();
    }
    auto edge = [&](const char* name, float x, bool in) {
        auto* g = Part(name, &carousel->transform(), {x, 0, 0});
        auto* box = g->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.06f, 0.6f});
        box->SetTrigger(true);
        auto* d = g->AddComponent<Detector>();
        d->_in = in;
        return d;
    };
    Detector* left = edge("CarouselEdgeLeft", -0.75f, false);
    Detector* right = edge("CarouselEdgeRight", 0.75f, true);
    for (bool r : {false, true}) {
        auto* a = Part(r ? "ShowerRight" : "ShowerLeft", &carousel->transform(), {r ? 1.35f : -1.35f, 0, 0});
        Sprite(a, r ? "art/ui/btn_arrow_right.svg" : "art/ui/btn_arrow_left.svg", 84, 84, 32);
        a->AddComponent<engine::CircleCollider2D>()->SetRadius(0.42f);
        auto* arrow = a->AddComponent<ShowerArrows>();
        arrow->isRight = r;
        arrow->detectorLeft = left;
        arrow->detectorRight = right;
    }
    ShowerArrows::showers = showers;

    // The shop: the cabinet of this room.
    auto* shop = Part("ShopButton", &root->transform(), {5.95f, -1.55f, 0});
    Sprite(shop, "art/ui/btn_shop.svg", 112, 112, 32);
    shop->AddComponent<engine::CircleCollider2D>()->SetRadius(0.56f);
    shop->AddComponent<OpenShop>()->isBath = bath;

    // A first visit: the hand shows the shower, then a soap. It points with its fingertip and never
    // takes the press meant for what lies under it.
    engine::Canvas* top = engine::ui::CreateCanvas("HandCanvas", 20, &root->transform());
    auto* hint = root->AddComponent<BathHint>();
    hint->doneKey = bath ? "BathHintDone" : "LakeHintDone";
    hint->hand = Hand::CreateOnCanvas(&top->transform());
    hint->hand->gameObject().SetActive(false);
    hint->shower = drag;
    hint->list = list;
    hint->pet = &pet->gameObject();
}

void BuildCabinetFor(bool bath) {
    Cabinet::CabinetDef def;
    def.name = bath ? "BathCabinet" : "LakeCabinet";
    def.scID = bath ? 0 : 1;
    def.consumableGame = bath ? 1u : 2u;
    def.cupboardArt = std::string("art/petcare/cabinet/") + (bath ? "cupboard_bath.svg" : "cupboard_lake.svg");
    def.pageArt = "art/petcare/cabinet/page_shelves.svg";
    def.pages = {{0, 1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12, 13}, {14, 15, 16, 17, 18, 19, 20}};
    def.itemArt = Consumable::ItemArt;
    def.dressClose = [bath](GameObject* button) { button->AddComponent<OpenShop>()->isBath = bath; };
    Cabinet::BuildCabinet(def);
}

}  // namespace

void BuildBath(const activity::Definition&) { BuildRoom(true); }
void BuildLake(const activity::Definition&) { BuildRoom(false); }
void BuildBathCabinet(const activity::Definition&) { BuildCabinetFor(true); }
void BuildLakeCabinet(const activity::Definition&) { BuildCabinetFor(false); }

}  // namespace Bath
