// The scene "NinjaFruit": the kitchen with the fruit shelf (seven fruits, three of them advert fruits),
// the sweets world behind the flying fruits, the mixer corner with the unicorn waiting for its drink,
// and the drink itself.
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
#include "engine/render/Sprites.h"
#include "engine/time/Time.h"
#include "engine/ui/UI.h"
#include "minigames/ninjafruit/Controller.h"
#include "shell/fitting/Backgrounds.h"
#include "shell/hand/Hand.h"
#include "shell/kit/SceneKit.h"
#include "shell/progress/ProgressBarUI.h"

namespace NinjaFruit {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
namespace ui = engine::ui;

constexpr const char* kArt = "art/minigames/ninjafruit/";
const std::string kUnicorn = "art/pets/unicorn/skeleton.json";

std::string Art(const std::string& name) { return std::string(kArt) + name + ".svg"; }

/// The palm tree's two halves grow in from the bottom corners, then the tree goes.
class CocoAnim : public engine::Behaviour {
public:
    void Start() override { StartRoutine(Grow()); }

private:
    // Expects the left half as child 0 and the right half as child 1; with fewer children it ends
    // at once and the tree is not destroyed here. Each half moves 7.5 units inwards and 7.5 up
    // while its tilt fades to zero: the left one goes from (-13, -10.5) at 35 degrees to (-5.5,
    // -3) upright.
    engine::Routine Grow() {
        Transform& t = transform();
        if (t.childCount() < 2) co_return;
        Transform* left = t.GetChild(0);
        Transform* right = t.GetChild(1);
        const Vec3 l0 = left->localPosition(), r0 = right->localPosition();
        const Vec3 l1 = l0 + Vec3{7.5f, 7.5f, 0}, r1 = r0 + Vec3{-7.5f, 7.5f, 0};
        const float lr = left->localRotation(), rr = right->localRotation();
        // The progress adds up frame times, so the growth takes about one second at any frame
        // rate.
        for (float s = 0; s < 1.f; s += engine::Time::deltaTime()) {
            left->SetLocalPosition(l0 + (l1 - l0) * s);
            right->SetLocalPosition(r0 + (r1 - r0) * s);
            left->SetLocalRotation(lr * (1 - s));
            right->SetLocalRotation(rr * (1 - s));
            co_await engine::NextFrame{};
        }
        // The loop leaves as soon as the progress reaches 1, so its last drawn step falls a little
        // short. These lines put both halves exactly on their end pose.
        left->SetLocalPosition(l1);
        right->SetLocalPosition(r1);
        left->SetLocalRotation(0);
        right->SetLocalRotation(0);
        // Removes the whole tree with both halves, two seconds after they have met.
        engine::Destroy(&gameObject(), 2.f);
    }
};

/// The dragon crosses the screen from the left in its two seconds.
class DragonFly : public engine::Behaviour {
public:
    // Scaling by the frame time keeps the speed at 18 units a second: a frame of 0.02 seconds
    // moves it 0.36 units. Nothing in this component stops or removes the dragon.
    void Update() override { transform().Translate({18.f * engine::Time::deltaTime(), 0, 0}); }
};

/// The juice of a cut fruit and the swipe's trail: the shared sheet, played by the controller.
kit::ParticleDef Sheet(bool looping) {
    kit::ParticleDef def;
    def.settings.looping = looping;
    return def;
}

engine::Prefab FruitTemplate() {
    return {[](Transform* parent) {
        auto* g = GameObject::Create("Fruit", parent);
        kit::AddBody(*g, {.shape = kit::BodyDef::Shape::Circle, .radius = 0.55f, .trigger = true, .rigidbody = true,
                          .type = engine::RigidbodyType2D::Dynamic, .freezeRotation = true});
        auto* f = g->AddComponent<Fruit>();
        f->spin = &kit::Sprite("Picture", &g->transform(), {.order = 20})->transform();
        return g;
    }};
}

engine::Prefab CutTemplate() {
    return {[](Transform* parent) {
        auto* g = GameObject::Create("CutFruit", parent);
        for (int side = 0; side < 2; ++side) {
            auto* half = kit::Part(side == 0 ? "HalfLeft" : "HalfRight", &g->transform(), {side == 0 ? -0.28f : 0.28f, 0, 0});
            kit::AddBody(*half, {.rigidbody = true, .type = engine::RigidbodyType2D::Dynamic, .freezeRotation = true});
            auto* f = half->AddComponent<Fruit>();
            f->isCutted = true;
            f->force = {2.f, 4.f};
            auto* pic = kit::Sprite("Picture", &half->transform(), {.order = 21});
            pic->flipX = side == 1;
            f->spin = &pic->transform();
        }
        kit::ParticleDef juice = Sheet(false);
        juice.settings.startLifetime = {0.4f, 0.8f};
        juice.settings.startSpeed = {2.f, 5.f};
        juice.settings.startSize = {0.15f, 0.35f};
        juice.settings.gravityModifier = 0.6f;
        juice.settings.startFrame = {kit::FrameOf(kit::kDot)};
        juice.order = 22;
        kit::Particles("Juice", &g->transform(), juice);
        return g;
    }};
}

engine::Prefab CocoTemplate() {
    return {[](Transform* parent) {
        auto* tree = GameObject::Create("CocoTree", parent);
        auto* l = kit::Sprite("Left", &tree->transform(), {.art = Art("palm"), .w = 560, .h = 600, .order = 15}, {-13.f, -10.5f, 0});
        l->transform().SetLocalRotation(35);
        auto* r = kit::Sprite("Right", &tree->transform(), {.art = Art("palm"), .w = 560, .h = 600, .order = 15}, {13.f, -10.5f, 0});
        r->flipX = true;
        r->transform().SetLocalRotation(-35);
        tree->AddComponent<CocoAnim>();
        return tree;
    }};
}

/// The numbers of the game and what its fruits look like, sound and splash, from the fruit table.
void Tune(Controller& c) {
    c.starsReward = 2;
    c.winReward = 50;
    c.fruitToSlice = 12;
    c.niceTimer = 2.f;
    c.spawnRange = 4.5f;
    c.waitTime = {0.5f, 1.1f};
    for (size_t i = 0; i < kFruits.size(); ++i) {
        c.fruitsSprites.push_back(engine::Sprites::Load(Art("fruit_" + std::to_string(i)), 110, 110));
        c.cuttedFruitsSprites.push_back(engine::Sprites::Load(Art("cut_" + std::to_string(i)), 110, 110));
        c.colorPS.push_back(engine::Color::Hex(kFruits[i].juice));
    }
    c.slashSFX = {services::LoadClip("Sounds/slash_1"), services::LoadClip("Sounds/slash_2")};
    c.mixerAudio = services::LoadClip("Sounds/mixer_loop");
    c.drinking = services::LoadClip("Sounds/drinking");
    c.fallFruit = services::LoadClip("Sounds/fall_fruit");
    c.glassFill = services::LoadClip("Sounds/glass_fill");
}

/// What slicing throws, cuts and shows: the fruit, its halves and the three special effects.
void Templates(Controller& c) {
    c.fruitTemplate = FruitTemplate();
    c.cuttedFruitTemplate = CutTemplate();
    c.pineapleStain = {[](Transform* parent) {
        auto* s = kit::Sprite("PineappleStain", parent, {.art = Art("stain"), .w = 520, .h = 520, .order = 30});
        s->color = engine::Color(1, 1, 1, 0.85f);
        return &s->gameObject();
    }};
    c.dragon = {[](Transform* parent) {
        auto* d = kit::Sprite("Dragon", parent, {.art = Art("dragon"), .w = 360, .h = 260, .order = 30});
        d->gameObject().AddComponent<DragonFly>();
        return &d->gameObject();
    }};
    c.cocoTree = CocoTemplate();
}

/// The kitchen behind the shop and the mixer, and the swipe trail shown while slicing.
void KitchenAndTrail(Controller& c, Transform* root) {
    auto* kitchen = kit::Sprite("Kitchen", root, {.art = Art("kitchen"), .w = 1334, .h = 750, .order = -90});
    c.bg = &kitchen->gameObject();
    kitchen->gameObject().AddComponent<::Background>();  // the whole screen, like the world behind it

    kit::ParticleDef shine = Sheet(true);
    shine.settings.rateOverTime = 70;
    shine.settings.startLifetime = {0.2f, 0.35f};
    shine.settings.startSpeed = {0.2f, 0.8f};
    shine.settings.startSize = {0.2f, 0.4f};
    shine.settings.startColor = {engine::Color::White(), engine::Color::Hex(0xfff3a8)};
    shine.settings.startFrame = {kit::FrameOf(kit::kSparkle)};
    shine.order = 40;
    c.shinePS = kit::Particles("Shine", &kit::Part("Ray", root)->transform(), shine);
}

/// The full glass, dragged from the mixer to the pet, and the one the pet is handed.
void Glasses(Controller& c, Transform* corner) {
    auto* glassFull = kit::Sprite("GlassFull", corner, {.art = Art("glass_full"), .w = 120, .h = 190, .order = 25}, {-0.6f, -2.3f, 0});
    // The collider first, fitted to the glass; then a body that neither falls nor turns.
    glassFull->gameObject().AddComponent<engine::BoxCollider2D>();
    auto* glassBody = glassFull->gameObject().AddComponent<engine::Rigidbody2D>();
    glassBody->SetGravityScale(0);
    glassBody->SetConstraints(engine::kFreezeRotation);
    auto* drag = glassFull->gameObject().AddComponent<MixerDrag>();
    drag->sprite = glassFull;
    glassFull->gameObject().SetActive(false);
    auto* handed = kit::Sprite("Glass", corner, {.art = Art("glass_full"), .w = 120, .h = 190, .order = 9}, {2.5f, -1.4f, 0});
    handed->transform().SetLocalScale({0.2f, 0.2f, 1});
    handed->gameObject().SetActive(false);
    c.glass = handed;
    c.glassFull = &glassFull->gameObject();
}

/// The mixer corner: the mixer, the full glass and the unicorn waiting by the "Finish" spot.
void MixerCorner(Controller& c, Transform* root) {
    auto* mixerGroup = kit::Part("MixerPhase", root);
    Transform* corner = &mixerGroup->transform();
    auto* mixer = kit::Sprite("Mixer", corner, {.art = Art("mixer"), .w = 260, .h = 340, .order = 10}, {-3.2f, -0.9f, 0});
    kit::AddBody(mixer->gameObject(), {.shape = kit::BodyDef::Shape::Box, .trigger = true, .fitPicture = true});
    mixer->gameObject().AddComponent<Mixer>();
    mixer->gameObject().AddComponent<PowerMixer>();
    kit::Host({.position = {3.6f, -3.55f, 0}, .scale = 0.9f, .order = 8, .name = "PetWaiting", .skeleton = kUnicorn}, corner);
    auto* finish = kit::Part("FinishSpot", corner);
    finish->tag = "Finish";
    finish->transform().SetPosition({3.4f, -0.6f, 0});
    kit::AddBody(*finish, {.shape = kit::BodyDef::Shape::Box, .size = {1.6f, 2.4f}, .trigger = true});
    Glasses(c, corner);
    c.mixer = mixerGroup;
    mixerGroup->SetActive(false);
    auto* p1 = kit::Part("Point1", root);
    p1->transform().SetPosition({-3.f, 0.5f, 0});
    auto* p2 = kit::Part("Point2", root);
    p2->transform().SetPosition({3.f, -0.2f, 0});
    c.point1 = &p1->transform();
    c.point2 = &p2->transform();
}

/// The last step: the unicorn with the drink; a tap makes it sip.
void FinalDrink(Controller& c, Transform* root) {
    auto* fase5 = kit::Part("Fase5", root);
    auto* petAnim = kit::Host({.position = {0.f, -3.6f, 0}, .order = 8, .name = "Pet", .skeleton = kUnicorn}, &fase5->transform());
    auto& pet = petAnim->gameObject();
    kit::AddBody(pet, {.shape = kit::BodyDef::Shape::Box, .size = {3.2f, 5.f}, .offset = {0, 2.5f}});
    pet.AddComponent<PeacockDrink>();
    kit::Sprite("Drink", &fase5->transform(), {.art = Art("glass_full"), .w = 120, .h = 190, .order = 9}, {1.5f, -1.6f, 0});
    c.drink = petAnim;
    c.fase5 = fase5;
    fase5->SetActive(false);
}

/// A fruit's button on the shelf: its price with a star (or, for an advert fruit, its lock), the
/// bought mark and the fruit.
void ShopButton(Controller& c, int i, Transform* row, Transform* shop) {
    const FruitRow& fruit = kFruits[size_t(i)];
    const engine::Vec2 pos{-480.f + 160.f * float(i), 0};
    auto* button = ui::CreateButton("Fruit" + std::to_string(i), row, {150, 190}, pos, Art("slot"));
    auto* price = ui::CreateText("Price", &button->transform(), {80, 40}, {14, -65}, std::to_string(fruit.price), 32);
    price->color = engine::Color::Hex(0x3b2a4a);
    price->raycastTarget = false;
    // The star beside the number says what the price is counted in; it goes with the price.
    auto* star = kit::Image("Star", &price->transform(), {.art = "art/ui/star.svg", .size = {34, 34}, .position = {-52, 0}});
    kit::Image("Bought", &button->transform(), {.art = Art("check"), .size = {56, 56}, .position = {0, -65}})->gameObject().SetActive(false);
    auto* picture = kit::Image("Picture", &button->transform(), {.size = {110, 110}, .position = {0, 18}});
    picture->sprite = c.fruitsSprites[size_t(i)];
    auto* shopping = button->gameObject().AddComponent<FruitShopping>();
    shopping->fruitId = i;
    shopping->add = fruit.adEntry >= 0;
    shopping->ad = picture;
    shopping->click = button;
    if (shopping->add) {
        price->text = "";
        star->gameObject().SetActive(false);
    }
    engine::Ref<FruitShopping> target(shopping);
    button->onClick.Add([target, i] {
        if (auto* s = target.get()) s->BuyFruid(i);
    });
    if (fruit.adEntry >= 0) {
        auto* lock = kit::Image("Lock" + std::to_string(i), shop, {.art = "art/ui/padlock.svg", .size = {70, 70}, .position = {pos.x + 40, 120}});
        c.blocked[size_t(fruit.adEntry)] = &lock->gameObject();
    }
}

/// The shop on the screen canvas: the shelf, a button per fruit, the mixer icon and the play button.
void Shop(Controller& c, Transform* ct) {
    auto* shop = ui::CreateRect("Shop", ct, {1334, 750});
    c.shop = &shop->gameObject();
    kit::Image("Shelf", &shop->transform(), {.art = Art("shelf"), .size = {1240, 260}, .position = {0, 60}});
    auto* row = ui::CreateRect("FruitUI", &shop->transform(), {1200, 220}, {0, 60});
    c.fruitUI = &row->gameObject();
    for (int i = 0; i < int(kFruits.size()); ++i) ShopButton(c, i, &row->transform(), &shop->transform());
    c.batedora = &kit::Image("Batedora", &row->transform(), {.art = Art("mixer"), .size = {130, 170}, .position = {0, -250}})->gameObject();
    engine::Ref<Controller> self(&c);
    auto* play = kit::Button("Play", &shop->transform(), {.art = "art/ui/btn_play.svg", .size = {170, 170}, .position = {0, -190},
                                                          .onPress = [self] { if (auto* ctl = self.get()) ctl->StartGame(); },
                                                          .click = false});
    play->gameObject().SetActive(false);
    c.play = &play->gameObject();
}

/// The shop, the bar and the score on the screen canvas; the hand above everything.
void Screen(Controller& c, Transform* root) {
    engine::Canvas* canvas = ui::CreateCanvas("ShopCanvas", 0, root);
    Transform* ct = &canvas->transform();
    Shop(c, ct);
    auto* bar = ProgressBarUI::Create(ct, {0, 318}, "Bar", "Fill");
    c.bar = bar;
    bar->gameObject().SetActive(false);
    auto* points = ui::CreateText("Points", ct, {160, 80}, {-370, 318}, "0", 56);
    points->color = engine::Color::Hex(0x3b2a4a);
    points->raycastTarget = false;
    c.pointText = points;

    engine::Canvas* top = ui::CreateCanvas("HandCanvas", 20, root);
    c.hand = Hand::CreateOnCanvas(&top->transform());
}

}  // namespace

void BuildScene(const activity::Definition& def) {
    auto [root, c] = kit::Open<Controller>(def, {.backdrop = "art/worlds/sweets.svg"});
    Tune(*c);
    Templates(*c);
    KitchenAndTrail(*c, &root->transform());
    MixerCorner(*c, &root->transform());
    FinalDrink(*c, &root->transform());
    Screen(*c, &root->transform());
}

}  // namespace NinjaFruit
