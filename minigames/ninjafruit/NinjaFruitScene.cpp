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
#include "shell/progress/ProgressBarUI.h"

namespace NinjaFruit {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Transform;
using engine::Vec3;
namespace ui = engine::ui;

constexpr const char* kArt = "art/minigames/ninjafruit/";
constexpr int kFruits = 7;
// Prices on the shelf labels; 0 marks an advert fruit (ids 3, 5 and 6).
constexpr int kPrices[kFruits] = {10, 30, 15, 0, 20, 0, 0};

std::string Art(const std::string& name) { return std::string(kArt) + name + ".svg"; }

SpriteRenderer* Sprite(const std::string& name, Transform* parent, const std::string& art, int w, int h, int order, Vec3 at = {}) {
    auto* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(at);
    auto* r = g->AddComponent<SpriteRenderer>();
    if (!art.empty()) r->sprite = engine::Sprites::Load(art, w, h);
    r->sortingOrder = order;
    return r;
}

/// The palm tree's two halves grow in from the bottom corners, then the tree goes.
class CocoAnim : public engine::Behaviour {
public:
    void Start() override { StartRoutine(Grow()); }

private:
    engine::Routine Grow() {
        Transform& t = transform();
        if (t.childCount() < 2) co_return;
        Transform* left = t.GetChild(0);
        Transform* right = t.GetChild(1);
        const Vec3 l0 = left->localPosition(), r0 = right->localPosition();
        const Vec3 l1 = l0 + Vec3{7.5f, 7.5f, 0}, r1 = r0 + Vec3{-7.5f, 7.5f, 0};
        const float lr = left->localRotation(), rr = right->localRotation();
        for (float s = 0; s < 1.f; s += engine::Time::deltaTime()) {
            left->SetLocalPosition(l0 + (l1 - l0) * s);
            right->SetLocalPosition(r0 + (r1 - r0) * s);
            left->SetLocalRotation(lr * (1 - s));
            right->SetLocalRotation(rr * (1 - s));
            co_await engine::NextFrame{};
        }
        left->SetLocalPosition(l1);
        right->SetLocalPosition(r1);
        left->SetLocalRotation(0);
        right->SetLocalRotation(0);
        engine::Destroy(&gameObject(), 2.f);
    }
};

/// The dragon crosses the screen from the left in its two seconds.
class DragonFly : public engine::Behaviour {
public:
    void Update() override { transform().Translate({18.f * engine::Time::deltaTime(), 0, 0}); }
};

engine::ParticleSystem* Particles(const std::string& name, Transform* parent, bool looping) {
    auto* ps = GameObject::Create(name, parent)->AddComponent<engine::ParticleSystem>();
    ps->sprite = engine::Sprites::Load("art/ui/particles.svg", 256, 128);
    auto& s = ps->settings();
    s.playOnAwake = false;
    s.looping = looping;
    s.simulationSpace = engine::ParticleSpace::World;
    s.textureSheetEnabled = true;
    s.tilesX = 4;
    s.tilesY = 2;
    s.sizeOverLifetimeEnabled = true;
    return ps;
}

engine::Prefab FruitTemplate() {
    return {[](Transform* parent) {
        auto* g = GameObject::Create("Fruit", parent);
        auto* rb = g->AddComponent<engine::Rigidbody2D>();
        rb->SetConstraints(engine::kFreezeRotation);
        auto* circle = g->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(0.55f);
        circle->SetTrigger(true);
        auto* f = g->AddComponent<Fruit>();
        f->spin = &Sprite("Picture", &g->transform(), "", 0, 0, 20)->transform();
        return g;
    }};
}

engine::Prefab CutTemplate() {
    return {[](Transform* parent) {
        auto* g = GameObject::Create("CutFruit", parent);
        for (int side = 0; side < 2; ++side) {
            auto* half = GameObject::Create(side == 0 ? "HalfLeft" : "HalfRight", &g->transform());
            half->transform().SetLocalPosition({side == 0 ? -0.28f : 0.28f, 0, 0});
            half->AddComponent<engine::Rigidbody2D>()->SetConstraints(engine::kFreezeRotation);
            auto* f = half->AddComponent<Fruit>();
            f->isCutted = true;
            f->force = {2.f, 4.f};
            auto* pic = Sprite("Picture", &half->transform(), "", 0, 0, 21);
            pic->flipX = side == 1;
            f->spin = &pic->transform();
        }
        auto* juice = Particles("Juice", &g->transform(), false);
        auto& s = juice->settings();
        s.startLifetime = {0.4f, 0.8f};
        s.startSpeed = {2.f, 5.f};
        s.startSize = {0.15f, 0.35f};
        s.gravityModifier = 0.6f;
        s.startFrame = {0.125f};  // the dot
        juice->sortingOrder = 22;
        return g;
    }};
}

}  // namespace

