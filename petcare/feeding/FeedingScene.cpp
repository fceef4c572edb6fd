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
#include "engine/render/Sprites.h"
#include "shell/fitting/Backgrounds.h"
#include "petcare/cabinet/CabinetScene.h"
#include "petcare/consumables/Shelf.h"
#include "petcare/feeding/Controller.h"
#include "petcare/feeding/Foods.h"
#include "petcare/feeding/Treats.h"
#include "shell/kit/SceneKit.h"

namespace ConsumableFood {
namespace {

using namespace Treats;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using Shape = kit::BodyDef::Shape;

// Builds two scenes out of data and small factories. BuildFeeding places the pet, table, fridge
// door and shelf, then joins the shelf and the controller, which hold references to each other.
// Treats are not built with the room: Meals stores one prefab per food id, and calling a prefab
// makes a fresh root that DressTreat fills according to that food's row in kFoods. The pieces'
// behaviours then play by themselves. BuildRefrigerator only fills in a cabinet description, using
// the same food art and the same door component as the room.
constexpr const char* kArt = "art/petcare/feeding/";
const Vec3 kPet{-0.9f, -2.3f, 0};
const Vec3 kMouth{-0.9f, 0.25f, 0};
// Above the pet at 5, the fridge door at 8, the table at 10 and the plates at 21, so a treat is
// drawn over the whole room.
constexpr int kTreatOrder = 40;

std::string Art(const std::string& name) { return std::string(kArt) + name + ".svg"; }
// Id 3 gives art/petcare/feeding/food_3.svg. The shelf's itemArt prefix in Plates leads to the
// same files, so a change of naming has to be made in both places.
std::string FoodArt(int id) { return Art("food_" + std::to_string(id)); }

engine::ParticleSettings CrumbSettings(Color a, Color b, int count, float size) {
    auto s = kit::ParticleDef::SheetSettings();
    s.playOnAwake = true;
    s.looping = false;
    s.duration = 1.f;
    s.rateOverTime = 0;
    // With the steady rate at zero, this burst at time 0 is the whole emission: count pieces,
    // once, since looping is off.
    s.bursts = {{0.f, count}};
    s.startLifetime = {0.6f, 1.1f};
    s.startSpeed = {1.5f, 3.f};
    // A size of 0.4 gives pieces between 0.24 and 0.4, and they keep that size because the change
    // over lifetime is turned off below.
    s.startSize = {size * 0.6f, size};
    s.startColor = {a, b};
    s.gravityModifier = 0.6f;
    s.shape = engine::ParticleShape::Cone;
    s.coneAngle = 70;
    s.radius = 0.2f;
    // Stars and sparkles: tiny crumbs would read as dirt on the pet.
    s.startFrame = engine::MinMax(4.f / 7.f, 5.f / 7.f);
    s.sizeOverLifetimeEnabled = false;
    return s;
}

/// A figure of a treat with "out" (and "out1") animations.
GameObject* Figure(const std::string& name, Transform* parent, Vec3 at, Color tint = Color::White(),
                   float scale = 1.f) {
    auto* g = kit::Part(name, parent, at);
    g->transform().SetLocalScale({scale, scale, 1});
    // The name doubles as the art folder: "treat_pizza" loads
    // art/petcare/feeding/treat_pizza/skeleton.json. That skeleton needs an "idle" animation as
    // well as the "out" ones its treat queues.
    auto* skel = g->AddComponent<engine::SkeletonAnimation>(std::string(kArt) + name + "/skeleton.json", "idle");
    skel->sortingOrder = kTreatOrder;
    skel->color = tint;
    return g;
}

// Bits of the food that tumble down past the pet's chin (or, for the egg, the egg that slides).
void Falling(GameObject* root, int id, TreatKind kind) {
    const bool egg = kind == TreatKind::FriedEgg;
    auto* fall = root->AddComponent<FriedEgg>();
    // One component drives both cases, and this flag tells it whether it has the single egg or the
    // loose bits below it.
    fall->notEgg = !egg;
    fall->fallSpeed = egg ? 0.02f : 0.6f;
    fall->fadeTime = 1.f;
    fall->smash = services::LoadClip(egg ? "Sounds/egg_crack" : "Sounds/pop");
    if (egg) {
        kit::Sprite("Egg", &root->transform(), {.art = Art("treat_egg"), .w = 110, .h = 90, .order = kTreatOrder},
                    {0.6f, 0.2f, 0});
        return;
    }
    const Vec3 at[4] = {{-0.35f, 0.1f, 0}, {0.3f, 0.2f, 0}, {-0.1f, -0.15f, 0}, {0.45f, -0.1f, 0}};
    for (int k = 0; k < 4; ++k) {
        // The bits are small copies of the food's own picture, so a crumbling food needs no art of
        // its own. Turning them by 0, 70, 140 and 210 degrees keeps the four from looking alike.
        auto* bit = kit::Sprite("Bit" + std::to_string(k), &root->transform(),
                                {.art = FoodArt(id), .w = 46, .h = 46, .order = kTreatOrder}, at[k]);
        bit->color = {1, 1, 1, 1};
        bit->transform().SetLocalRotation(float(k) * 70.f);
    }
}

// The donut rolls away from the mouth; its holder goes with it.
void RollingDonut(GameObject* root, int id) {
    auto* donut = kit::Sprite("Donut", &root->transform(), {.art = FoodArt(id), .w = 80, .h = 80, .order = kTreatOrder},
                              {0.4f, -0.5f, 0});
    // The behaviour sits on the donut sprite and not on the treat's root, unlike the other treats,
    // so it moves the sprite within its holder.
    auto* d = donut->gameObject().AddComponent<Donut>();
    // Drawn while the treat is being built, so the side is chosen anew for each donut and not once
    // for the room.
    d->right = engine::Random::Range(0, 2) == 0;
    d->movSpeed = 2.2f;
    d->rotSpeed = 6.f;
}

void GrapeBunch(GameObject* root) {
    auto* g = root->AddComponent<Grapes>();
    g->waitTimer = 0.12f;
    g->delay = 0.8f;
    const Vec3 at[6] = {{-0.9f, 0.5f, 0}, {0.9f, 0.6f, 0},  {-1.1f, -0.2f, 0},
                        {1.2f, -0.1f, 0}, {-0.5f, 1.0f, 0}, {0.5f, 1.1f, 0}};
    for (int k = 0; k < 6; ++k) {
        auto& grape = kit::Sprite("Grape" + std::to_string(k), &root->transform(),
                                  {.art = Art("treat_grape"), .w = 60, .h = 60, .order = kTreatOrder}, at[k])
                          ->gameObject();
        // Zero width and height keep the grape out of sight at first; its shine, being a child, is
        // hidden with it.
        grape.transform().SetLocalScale({0, 0, 1});
        grape.AddComponent<engine::Animator>()->LoadController("treat_grape");
        auto* shine = kit::Sprite("Shine", &grape.transform(),
                                  {.art = Art("treat_shine"), .w = 60, .h = 60, .order = kTreatOrder + 1});
        // Starts fully transparent, so the shine stays unseen even once the grape has grown, until
        // its alpha is raised.
        shine->color = {1, 1, 1, 0};
        shine->gameObject().AddComponent<engine::Animator>()->LoadController("treat_grape");
        g->grapes.push_back(&grape);
    }
}

// The scoops start together at y -1.2, below the cone at -0.35, and have their resting heights
// stored for the climb. Their orders 41, 42 and 43 put each later scoop in front of the one before
// and all of them in front of the cone.
void ConeOfScoops(GameObject* root) {
    auto* ice = root->AddComponent<IceCream>();
    ice->waitTimer = 0.25f;
    ice->delay = 0.8f;
    kit::Sprite("Cone", &root->transform(), {.art = Art("treat_cone"), .w = 80, .h = 110, .order = kTreatOrder},
                {1.2f, -0.35f, 0});
    for (int k = 0; k < 3; ++k) {
        auto* s = kit::Sprite(
            "Scoop" + std::to_string(k), &root->transform(),
            {.art = Art("treat_scoop_" + std::to_string(k)), .w = 90, .h = 70, .order = kTreatOrder + 1 + k},
            {1.2f, -1.2f, 0});
        ice->iceCream.push_back(&s->gameObject());
        // Parallel to iceCream: entry k is the height for scoop k, giving 0.2, 0.62 and 1.04. Both
        // lists must grow together and in the same order.
        ice->creamHeight.push_back(0.2f + 0.42f * float(k));
    }
}

// All three sticks start at the same point and fan out to the left, the right and the top. The
// entries of sticks and finalPos are matched by index, so they are added in pairs.
void Lollipops(GameObject* root) {
    auto* sticks = root->AddComponent<LollipopStick>();
    sticks->timer = 1.f;
    const Vec3 ends[3] = {{-1.2f, 0.6f, 0}, {1.25f, 0.7f, 0}, {0.f, 1.35f, 0}};
    for (int k = 0; k < 3; ++k) {
        auto& stick = kit::Sprite("Stick" + std::to_string(k), &root->transform(),
                                  {.art = Art("treat_stick"), .w = 16, .h = 90, .order = kTreatOrder}, {0, -0.3f, 0})
                          ->gameObject();
        // The candy is a child of its stick, half a unit above the stick's middle, so it travels
        // with the stick while its own rotator turns only the candy.
        auto* candy =
            kit::Sprite("Candy", &stick.transform(),
                        {.art = Art("treat_swirl"), .w = 70, .h = 70, .order = kTreatOrder + 1}, {0, 0.5f, 0});
        auto* r = candy->gameObject().AddComponent<LollipopRotator>();
        r->min = 2.f;
        r->max = 5.f;
        sticks->sticks.push_back(&stick);
        sticks->finalPos.push_back(ends[k]);
    }
}

// A cloud revealed from the middle by a growing mask, then faded.
void Cloud(GameObject* root, const Food& food) {
    auto* cotton = root->AddComponent<MaskAlgodon>();
    cotton->vel = 7.f;
    auto* sr = kit::Sprite("Cloud", &root->transform(),
                           {.art = Art(food.treatArt), .w = 240, .h = 200, .order = kTreatOrder}, {1.9f, 0.9f, 0});
    // Drawn only where a mask covers it; as the mask starts with no height, the cloud is invisible
    // at first.
    sr->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    cotton->sp = sr;
    auto* m = kit::Part("Mask", &root->transform(), {1.9f, 0.9f, 0});
    // The range from 39 to 40 limits the mask to the cloud's order. The plates at order 21 are
    // also drawn only inside a mask, and without the range this one could affect them. The mask is
    // 20 high against the cloud's 200, so its vertical scale must reach 10 to show the whole
    // cloud.
    kit::AddMask(
        *m,
        {.art = Art("treat_mask"), .w = 260, .h = 20, .range = true, .back = kTreatOrder - 1, .front = kTreatOrder});
    m->transform().SetLocalScale({1, 0, 1});
    cotton->mask = m;
}

// Turns a food's row into pieces under root. The id indexes kFoods unchecked, so it must be 0 to
// 20. Kinds are shared: id 10, soda, and id 14, cotton candy, both go to Cloud and differ only in
// treatArt.
void DressTreat(GameObject* root, int id) {
    const Food& food = kFoods[size_t(id)];
    switch (food.treat) {
    case TreatKind::Crumble:
    case TreatKind::FriedEgg: return Falling(root, id, food.treat);
    case TreatKind::Chilli:
        // Chilli keeps the default white tint and so the flame's own colours, while lemon takes
        // this same branch with 0xfff3a8 and gets yellow puffs.
        root->AddComponent<Chilli>()->destroy = 1.2f;
        // Puffs of fire from the mouth.
        Figure("treat_flame", &root->transform(), {1.1f, 0.1f, 0}, Color::Hex(food.tint), 1.1f);
        return;
    case TreatKind::Pizza:
        root->AddComponent<Pizza>()->destroy = 0.8f;
        Figure("treat_pizza", &root->transform(), {0.9f, 0.3f, 0});
        return;
    case TreatKind::IceCreamCupTop:
        root->AddComponent<IceCreamCupTop>()->destroy = 0.8f;
        Figure("treat_cup", &root->transform(), {0.9f, 0.2f, 0});
        return;
    case TreatKind::Donut: return RollingDonut(root, id);
    case TreatKind::Grapes: return GrapeBunch(root);
    case TreatKind::IceCream: return ConeOfScoops(root);
    case TreatKind::Lollipop: return Lollipops(root);
    case TreatKind::Cotton: return Cloud(root, food);
    }
}

// Nothing is built here: the lambda keeps its own copy of the id and reads kFoods only when
// called, making a separate treat each time.
engine::Prefab Treat(int id) {
    return {[id](Transform* parent) {
        auto* root = GameObject::Create(std::string("Treat_") + kFoods[size_t(id)].name, parent);
        DressTreat(root, id);
        return root;
    }};
}

// The unicorn behind the table; its head takes the plates.
void Pet(Transform* root, Controller* controller) {
    auto* petObj = kit::Part("Moonpuff", root, kPet);
    petObj->transform().SetLocalScale({0.85f, 0.85f, 1});
    auto* pet = petObj->AddComponent<engine::SkeletonAnimation>("art/pets/unicorn/skeleton.json", "idle");
    pet->sortingOrder = 5;
    controller->unicornAnim = pet;
    // The mouth hangs on the room and not on the pet, so the pet's 0.85 scale does not shrink the
    // box or shift it.
    auto* mouthBox = kit::Part("Mouth", root, kMouth);
    mouthBox->tag = "Player";
    // The box is centred 0.4 above the mouth and reaches from y -0.65 to 1.95, so a plate counts
    // over the face too. As a trigger it reports the touch without pushing the plate away.
    kit::AddBody(*mouthBox, {.shape = Shape::Box, .size = {2.6f, 2.6f}, .offset = {0, 0.4f}, .trigger = true});
    controller->mouthPosition = &mouthBox->transform();
    controller->eatParticles = {[](Transform* parent) {
        auto* g = GameObject::Create("Crumbs", parent);
        kit::AddParticles(*g, {.settings = CrumbSettings(Color::Hex(0xf4da40), Color::Hex(0xff7fb6), 14, 0.4f),
                               .order = kTreatOrder + 5});
        // The burst comes at once and a piece lives 1.1 s at most, so two seconds let the last one
        // finish before the object goes.
        engine::Destroy(g, 2.f);
        return g;
    }};
}

// The fridge at the right: its door opens the refrigerator.
void Fridge(Transform* root) {
    auto* door = kit::Part("FridgeDoor", root, {5.0f, -0.35f, 0});
    kit::AddSprite(*door, {.art = Art("fridge_door"), .w = 300, .h = 560, .order = 8});
    kit::AddBody(*door, {.shape = Shape::Box, .size = {2.8f, 5.4f}});
    door->AddComponent<OpenRefrigerator>();
}

/// The shelf of plates on the table, with the room's own plates, arrows and edges.
ConsumableList* Plates(Transform* root) {
    ::Consumable::ShelfDef def{.position = {-1.8f, -2.75f, 0}, .separation = 1.2f, .isBath = false};
    def.itemArt = std::string(kArt) + "food_";
    def.emptyArt = Art("plate_empty");
    def.boardArt = Art("shelf");
    const engine::SpritePtr dish = engine::Sprites::Load(Art("plate"), 111, 111, {.pixelsPerUnit = 150.f});
    // These callbacks let the common shelf builder create this room's own classes, while the
    // layout stays with the builder.
    def.addList = [](GameObject* g) -> ::Consumable::ConsumablesList* { return g->AddComponent<ConsumableList>(); };
    // The dish sprite was loaded once above and is captured by value, so the plates share one
    // picture.
    def.addItem = [dish](GameObject* g) -> ::Consumable::Consumable* {
        auto* plate = g->AddComponent<Consumable>();
        plate->dish = dish;
        kit::AddSprite(*g, dish, 21)->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
        return plate;
    };
    def.addArrow = [](GameObject* g, bool right) { g->AddComponent<FeedArrows>()->isRight = right; };
    def.addDetector = [](GameObject* g) -> ::Consumable::DetectorTable* { return g->AddComponent<FoodDetector>(); };
    // The cast relies on addList above creating a ConsumableList; if that callback made another
    // type, this would have to change with it.
    auto* list = static_cast<ConsumableList*>(::Consumable::BuildShelf(def, root));
    // The arrows are wired only now, when the finished shelf has its edges as well. A missing
    // arrow is skipped, but both edges must exist, since each arrow is given the two of them.
    for (auto* arrowObj : {list->leftArrow.get(), list->rightArrow.get()})
        if (auto* a = arrowObj ? arrowObj->GetComponent<FeedArrows>() : nullptr) {
            a->rightDetector = list->rightAnimCol->GetComponent<FoodDetector>();
            a->leftDetector = list->leftAnimCol->GetComponent<FoodDetector>();
        }
    return list;
}

// Sounds and treats are stored by food id, so both arrays must keep the order of kFoods; the
// eating and voice clips belong to no particular food.
void Meals(ConsumableList* list) {
    for (int id = 0; id < ::Consumable::kItemCount; ++id) {
        list->audioFood[size_t(id)] = services::LoadClip("Sounds/food_" + std::to_string(id));
        list->foodTemplates[size_t(id)] = Treat(id);
    }
    for (const char* n : {"eat_crunch_1", "eat_crunch_2", "eat_crunch_3", "eat_munch"})
        list->bgAudioFood.push_back(services::LoadClip(std::string("Sounds/") + n));
    list->erupt = services::LoadClip("Sounds/burp");
    list->yummyClips = {services::LoadClip("Sounds/voice_yummy_1"), services::LoadClip("Sounds/voice_yummy_2")};
}

}  // namespace

void BuildFeeding(const activity::Definition& def) {
    auto [root, controller] = kit::Open<Controller>(def, {});
    Transform* room = &root->transform();
    kit::AddSprite(*kit::Part("Background", room), {.art = Art("kitchen"), .w = 1334, .h = 750, .order = -100})
        ->gameObject()
        .AddComponent<::Background>();  // covers the screen, whatever its shape
    Pet(room, controller);
    // Order 10 lies between the pet at 5 and the plates at 21, so the table hides the pet's lower
    // part and carries the plates in front.
    kit::Sprite("Table", room, {.art = Art("table"), .w = 1334, .h = 290, .order = 10}, {0, -2.75f, 0});
    Fridge(room);

    ConsumableList* list = Plates(room);
    // A pointer to the profile's own counts and not a copy, so the shelf works on the live
    // numbers.
    list->fixedCounts = &ManagerUser::UserInfo.foodConsumables;
    list->lifes.clear();
    list->cc = controller;
    controller->list = list;
    list->yeaTime = 6.f;
    Meals(list);
}

void BuildRefrigerator(const activity::Definition&) {
    Cabinet::CabinetDef def;
    def.name = "Refrigerator";
    def.scID = 2;
    def.consumableGame = 3;
    def.cupboardArt = "art/petcare/cabinet/cupboard_fridge.svg";
    def.pageArt = "art/petcare/cabinet/page_shelves.svg";
    // The page count follows the size of the food table, so a row added there reaches the cabinet
    // without a change here.
    def.pages = Cabinet::PagesOfSeven(int(kFoods.size()));
    def.itemArt = FoodArt;
    // The close button gets the same component as the fridge door in the room, so a change to
    // OpenRefrigerator affects both.
    def.dressClose = [](GameObject* button) { button->AddComponent<OpenRefrigerator>(); };
    Cabinet::BuildCabinet(def);
}

}  // namespace ConsumableFood
