// The scenes "Manicure" (the unicorn) and "ManicureSloth" (the sloth): the panel on the left, the two
// hands on a table with the tool and the polish jar, and the bracelet setting (the pet in its world
// holding up both paws) that the third tab shows.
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
#include "petcare/items/SelectableItems.h"
#include "petcare/items/SidePanel.h"
#include "petcare/manicure/Controller.h"
#include "shell/fitting/Backgrounds.h"
#include "shell/hub/MoonpuffCapture.h"
#include "shell/kit/SceneKit.h"

namespace Manicure {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

const std::string kArt = "art/petcare/manicure/";
constexpr int kBracelets = 10, kRightBracelets = 6;
constexpr int kPetLayer = 8;
// Sorting layers, back to front.
constexpr int kBackdrop = 0, kHand = 1, kNail = 2, kPaint = 3, kDirt = 4, kFront = 5, kTool = 6;
constexpr float kHandScale = 1.2f;

struct Pet {
    std::string name, art, world, rig;
    float rigScale;
};
const Pet kUnicorn{"Unicorn", "unicorn", "art/worlds/sweets.svg", "art/pets/unicorn/skeleton.json", 0.95f};
const Pet kSloth{"Sloth", "sloth", "art/worlds/jungle.svg", "art/pets/sloth/skeleton.json", 0.95f};

/// The three nails of a hand, outer to inner on the left hand: the letter of their art, their tag and
/// their centre on the hand picture (pixels from its centre, y up).
struct NailSpot {
    const char* kind;
    const char* tag;
    Vec2 at;
};
constexpr std::array<NailSpot, 3> kNails{{{"E", "ExternalNail", {-68, 72}}, {"M", "MiddleNail", {0, 94}}, {"I", "InternalNail", {68, 72}}}};

/// The Paint tab, one row an item.
constexpr std::array<uint32_t, 10> kPolishes{0xffd1e6u, 0xff7fb6u, 0xe4002bu, 0xed8b00u, 0xf4da40u,
                                             0x7fdc5au, 0xffffffu, 0x40c1acu, 0x407ec9u, 0xb79ce8u};
constexpr int kRainbow = 6;

/// The Polish tab's tools, then the brush: where the working tip sits and how wide it is, and the
/// colour of the dust a tool raises (the brush raises none).
struct ToolRow {
    Vec2 tipOffset;
    float tipRadius;
    uint32_t dust;
};
constexpr std::array<ToolRow, 5> kTools{{{{0, 0}, 0.2f, 0xfff3a8u},
                                         {{0, 0}, 0.14f, 0xffd1e6u},
                                         {{0.05f, -0.05f}, 0.28f, 0xe8d8b0u},
                                         {{0, 0}, 0.22f, 0xffffffu},
                                         {{0, 0}, 0.12f, 0}}};
constexpr int kPolishTools = 4;

std::string Art(const std::string& name) { return kArt + name; }
std::string N(int i) { return std::to_string(i); }

/// A part of the pet: on the layer the photograph sees.
GameObject* PetPart(const std::string& name, engine::Transform* parent, Vec3 at = {}, float scale = 1) {
    auto* g = kit::Part(name, parent, at);
    g->layer = kPetLayer;
    g->transform().SetLocalScale({scale, scale, 1});
    return g;
}

// A hand on the table: the palm and its three nails, each with one paint layer and its dirt.
engine::Transform* BuildHand(Controller* c, const Pet& pet, const std::string& name, engine::Transform* parent,
                             Vec3 at, bool mirrored) {
    auto* palm = kit::AddSprite(*PetPart(name, parent, at, kHandScale), {.art = Art("hand_" + pet.art + ".svg"), .layer = kHand});
    palm->flipX = mirrored;
    for (const NailSpot& spot : kNails) {
        Vec2 p = spot.at * 0.01f;
        if (mirrored) p.x = -p.x;
        auto* nail = kit::AddSprite(*PetPart(spot.tag, &palm->transform(), {p.x, p.y, 0}),
                                    {.art = Art("nail_" + std::string(spot.kind) + "_" + pet.art + ".svg"), .layer = kNail});
        nail->gameObject().tag = spot.tag;
        auto* top = kit::AddSprite(*PetPart(spot.kind, &nail->transform()), c->normalNails[size_t(&spot - kNails.data())], 1);
        top->sortingLayer = kPaint;
        top->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
        top->color = c->polishes[0].colour;
        kit::AddSprite(*PetPart("Dirt", &top->transform()), {.art = Art("dirt_" + std::string(spot.kind) + ".svg"), .layer = kDirt});
        top->gameObject().AddComponent<engine::BoxCollider2D>();
        top->gameObject().AddComponent<Nail>()->cleanTime = 1.5f;
    }
    return &palm->transform();
}

engine::ParticleSettings Dust(Color colour) {
    return {.playOnAwake = false, .startLifetime = {0.3f, 0.6f}, .startSpeed = {0.4f, 1.2f}, .startSize = {0.08f, 0.2f},
            .startColor = colour, .simulationSpace = engine::ParticleSpace::World, .rateOverTime = 30};
}

// The tool: the object is its working tip, the picture hangs to the lower right of it.
void BuildTool(Controller* c, engine::Transform* root) {
    auto* tool = kit::Part("Tool", root);
    tool->transform().SetPosition({5.3f, 0.9f, 0});
    // The tip's size is the tool's own, set as a tool is picked.
    auto* tip = static_cast<engine::CircleCollider2D*>(kit::AddBody(
        *tool, {.shape = kit::BodyDef::Shape::Circle, .trigger = true, .rigidbody = true, .fitPicture = true}));
    auto* drag = tool->AddComponent<DragObject>();
    drag->col = tip;
    for (const ToolRow& row : kTools) {
        drag->colOffsets.push_back(row.tipOffset);
        drag->colRadius.push_back(row.tipRadius);
    }
    auto* look = kit::AddSprite(*kit::Part("ToolLook", &tool->transform(), {0.62f, -0.62f, 0}), c->polishSprites[0], 0);
    look->sortingLayer = kTool;
    c->draggingObj = look;
    for (int i = 0; i < kPolishTools; ++i)
        c->nailsPS.push_back(kit::Particles("ToolParticles" + N(i), &tool->transform(),
                                            {.settings = Dust(Color::Hex(kTools[size_t(i)].dust)), .layer = kTool,
                                             .sprite = engine::Sprites::Load(Art("sparkle.svg"), 32, 32)}));
}

void BuildTable(Controller* c, const Pet& pet, engine::Transform* root) {
    auto* tableObject = GameObject::Create("Table", root);
    auto* top = kit::Sprite("TableTop", &tableObject->transform(), {.art = Art("table.svg"), .w = 1000, .h = 300, .order = -10},
                            {1.9f, -2.3f, 0});
    // A little wider than drawn, so that it runs off the right of a 2:1 screen too (its left end
    // stays under the panel).
    top->transform().SetLocalScale({1.15f, 1, 1});
    for (float x : {-0.2f, 3.9f})
        kit::Sprite("Cushion", &tableObject->transform(), {.art = Art("cushion.svg"), .w = 420, .h = 160}, {x, -1.9f, 0});
    c->table = tableObject;
    c->leftHand = BuildHand(c, pet, "LeftHand", &tableObject->transform(), {-0.2f, -0.7f, 0}, false);
    c->rightHand = BuildHand(c, pet, "RightHand", &tableObject->transform(), {3.9f, -0.7f, 0}, true);

    auto* jar = kit::AddSprite(*kit::Part("NailJar", root, {5.95f, -1.5f, 0}), c->colorsJar[0], 0);
    jar->sortingLayer = kFront;
    c->nailJar = &jar->gameObject();
    BuildTool(c, root);
}

/// The paws held up in front: the right one gets the whole painted hand, the left one its nails.
void Paws(Controller* c, const Pet& pet, GameObject* setting) {
    const float paw = 0.55f;
    const kit::SpriteDef hand{.art = Art("hand_" + pet.art + ".svg"), .order = 5, .layer = kHand};
    auto* right = kit::AddSprite(*PetPart("RightPaw", &setting->transform(), {3.9f, -1.5f, 0}, paw), hand);
    right->flipX = true;
    auto* rightPivot = PetPart("RightHandPivot", &right->transform(), {}, 1 / kHandScale);
    c->rightHandPivot = &rightPivot->transform();
    auto* left = kit::AddSprite(*PetPart("LeftPaw", &setting->transform(), {-0.1f, -1.5f, 0}, paw), hand);
    engine::Ref<engine::Transform>* pivots[3] = {&c->extNailPivot, &c->midNailPivot, &c->intNailPivot};
    for (size_t i = 0; i < kNails.size(); ++i)
        *pivots[i] = &PetPart(std::string(kNails[i].tag) + "Pivot", &left->transform(),
                              {kNails[i].at.x * 0.01f, kNails[i].at.y * 0.01f, 0})->transform();
    auto* rb = kit::AddSprite(*PetPart("RightBracelet", &setting->transform(), {3.9f, -2.25f, 0}, 0.95f), {.layer = kFront});
    auto* lb = kit::AddSprite(*PetPart("LeftBracelet", &setting->transform(), {-0.1f, -2.25f, 0}, 0.95f), {.layer = kFront});
    for (auto* b : {rb, lb}) {
        b->gameObject().AddComponent<engine::BoxCollider2D>()->SetSize({1.8f, 1.1f});
        b->gameObject().AddComponent<BraceletTap>()->isRight = b == rb;
    }
    c->rightBracelet = rb;
    c->leftBracelet = lb;
}

void BuildSetting(Controller* c, const Pet& pet, engine::Transform* root) {
    auto* setting = GameObject::Create("WildBG", root);
    kit::Sprite("World", &setting->transform(), {.art = pet.world, .w = 1334, .h = 750, .order = -20})
        ->gameObject()
        .AddComponent<::Background>();  // covers the screen, whatever its shape
    auto* figureObject = PetPart("Moonpuff", &setting->transform(), {}, pet.rigScale);
    figureObject->transform().SetPosition({1.9f, -3.6f, 0});
    figureObject->AddComponent<engine::SkeletonAnimation>(pet.rig, "idle")->sortingLayer = kHand;
    Paws(c, pet, setting);
    c->wildBG = setting;
    setting->SetActive(false);

    // The photographer: the pet and its paws on a clear ground, for the hub's picture frame.
    c->captureCamera = MoonpuffCapture::CreateCamera(root, {1.9f, -0.55f, 0}, 3.25f, 520, 560, kPetLayer);
}

void BuildPanel(Controller* c, engine::Transform* canvas) {
    engine::Ref<Controller> cc(c);
    SidePanel panel = BuildSidePanel(
        canvas, {.tabIcons = {Art("tab_polish.svg"), Art("tab_paint.svg"), Art("tab_bracelet.svg")},
                 .backing = "art/petcare/hairdressing/panel.svg",
                 .connector = "art/petcare/hairdressing/connector.svg",
                 .list = {.cell = {170, 140}, .spacing = {0, 16}, .paddingTop = 12},
                 .items = int(kPolishes.size()),
                 .onTab = [cc](int i) {
                     if (auto* k = cc.get()) {
                         k->ChangeState(i);
                         kit::Click();
                     }
                 },
                 .onItem = [cc](int i) { if (auto* k = cc.get()) k->ChangeItem(i); }});
    c->staticPanel = panel.tabs;
    c->connector = panel.connector;
    c->parentHeight = 156;
    c->dynamicParent = panel.items;
}

/// A bracelet of the right-hand column: child 0 the price tag (its child 1 the number), child 1 the
/// advert badge.
engine::Button* RightItem(int i, engine::Transform* column) {
    auto* b = ui::CreateButton("RightItem" + N(i), column, {150, 66}, {0, 188.f - 74.f * float(i)},
                               Art("bracelet_" + N(i) + ".svg"));
    b->GetComponent<engine::Image>()->preserveAspect = true;
    auto* tag = kit::Image("Price", &b->transform(), {.art = "art/petcare/items/price_tag.svg", .size = {110, 40}, .position = {0, -24}});
    kit::Image("Star", &tag->transform(), {.art = "art/ui/star.svg", .size = {30, 30}, .position = {-36, 1}});
    auto* label = ui::CreateText("Amount", &tag->transform(), {70, 36}, {14, 0}, "", 26);
    label->bold = true;
    label->raycastTarget = false;
    label->color = Color::Hex(0x3b2a4a);
    tag->gameObject().SetActive(false);
    auto* ad = kit::Image("Ad", &b->transform(), {.art = "art/petcare/items/ad_badge.svg", .size = {44, 44}, .position = {58, 26}});
    ad->gameObject().SetActive(false);
    auto* sel = b->gameObject().AddComponent<SelectableRight>();
    sel->ad = ad;
    sel->click = b;
    sel->Prepare();
    return b;
}

void BuildRightPanel(Controller* c, engine::Transform* ct) {
    auto* right = ui::CreateImage("LuxuryRight", ct, {180, 470}, {667 - 100, 8}, Art("panel_right.svg"));
    c->luxuryRight = &right->gameObject();
    engine::Ref<Controller> cc(c);
    for (int i = 0; i < kRightBracelets; ++i)
        RightItem(i, &right->transform())->onClick.Add([cc, i] {
            if (auto* k = cc.get()) k->PickRightItem(i);
        });
    right->gameObject().SetActive(false);
}

void Tuning(Controller* c, const Pet& pet) {
    c->moonpuff = pet.name;
    c->starsReward = 5;
    c->dragXMax = 400;
    c->scaryTimerSFX = 6;
    c->nailTimerReward = 4;
    c->brushNail = services::LoadClip("Sounds/nail_brush_loop");
    c->paintNail = services::LoadClip("Sounds/nail_paint_loop");
    c->sandNail = services::LoadClip("Sounds/nail_sand_loop");
    c->maskPref = engine::Sprites::Load(Art("dab.svg"), 24, 24);
    for (int i = 0; i < kPolishTools; ++i) c->polishSprites.push_back(engine::Sprites::Load(Art("tool_" + N(i) + ".svg")));
    for (size_t i = 0; i < kPolishes.size(); ++i) {
        c->paintSprites.push_back(engine::Sprites::Load(Art("paint_" + N(int(i)) + ".svg")));
        c->colorsJar.push_back(engine::Sprites::Load(Art("jar_" + N(int(i)) + ".svg")));
        c->polishes.push_back({Color::Hex(kPolishes[i]), int(i) == kRainbow});
    }
    for (int i = 0; i < kBracelets; ++i) c->bracaletsSprites.push_back(engine::Sprites::Load(Art("bracelet_" + N(i) + ".svg")));
    for (const NailSpot& spot : kNails) {
        c->normalNails.push_back(engine::Sprites::Load(Art("nail_" + std::string(spot.kind) + ".svg")));
        c->moonpuffNails.push_back(engine::Sprites::Load(Art("nail_" + std::string(spot.kind) + "_moonpuff.svg")));
    }
    c->nailPainter = engine::Sprites::Load(Art("painter.svg"));
    c->nailPainterMoonpuff = engine::Sprites::Load(Art("painter_moonpuff.svg"));
}

void Build(const activity::Definition& def, const Pet& pet) {
    auto [rootObject, c] = kit::Open<Controller>(
        def, {.backdrop = "art/worlds/salon.svg", .backdropLayer = kBackdrop, .root = "Manicure"});
    Tuning(c, pet);
    BuildTable(c, pet, &rootObject->transform());
    BuildSetting(c, pet, &rootObject->transform());
    engine::Canvas* canvas = ui::CreateCanvas("ManicureCanvas", 0, &rootObject->transform());
    BuildPanel(c, &canvas->transform());
    BuildRightPanel(c, &canvas->transform());
    engine::Ref<Controller> cc(c);
    kit::BackButton("Back", &canvas->transform(), {.onPress = [cc] {
                        if (auto* k = cc.get()) k->FakeBack();
                    }});
}

}  // namespace

void BuildUnicorn(const activity::Definition& def) { Build(def, kUnicorn); }

void BuildSloth(const activity::Definition& def) { Build(def, kSloth); }

}  // namespace Manicure