void BuildScene(const activity::Definition&) {
    services::EnsureRoot();

    auto* world = GameObject::Create("Background")->AddComponent<SpriteRenderer>();
    world->sprite = engine::Sprites::Load("art/worlds/sweets.svg", 1334, 750);
    world->sortingOrder = -100;
    world->gameObject().AddComponent<::Background>();  // covers the screen, whatever its shape

    auto* root = GameObject::Create("NinjaFruit");
    auto* c = root->AddComponent<Controller>();
    activity::Apply("NinjaFruit", *c);
    c->starsReward = 2;
    c->winReward = 50;
    c->fruitToSlice = 12;
    c->niceTimer = 2.f;
    c->spawnRange = 4.5f;
    c->waitTime = {0.5f, 1.1f};
    for (int i = 0; i < kFruits; ++i) {
        c->fruitsSprites.push_back(engine::Sprites::Load(Art("fruit_" + std::to_string(i)), 110, 110));
        c->cuttedFruitsSprites.push_back(engine::Sprites::Load(Art("cut_" + std::to_string(i)), 110, 110));
    }
    c->colorPS = {engine::Color::Hex(0xe4002b), engine::Color::Hex(0xff3f5a), engine::Color::Hex(0xed8b00), engine::Color::Hex(0xffffff),
                  engine::Color::Hex(0xf4da40), engine::Color::Hex(0xff7fb6), engine::Color::Hex(0xf1c400)};
    c->slashSFX = {services::LoadClip("Sounds/slash_1"), services::LoadClip("Sounds/slash_2")};
    c->mixerAudio = services::LoadClip("Sounds/mixer_loop");
    c->drinking = services::LoadClip("Sounds/drinking");
    c->fallFruit = services::LoadClip("Sounds/fall_fruit");
    c->glassFill = services::LoadClip("Sounds/glass_fill");
    c->fruitTemplate = FruitTemplate();
    c->cuttedFruitTemplate = CutTemplate();
    c->pineapleStain = {[](Transform* parent) {
        auto* s = Sprite("PineappleStain", parent, Art("stain"), 520, 520, 30);
        s->color = engine::Color(1, 1, 1, 0.85f);
        return &s->gameObject();
    }};
    c->dragon = {[](Transform* parent) {
        auto* d = Sprite("Dragon", parent, Art("dragon"), 360, 260, 30);
        d->gameObject().AddComponent<DragonFly>();
        return &d->gameObject();
    }};
    c->cocoTree = {[](Transform* parent) {
        auto* tree = GameObject::Create("CocoTree", parent);
        auto* l = Sprite("Left", &tree->transform(), Art("palm"), 560, 600, 15, {-13.f, -10.5f, 0});
        l->transform().SetLocalRotation(35);
        auto* r = Sprite("Right", &tree->transform(), Art("palm"), 560, 600, 15, {13.f, -10.5f, 0});
        r->flipX = true;
        r->transform().SetLocalRotation(-35);
        tree->AddComponent<CocoAnim>();
        return tree;
    }};

    // The kitchen: behind the shop and the mixer.
    auto* kitchen = Sprite("Kitchen", &root->transform(), Art("kitchen"), 1334, 750, -90);
    c->bg = &kitchen->gameObject();
    kitchen->gameObject().AddComponent<::Background>();  // the whole screen, like the world behind it

    // The swipe trail, shown while slicing.
    auto* ray = GameObject::Create("Ray", &root->transform());
    auto* shine = Particles("Shine", &ray->transform(), true);
    {
        auto& s = shine->settings();
        s.rateOverTime = 70;
        s.startLifetime = {0.2f, 0.35f};
        s.startSpeed = {0.2f, 0.8f};
        s.startSize = {0.2f, 0.4f};
        s.startColor = {engine::Color::White(), engine::Color::Hex(0xfff3a8)};
        s.startFrame = {0.5f};  // the sparkle
        shine->sortingOrder = 40;
    }
    c->shinePS = shine;

    // The mixer corner: the mixer, the full glass and the unicorn waiting by the "Finish" spot.
    auto* mixerGroup = GameObject::Create("MixerPhase", &root->transform());
    auto* mixer = Sprite("Mixer", &mixerGroup->transform(), Art("mixer"), 260, 340, 10, {-3.2f, -0.9f, 0});
    mixer->gameObject().AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
    mixer->gameObject().AddComponent<Mixer>();
    mixer->gameObject().AddComponent<PowerMixer>();
    auto* waiting = GameObject::Create("PetWaiting", &mixerGroup->transform());
    waiting->transform().SetPosition({3.6f, -3.55f, 0});
    waiting->transform().SetLocalScale({0.9f, 0.9f, 1});
    waiting->AddComponent<engine::SkeletonAnimation>("art/pets/unicorn/skeleton.json", "idle")->sortingOrder = 8;
    auto* finish = GameObject::Create("FinishSpot", &mixerGroup->transform());
    finish->tag = "Finish";
    finish->transform().SetPosition({3.4f, -0.6f, 0});
    auto* finishBox = finish->AddComponent<engine::BoxCollider2D>();
    finishBox->SetSize({1.6f, 2.4f});
    finishBox->SetTrigger(true);
    auto* glassFull = Sprite("GlassFull", &mixerGroup->transform(), Art("glass_full"), 120, 190, 25, {-0.6f, -2.3f, 0});
    glassFull->gameObject().AddComponent<engine::BoxCollider2D>();
    auto* glassBody = glassFull->gameObject().AddComponent<engine::Rigidbody2D>();
    glassBody->SetGravityScale(0);
    glassBody->SetConstraints(engine::kFreezeRotation);
    auto* drag = glassFull->gameObject().AddComponent<MixerDrag>();
    drag->sprite = glassFull;
    glassFull->gameObject().SetActive(false);
    auto* handed = Sprite("Glass", &mixerGroup->transform(), Art("glass_full"), 120, 190, 9, {2.5f, -1.4f, 0});
    handed->transform().SetLocalScale({0.2f, 0.2f, 1});
    handed->gameObject().SetActive(false);
    c->glass = handed;
    c->glassFull = &glassFull->gameObject();
    c->mixer = mixerGroup;
    mixerGroup->SetActive(false);
    auto* p1 = GameObject::Create("Point1", &root->transform());
    p1->transform().SetPosition({-3.f, 0.5f, 0});
    auto* p2 = GameObject::Create("Point2", &root->transform());
    p2->transform().SetPosition({3.f, -0.2f, 0});
    c->point1 = &p1->transform();
    c->point2 = &p2->transform();

    // The last phase: the unicorn with the drink; a tap makes it sip.
    auto* fase5 = GameObject::Create("Fase5", &root->transform());
    auto* pet = GameObject::Create("Pet", &fase5->transform());
    pet->transform().SetPosition({0.f, -3.6f, 0});
    auto* petAnim = pet->AddComponent<engine::SkeletonAnimation>("art/pets/unicorn/skeleton.json", "idle");
    petAnim->sortingOrder = 8;
    auto* petBox = pet->AddComponent<engine::BoxCollider2D>();
    petBox->SetSize({3.2f, 5.f});
    petBox->SetOffset({0, 2.5f});
    pet->AddComponent<PeacockDrink>();
    Sprite("Drink", &fase5->transform(), Art("glass_full"), 120, 190, 9, {1.5f, -1.6f, 0});
    c->drink = petAnim;
    c->fase5 = fase5;
    fase5->SetActive(false);

    // The shop, the bar and the score on the screen canvas; the hand above everything.
    engine::Canvas* canvas = ui::CreateCanvas("ShopCanvas", 0, &root->transform());
    Transform* ct = &canvas->transform();
    auto* shop = ui::CreateRect("Shop", ct, {1334, 750});
    c->shop = &shop->gameObject();
    ui::CreateImage("Shelf", &shop->transform(), {1240, 260}, {0, 60}, Art("shelf"))->raycastTarget = false;
    auto* row = ui::CreateRect("FruitUI", &shop->transform(), {1200, 220}, {0, 60});
    c->fruitUI = &row->gameObject();
    for (int i = 0; i < kFruits; ++i) {
        const engine::Vec2 pos{-480.f + 160.f * float(i), 0};
        auto* button = ui::CreateButton("Fruit" + std::to_string(i), &row->transform(), {150, 190}, pos, Art("slot"));
        auto* price = ui::CreateText("Price", &button->transform(), {80, 40}, {14, -65}, std::to_string(kPrices[i]), 32);
        price->color = engine::Color::Hex(0x3b2a4a);
        price->raycastTarget = false;
        // The star beside the number says what the price is counted in; it goes with the price.
        auto* star = ui::CreateImage("Star", &price->transform(), {34, 34}, {-52, 0}, "art/ui/star.svg");
        star->raycastTarget = false;
        auto* mark = ui::CreateImage("Bought", &button->transform(), {56, 56}, {0, -65}, Art("check"));
        mark->raycastTarget = false;
        mark->gameObject().SetActive(false);
        auto* picture = ui::CreateImage("Picture", &button->transform(), {110, 110}, {0, 18});
        picture->sprite = c->fruitsSprites[size_t(i)];
        picture->raycastTarget = false;
        auto* shopping = button->gameObject().AddComponent<FruitShopping>();
        shopping->fruitId = i;
        shopping->add = AdEntryOfFruit(i) >= 0;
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
        if (const int entry = AdEntryOfFruit(i); entry >= 0) {
            auto* lock = ui::CreateImage("Lock" + std::to_string(i), &shop->transform(), {70, 70}, {pos.x + 40, 120}, "art/ui/padlock.svg");
            lock->raycastTarget = false;
            c->blocked[size_t(entry)] = &lock->gameObject();
        }
    }
    auto* icon = ui::CreateImage("Batedora", &row->transform(), {130, 170}, {0, -250}, Art("mixer"));
    icon->raycastTarget = false;
    c->batedora = &icon->gameObject();
    auto* playButton = ui::CreateButton("Play", &shop->transform(), {170, 170}, {0, -190}, "art/ui/btn_play.svg");
    engine::Ref<Controller> self(c);
    playButton->onClick.Add([self] {
        if (auto* ctl = self.get()) ctl->StartGame();
    });
    playButton->gameObject().SetActive(false);
    c->play = &playButton->gameObject();

    auto* bar = ProgressBarUI::Create(ct, {0, 318}, "Bar", "Fill");
    c->bar = bar;
    bar->gameObject().SetActive(false);
    auto* points = ui::CreateText("Points", ct, {160, 80}, {-370, 318}, "0", 56);
    points->color = engine::Color::Hex(0x3b2a4a);
    points->raycastTarget = false;
    c->pointText = points;

    engine::Canvas* top = ui::CreateCanvas("HandCanvas", 20, &root->transform());
    auto* hand = Hand::CreateOnCanvas(&top->transform());
    c->hand = hand;
}

}  // namespace NinjaFruit
