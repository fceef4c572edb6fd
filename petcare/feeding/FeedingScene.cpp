// The scene "Feeding": the kitchen, the unicorn behind the table, the shelf of plates on the table,
// the fridge door at the right, and each food's treat. "Refrigerator" is the food cabinet.
#include <string>

#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/fitting/Backgrounds.h"
#include "engine/render/Sprites.h"
#include "petcare/cabinet/CabinetScene.h"
#include "petcare/consumables/Shelf.h"
#include "petcare/feeding/Controller.h"
#include "petcare/feeding/Foods.h"
#include "petcare/feeding/Treats.h"

namespace ConsumableFood {
namespace {

using namespace Treats;
using engine::Color;
using engine::GameObject;
using engine::Vec3;

constexpr const char* kArt = "art/petcare/feeding/";
const Vec3 kPet{-0.9f, -2.3f, 0};
const Vec3 kMouth{-0.9f, 0.25f, 0};
constexpr int kTreatOrder = 40;

std::string Art(const std::string& name) { return std::string(kArt) + name + ".svg"; }
std::string FoodArt(int id) { return Art("food_" + std::to_string(id)); }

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

engine::ParticleSystem* Crumbs(GameObject* g, Color a, Color b, int count, float size) {
    auto* ps = g->AddComponent<engine::ParticleSystem>();
    ps->sprite = engine::Sprites::Load("art/ui/particles.svg", 256, 128);
    ps->sortingOrder = kTreatOrder + 5;
    auto& s = ps->settings();
    s.playOnAwake = true;
    s.looping = false;
    s.duration = 1.f;
    s.rateOverTime = 0;
    s.bursts = {{0.f, count}};
    s.startLifetime = {0.6f, 1.1f};
    s.startSpeed = {1.5f, 3.f};
    s.startSize = {size * 0.6f, size};
    s.startColor = {a, b};
    s.gravityModifier = 0.6f;
    s.simulationSpace = engine::ParticleSpace::World;
    s.shape = engine::ParticleShape::Cone;
    s.coneAngle = 70;
    s.radius = 0.2f;
    s.textureSheetEnabled = true;
    s.tilesX = 4;
    s.tilesY = 2;
    // Stars and sparkles: tiny crumbs would read as dirt on the pet.
    s.startFrame = engine::MinMax(4.f / 7.f, 5.f / 7.f);
    return ps;
}

/// A figure of a treat with "out" (and "out1") animations.
GameObject* Figure(const std::string& name, engine::Transform* parent, Vec3 at, Color tint = Color::White(), float scale = 1.f) {
    auto* g = Part(name, parent, at);
    g->transform().SetLocalScale({scale, scale, 1});
    auto* skel = g->AddComponent<engine::SkeletonAnimation>(std::string(kArt) + name + "/skeleton.json", "idle");
    skel->sortingOrder = kTreatOrder;
    skel->color = tint;
    return g;
}

engine::Prefab Treat(int id) {
    const TreatKind kind = kFoods[size_t(id)].treat;
    return {[id, kind](engine::Transform* parent) {
        auto* root = GameObject::Create(std::string("Treat_") + kFoods[size_t(id)].name, parent);
        switch (kind) {
        case TreatKind::Crumble: {
            // Bits of the food that tumble down past the pet's chin.
            auto* egg = root->AddComponent<FriedEgg>();
            egg->notEgg = true;
            egg->fallSpeed = 0.6f;
            egg->fadeTime = 1.f;
            egg->smash = services::LoadClip("Sounds/pop");
            const Vec3 at[4] = {{-0.35f, 0.1f, 0}, {0.3f, 0.2f, 0}, {-0.1f, -0.15f, 0}, {0.45f, -0.1f, 0}};
            for (int k = 0; k < 4; ++k) {
                auto* bit = Part("Bit" + std::to_string(k), &root->transform(), at[k]);
                Sprite(bit, FoodArt(id), 46, 46, kTreatOrder)->color = {1, 1, 1, 1};
                bit->transform().SetLocalRotation(float(k) * 70.f);
            }
            break;
        }
        case TreatKind::FriedEgg: {
            auto* egg = root->AddComponent<FriedEgg>();
            egg->notEgg = false;
            egg->fallSpeed = 0.02f;
            egg->fadeTime = 1.f;
            egg->smash = services::LoadClip("Sounds/egg_crack");
            Sprite(Part("Egg", &root->transform(), {0.6f, 0.2f, 0}), Art("treat_egg"), 110, 90, kTreatOrder);
            break;
        }
        case TreatKind::Chilli: {
            root->AddComponent<Chilli>()->destroy = 1.2f;
            // Puffs of fire (or, for the lemon, of sour yellow) from the mouth.
            Figure("treat_flame", &root->transform(), {1.1f, 0.1f, 0}, id == 15 ? Color::Hex(0xfff3a8) : Color::White(), 1.1f);
            break;
        }
        case TreatKind::Pizza: {
            root->AddComponent<Pizza>()->destroy = 0.8f;
            Figure("treat_pizza", &root->transform(), {0.9f, 0.3f, 0});
            break;
        }
        case TreatKind::IceCreamCupTop: {
            root->AddComponent<IceCreamCupTop>()->destroy = 0.8f;
            Figure("treat_cup", &root->transform(), {0.9f, 0.2f, 0});
            break;
        }
        case TreatKind::Donut: {
            // The donut rolls away from the mouth; its holder goes with it.
            auto* donut = Part("Donut", &root->transform(), {0.4f, -0.5f, 0});
            Sprite(donut, FoodArt(id), 80, 80, kTreatOrder);
            auto* d = donut->AddComponent<Donut>();
            d->right = engine::Random::Range(0, 2) == 0;
            d->movSpeed = 2.2f;
            d->rotSpeed = 6.f;
            break;
        }
        case TreatKind::Grapes: {
            auto* g = root->AddComponent<Grapes>();
            g->waitTimer = 0.12f;
            g->delay = 0.8f;
            const Vec3 at[6] = {{-0.9f, 0.5f, 0}, {0.9f, 0.6f, 0}, {-1.1f, -0.2f, 0}, {1.2f, -0.1f, 0}, {-0.5f, 1.0f, 0}, {0.5f, 1.1f, 0}};
            for (int k = 0; k < 6; ++k) {
                auto* grape = Part("Grape" + std::to_string(k), &root->transform(), at[k]);
                Sprite(grape, Art("treat_grape"), 60, 60, kTreatOrder);
                grape->transform().SetLocalScale({0, 0, 1});
                grape->AddComponent<engine::Animator>()->LoadController("treat_grape");
                auto* shine = Part("Shine", &grape->transform(), {0, 0, 0});
                Sprite(shine, Art("treat_shine"), 60, 60, kTreatOrder + 1)->color = {1, 1, 1, 0};
                shine->AddComponent<engine::Animator>()->LoadController("treat_grape");
                g->grapes.push_back(grape);
            }
            break;
        }
        case TreatKind::IceCream: {
            auto* ice = root->AddComponent<IceCream>();
            ice->waitTimer = 0.25f;
            ice->delay = 0.8f;
            Sprite(Part("Cone", &root->transform(), {1.2f, -0.35f, 0}), Art("treat_cone"), 80, 110, kTreatOrder);
            const char* scoops[3] = {"treat_scoop_0", "treat_scoop_1", "treat_scoop_2"};
            for (int k = 0; k < 3; ++k) {
                auto* s = Part("Scoop" + std::to_string(k), &root->transform(), {1.2f, -1.2f, 0});
                Sprite(s, Art(scoops[k]), 90, 70, kTreatOrder + 1 + k);
                ice->iceCream.push_back(s);
                ice->creamHeight.push_back(0.2f + 0.42f * float(k));
            }
            break;
        }
        case TreatKind::Lollipop: {
            auto* sticks = root->AddComponent<LollipopStick>();
            sticks->timer = 1.f;
            const Vec3 ends[3] = {{-1.2f, 0.6f, 0}, {1.25f, 0.7f, 0}, {0.f, 1.35f, 0}};
            for (int k = 0; k < 3; ++k) {
                auto* stick = Part("Stick" + std::to_string(k), &root->transform(), {0, -0.3f, 0});
                Sprite(stick, Art("treat_stick"), 16, 90, kTreatOrder);
                auto* candy = Part("Candy", &stick->transform(), {0, 0.5f, 0});
                Sprite(candy, Art("treat_swirl"), 70, 70, kTreatOrder + 1);
                auto* r = candy->AddComponent<LollipopRotator>();
                r->min = 2.f;
                r->max = 5.f;
                sticks->sticks.push_back(stick);
                sticks->finalPos.push_back(ends[k]);
            }
            break;
        }
        case TreatKind::Cotton: {
            // A cloud revealed from the middle by a growing mask, then faded.
            auto* cotton = root->AddComponent<MaskAlgodon>();
            cotton->vel = 7.f;
            auto* cloud = Part("Cloud", &root->transform(), {1.9f, 0.9f, 0});
            auto* sr = Sprite(cloud, Art(id == 10 ? "treat_fizz" : "treat_cotton"), 240, 200, kTreatOrder);
            sr->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
            cotton->sp = sr;
            auto* m = Part("Mask", &root->transform(), {1.9f, 0.9f, 0});
            auto* mask = m->AddComponent<engine::SpriteMask>();
            mask->sprite = engine::Sprites::Load(Art("treat_mask"), 260, 20);
            mask->isCustomRangeActive = true;
            mask->backSortingOrder = kTreatOrder - 1;
            mask->frontSortingOrder = kTreatOrder;
            m->transform().SetLocalScale({1, 0, 1});
            cotton->mask = m;
            break;
        }
        }
        return root;
    }};
}

}  // namespace

void BuildFeeding(const activity::Definition&) {
    services::EnsureRoot();
    auto* root = GameObject::Create("Feeding");
    auto* controller = root->AddComponent<Controller>();
    activity::Apply("Feeding", *controller);

    Sprite(Part("Background", &root->transform(), {}), Art("kitchen"), 1334, 750, -100)
        ->gameObject()
        .AddComponent<::Background>();  // covers the screen, whatever its shape

    // The unicorn behind the table; its head takes the plates.
    auto* petObj = Part("Moonpuff", &root->transform(), kPet);
    petObj->transform().SetLocalScale({0.85f, 0.85f, 1});
    auto* pet = petObj->AddComponent<engine::SkeletonAnimation>("art/pets/unicorn/skeleton.json", "idle");
    pet->sortingOrder = 5;
    controller->unicornAnim = pet;
    auto* mouthBox = Part("Mouth", &root->transform(), kMouth);
    mouthBox->tag = "Player";
    auto* box = mouthBox->AddComponent<engine::BoxCollider2D>();
    box->SetSize({2.6f, 2.6f});
    box->SetOffset({0, 0.4f});
    box->SetTrigger(true);
    controller->mouthPosition = &mouthBox->transform();
    controller->eatParticles = {[](engine::Transform* parent) {
        auto* g = GameObject::Create("Crumbs", parent);
        Crumbs(g, Color::Hex(0xf4da40), Color::Hex(0xff7fb6), 14, 0.4f);
        engine::Destroy(g, 2.f);
        return g;
    }};

    Sprite(Part("Table", &root->transform(), {0, -2.75f, 0}), Art("table"), 1334, 290, 10);

    // The fridge at the right: its door opens the refrigerator.
    auto* door = Part("FridgeDoor", &root->transform(), {5.0f, -0.35f, 0});
    Sprite(door, Art("fridge_door"), 300, 560, 8);
    door->AddComponent<engine::BoxCollider2D>()->SetSize({2.8f, 5.4f});
    door->AddComponent<OpenRefrigerator>();

    ::Consumable::ShelfDef def{.position = {-1.8f, -2.75f, 0}, .separation = 1.2f, .isBath = false};
    def.itemArt = std::string(kArt) + "food_";
    def.emptyArt = Art("plate_empty");
    def.boardArt = Art("shelf");
    const engine::SpritePtr dish = engine::Sprites::Load(Art("plate"), 111, 111, {.pixelsPerUnit = 150.f});
    def.addList = [](GameObject* g) -> ::Consumable::ConsumablesList* { return g->AddComponent<ConsumableList>(); };
    def.addItem = [dish](GameObject* g) -> ::Consumable::Consumable* {
        auto* plate = g->AddComponent<Consumable>();
        plate->dish = dish;
        auto* sr = g->AddComponent<engine::SpriteRenderer>();
        sr->sprite = dish;
        sr->sortingOrder = 21;
        sr->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
        return plate;
    };
    def.addArrow = [](GameObject* g, bool right) { g->AddComponent<FeedArrows>()->isRight = right; };
    def.addDetector = [](GameObject* g) -> ::Consumable::DetectorTable* { return g->AddComponent<FoodDetector>(); };
    auto* list = static_cast<ConsumableList*>(::Consumable::BuildShelf(def, &root->transform()));
    list->fixedCounts = &ManagerUser::UserInfo.foodConsumables;
    list->lifes.clear();
    list->cc = controller;
    controller->list = list;
    list->yeaTime = 6.f;
    for (auto* arrowObj : {list->leftArrow.get(), list->rightArrow.get()})
        if (auto* a = arrowObj ? arrowObj->GetComponent<FeedArrows>() : nullptr) {
            a->rightDetector = list->rightAnimCol->GetComponent<FoodDetector>();
            a->leftDetector = list->leftAnimCol->GetComponent<FoodDetector>();
        }
    for (int id = 0; id < ::Consumable::kItemCount; ++id) {
        list->audioFood[size_t(id)] = services::LoadClip("Sounds/food_" + std::to_string(id));
        list->foodTemplates[size_t(id)] = Treat(id);
    }
    for (const char* n : {"eat_crunch_1", "eat_crunch_2", "eat_crunch_3", "eat_munch"})
        list->bgAudioFood.push_back(services::LoadClip(std::string("Sounds/") + n));
    list->erupt = services::LoadClip("Sounds/burp");
    list->yummyClips = {services::LoadClip("Sounds/voice_yummy_1"), services::LoadClip("Sounds/voice_yummy_2")};
}

void BuildRefrigerator(const activity::Definition&) {
    Cabinet::CabinetDef def;
    def.name = "Refrigerator";
    def.scID = 2;
    def.consumableGame = 3;
    def.cupboardArt = "art/petcare/cabinet/cupboard_fridge.svg";
    def.pageArt = "art/petcare/cabinet/page_shelves.svg";
    def.pages = {{0, 1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12, 13}, {14, 15, 16, 17, 18, 19, 20}};
    def.itemArt = FoodArt;
    def.dressClose = [](GameObject* button) { button->AddComponent<OpenRefrigerator>(); };
    Cabinet::BuildCabinet(def);
}

}  // namespace ConsumableFood
