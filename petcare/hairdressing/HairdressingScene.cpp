// The scene "Hairdressing": the salon, the panel on the left (tabs and a scrolling list of items),
// the cat on the right with its six wigs, its tail and three decoration slots, and the spray can
// waiting in the lower right corner.
#include <array>
#include <string>

#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UI.h"
#include "petcare/hairdressing/Controller.h"
#include "petcare/items/SidePanel.h"
#include "petcare/items/SimulationDecorates.h"
#include "shell/hub/MoonpuffCapture.h"
#include "shell/kit/SceneKit.h"

namespace HairDressing {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

const std::string kArt = "art/petcare/hairdressing/";
constexpr int kStyles = 6;
constexpr int kOriginal = 9;     // the paint the wigs start in
/// The Decorate tab, a row an item (its picture deco_i): where on the head it goes.
enum class Slot { Bow = 0, Crown = 1, Flower = 2 };
constexpr std::array<Slot, 8> kDecorations{Slot::Bow,   Slot::Bow,   Slot::Bow,    Slot::Crown,
                                           Slot::Crown, Slot::Crown, Slot::Flower, Slot::Flower};
constexpr int kButtons = 10;     // the longest tab
// Objects on this layer are the cat: what the photograph sees.
constexpr int kPetLayer = 8;
// Sorting layers, back to front.
constexpr int kBackdrop = 0, kTail = 1, kFigure = 2, kWig = 3, kDecoration = 4, kEffects = 5, kTool = 6;
constexpr float kCatScale = 1.1f;

engine::Gradient Fading(Color c) { return engine::Gradient::TwoColors(c, Color(c.r, c.g, c.b, 0)); }

engine::Gradient Rainbow() {
    engine::Gradient g;
    g.colorKeys = {{Color::Hex(0xe4002b), 0}, {Color::Hex(0xf4da40), 0.33f}, {Color::Hex(0x3fae4f), 0.66f},
                   {Color::Hex(0x407ec9), 1}};
    return g;
}

/// The Paint tab, one row an item: seven plain sprays, two-tone, rainbow, the original pink. Item k's
/// can is can_k, its wigs wig_<style>_k and its tail tail_k.
std::vector<Paint> Paints() {
    std::vector<Paint> rows;
    for (uint32_t hex : {0xff7fb6u, 0xb79ce8u, 0x407ec9u, 0x40c1acu, 0x7fdc5au, 0xf4da40u, 0xed8b00u})
        rows.push_back({Color::Hex(hex), Fading(Color::White())});
    rows.push_back({Color::White(), engine::Gradient::TwoColors(Color::Hex(0xff7fb6), Color::Hex(0x407ec9))});
    rows.push_back({Color::White(), Rainbow()});
    rows.push_back({Color::White(), engine::Gradient::TwoColors(Color::Hex(0xff8cc0), Color::Hex(0xe0468e))});
    return rows;
}

std::string N(int i) { return std::to_string(i); }

/// A part of the cat: on the layer the photograph sees.
GameObject* CatPart(const std::string& name, engine::Transform* parent) {
    auto* g = GameObject::Create(name, parent);
    g->layer = kPetLayer;
    return g;
}

FollowBone* Follow(GameObject* g, engine::SkeletonAnimation* figure, const std::string& bone, Vec2 offset = {}) {
    auto* f = g->AddComponent<FollowBone>();
    f->figure = figure;
    f->bone = bone;
    f->offset = offset;
    return f;
}

/// Decoration slots 0 (bows), 1 (crowns), 2 (flowers): a tap on one takes it off again.
void DecorationSlots(GameObject* cat, engine::SkeletonAnimation* figure) {
    const Vec2 slotAt[3] = {{-128, 128}, {0, 272}, {130, 132}};
    for (int i = 0; i < 3; ++i) {
        auto* slot = CatPart("Decoration" + N(i), &cat->transform());
        slot->transform().SetLocalScale({0.85f, 0.85f, 1});
        kit::AddSprite(*slot, {.layer = kDecoration});
        kit::AddBody(*slot, {.shape = kit::BodyDef::Shape::Box, .size = {1.4f, 1.1f}})->SetEnabled(false);
        slot->AddComponent<SimulationDecorates>();
        Follow(slot, figure, "head", slotAt[i]);
    }
}

/// A paintable base: the wig of a style or the tail.
void Paintable(GameObject* g, engine::SpritePtr look, int layer) {
    kit::AddSprite(*g, std::move(look), 0)->sortingLayer = layer;
    kit::AddBody(*g, {.shape = kit::BodyDef::Shape::Box, .fitPicture = true});
    g->AddComponent<Wig>();
}

/// The six wigs; each starts with its base wig, paintable, in the original pink.
GameObject* Wigs(Controller* c, GameObject* cat, engine::SkeletonAnimation* figure, int paints) {
    auto* pivot = CatPart("HairPivot", &cat->transform());
    Follow(pivot, figure, "hair");
    c->hairPivot = &pivot->transform();
    for (int s = 0; s < kStyles; ++s) {
        auto& looks = c->styleSprites[size_t(s)];
        for (int k = 0; k < paints; ++k)
            looks.push_back(engine::Sprites::Load(kArt + "wig_" + N(s) + "_" + N(k) + ".svg", 300, 150, {.pivot = {0.5f, 0.3f}}));
        auto* style = CatPart("Style" + N(s), &pivot->transform());
        Paintable(CatPart("Wig", &style->transform()), looks[kOriginal], kWig);
        style->SetActive(s == 0);
        c->hairSprites.push_back(looks[kOriginal]);
    }
    return pivot;
}

void Tail(Controller* c, GameObject* cat, engine::SkeletonAnimation* figure, int paints) {
    auto* tail = CatPart("TailPivot", &cat->transform());
    Follow(tail, figure, "tail");
    c->tailPivot = &tail->transform();
    const engine::SpriteOptions hang{.pivot = {0.12f, 0.06f}};
    for (int k = 0; k < paints; ++k) c->tailSprites.push_back(engine::Sprites::Load(kArt + "tail_" + N(k) + ".svg", 150, 170, hang));
    Paintable(CatPart("Tail", &tail->transform()), engine::Sprites::Load("art/pets/cat/tail.svg", 150, 170, hang), kTail);
}

/// The puff of a style change, over the wig (not in the photograph).
engine::ParticleSystem* CloudPuff(GameObject* pivot) {
    const engine::ParticleSettings s{.looping = false, .playOnAwake = false, .startLifetime = {0.5f, 0.8f},
                                     .startSpeed = {1.2f, 2.6f}, .startSize = {0.5f, 0.9f}, .drag = 2.f,
                                     .rateOverTime = 0, .radius = 0.6f, .sizeOverLifetimeEnabled = true,
                                     .sizeStart = 1.f, .sizeEnd = 0.2f};
    return kit::Particles("CloudExplosion", &pivot->transform(),
                          {.settings = s, .layer = kEffects, .sprite = engine::Sprites::Load("art/ui/cloud_small.svg", 120, 0)},
                          {0, 0.4f, 0});
}

void BuildCat(Controller* c, engine::Transform* root, int paints) {
    auto* cat = CatPart("Cat", root);
    cat->transform().SetPosition({2.1f, -3.55f, 0});
    cat->transform().SetLocalScale({kCatScale, kCatScale, 1});
    c->cat = &cat->transform();

    // The figure is made first (the others follow its bones) and moved to the end of the children.
    auto* figureObject = CatPart("Moonpuff", &cat->transform());
    auto* figure = figureObject->AddComponent<engine::SkeletonAnimation>(kArt + "cat_salon.json", "idle");
    figure->sortingLayer = kFigure;
    c->moonpuff = figure;

    DecorationSlots(cat, figure);
    auto* pivot = Wigs(c, cat, figure, paints);
    Tail(c, cat, figure, paints);
    c->cloudExplosion = CloudPuff(pivot);
    figureObject->transform().SetAsLastSibling();

    // The photographer: the cat alone, full length, on a clear ground, for the hub's picture frame.
    c->captureCamera = MoonpuffCapture::CreateCamera(root, {2.1f, -0.2f, 0}, 3.45f, 430, 520, kPetLayer);
}

engine::ParticleSettings Mist() {
    return {.playOnAwake = false, .startLifetime = {0.25f, 0.45f}, .startSpeed = {0.2f, 0.6f}, .startSize = {0.12f, 0.3f},
            .simulationSpace = engine::ParticleSpace::World, .rateOverTime = 140, .radius = 0.22f,
            .colorOverLifetimeEnabled = true};
}

void BuildSpray(Controller* c, engine::Transform* root) {
    // The object sits where the mist lands; the can hangs below and to the right of it.
    auto* can = kit::Part("SprayCan", root);
    can->transform().SetPosition({5.0f, -1.9f, 0});
    // Kinematic: moved by the hand, and it meets the wig's still colliders.
    kit::AddBody(*can, {.shape = kit::BodyDef::Shape::Circle, .radius = 0.28f, .trigger = true, .rigidbody = true});
    can->AddComponent<Spray>();
    auto* look = kit::AddSprite(*kit::Part("Can", &can->transform(), {0.72f, -0.82f, 0}),
                                c->paintSprites.empty() ? nullptr : c->paintSprites[0], 0);
    look->sortingLayer = kTool;

    c->sprayParticles = kit::Particles(
        "SprayParticles", &can->transform(),
        {.settings = Mist(), .order = -1, .layer = kTool, .sprite = engine::Sprites::Load(kArt + "spray_mist.svg", 32, 32)});
    c->draggingSpray = can;
    can->SetActive(false);
}

void Tuning(Controller* c) {
    c->starsReward = 2;
    c->rewardTimer = 5;
    c->wowTimer = 7;
    c->sprayXMax = 400;
    c->hairCellSize = {190, 118};
    c->paintCellSize = {190, 150};
    c->decorateCellSize = {190, 130};
    c->hairSwap = services::LoadClip("Sounds/hair_swap");
    c->canSwap = services::LoadClip("Sounds/color_swap");
    c->decorationSwap = services::LoadClip("Sounds/decorate_1");
    c->sprayFX = services::LoadClip("Sounds/spray");
    c->maskPref = engine::Sprites::Load(kArt + "dab.svg", 36, 36);
    c->paints = Paints();
    for (size_t k = 0; k < c->paints.size(); ++k)
        c->paintSprites.push_back(engine::Sprites::Load(kArt + "can_" + N(int(k)) + ".svg", 120, 180));
    for (size_t d = 0; d < kDecorations.size(); ++d) {
        c->decorateSprites.push_back(engine::Sprites::Load(kArt + "deco_" + N(int(d)) + ".svg"));
        c->decorationSlots.push_back(int(kDecorations[d]));
    }
}

void BuildPanel(Controller* c, engine::Transform* canvas) {
    engine::Ref<Controller> cc(c);
    SidePanel panel = BuildSidePanel(
        canvas, {.tabIcons = {kArt + "tab_style.svg", kArt + "tab_paint.svg", kArt + "tab_decorate.svg"},
                 .backing = kArt + "panel.svg",
                 .connector = kArt + "connector.svg",
                 .backingTakesPresses = true,
                 .list = {.cell = c->hairCellSize, .spacing = {0, 14}, .paddingTop = 12, .paddingBottom = 12},
                 .items = kButtons,
                 .onTab = [cc](int i) { if (auto* k = cc.get()) k->ChangeState(i); },
                 .onItem = [cc](int i) { if (auto* k = cc.get()) k->ChangeItem(i); }});
    c->staticPanel = panel.tabs;
    c->connector = panel.connector;
    c->dynamicParent = panel.items;
}

}  // namespace

void BuildScene(const activity::Definition& def) {
    auto [rootObject, c] = kit::Open<Controller>(def, {.backdrop = "art/worlds/salon.svg", .backdropLayer = kBackdrop});
    Tuning(c);
    BuildCat(c, &rootObject->transform(), int(c->paints.size()));
    BuildSpray(c, &rootObject->transform());

    engine::Canvas* canvas = engine::ui::CreateCanvas("SalonCanvas", 0, &rootObject->transform());
    BuildPanel(c, &canvas->transform());
    engine::Ref<Controller> cc(c);
    kit::BackButton("Back", &canvas->transform(), {.onPress = [cc] {
                        if (auto* k = cc.get()) k->FakeBack();
                    }});
}

}  // namespace HairDressing
