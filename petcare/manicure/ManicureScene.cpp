// The scenes "Manicure" (the unicorn) and "ManicureSloth" (the sloth): the panel on the left, the two
// hands on a table with the tool and the polish jar, and the bracelet setting (the pet in its world
// holding up both paws) that the third tab shows.
#include <algorithm>
#include <string>

#include "core/activity/Activity.h"
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UI.h"
#include "petcare/items/SelectableItems.h"
#include "petcare/manicure/Controller.h"
#include "shell/fitting/Backgrounds.h"
#include "shell/hub/MoonpuffCapture.h"

namespace Manicure {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

const std::string kArt = "art/petcare/manicure/";
constexpr int kColours = 10;  // colour 6 is the rainbow
constexpr int kTools = 4;
constexpr int kBracelets = 10, kRightBracelets = 6;
constexpr int kPetLayer = 8;
// Sorting layers, back to front.
constexpr int kBackdrop = 0, kHand = 1, kNail = 2, kPaint = 3, kDirt = 4, kFront = 5, kTool = 6;
constexpr float kHandScale = 1.2f;
const char* kKinds[3] = {"E", "M", "I"};
const char* kTags[3] = {"ExternalNail", "MiddleNail", "InternalNail"};
// Nail centres on the hand picture (pixels from its centre, y up), outer to inner on the left hand.
const Vec2 kNailAt[3] = {{-68, 72}, {0, 94}, {68, 72}};

struct Pet {
    std::string scene, name, art, world, rig;
    float rigScale;
};

engine::SpritePtr Art(const std::string& name, int w = 0, int h = 0) { return engine::Sprites::Load(kArt + name, w, h); }
std::string N(int i) { return std::to_string(i); }

engine::SpriteRenderer* Sprite(const std::string& name, engine::Transform* parent, const engine::SpritePtr& s,
                               int sortingLayer, Vec3 local = {}, float scale = 1, int layer = kPetLayer) {
    auto* g = GameObject::Create(name, parent);
    g->layer = layer;
    g->transform().SetLocalPosition(local);
    g->transform().SetLocalScale({scale, scale, 1});
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    r->sprite = s;
    r->sortingLayer = sortingLayer;
    return r;
}

// A hand on the table: the palm and its three nails, each with one paint layer and its dirt.
engine::Transform* BuildHand(Controller* c, const Pet& pet, const std::string& name, engine::Transform* parent,
                             Vec3 at, bool mirrored) {
    auto* palm = Sprite(name, parent, Art("hand_" + pet.art + ".svg"), kHand, at, kHandScale);
    palm->flipX = mirrored;
    for (int i = 0; i < 3; ++i) {
        Vec2 p = kNailAt[i] * 0.01f;
        if (mirrored) p.x = -p.x;
        auto* nail = Sprite(kTags[i], &palm->transform(), Art("nail_" + std::string(kKinds[i]) + "_" + pet.art + ".svg"),
                            kNail, {p.x, p.y, 0});
        nail->gameObject().tag = kTags[i];
        auto* top = Sprite(kKinds[i], &nail->transform(), c->normalNails[size_t(i)], kPaint);
        top->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
        top->sortingOrder = 1;
        top->color = c->nailsColors[0];
        Sprite("Dirt", &top->transform(), Art("dirt_" + std::string(kKinds[i]) + ".svg"), kDirt);
        top->gameObject().AddComponent<engine::BoxCollider2D>();
        top->gameObject().AddComponent<Nail>()->cleanTime = 1.5f;
    }
    return &palm->transform();
}

void BuildTable(Controller* c, const Pet& pet, engine::Transform* root) {
    auto* tableObject = GameObject::Create("Table", root);
    auto* top = Sprite("TableTop", &tableObject->transform(), Art("table.svg", 1000, 300), kBackdrop, {1.9f, -2.3f, 0}, 1, 0);
    top->sortingOrder = -10;
    // A little wider than drawn, so that it runs off the right of a 2:1 screen too (its left end
    // stays under the panel).
    top->transform().SetLocalScale({1.15f, 1, 1});
    Sprite("Cushion", &tableObject->transform(), Art("cushion.svg", 420, 160), kBackdrop, {-0.2f, -1.9f, 0}, 1, 0);
    Sprite("Cushion", &tableObject->transform(), Art("cushion.svg", 420, 160), kBackdrop, {3.9f, -1.9f, 0}, 1, 0);
    c->table = tableObject;
    c->leftHand = BuildHand(c, pet, "LeftHand", &tableObject->transform(), {-0.2f, -0.7f, 0}, false);
    c->rightHand = BuildHand(c, pet, "RightHand", &tableObject->transform(), {3.9f, -0.7f, 0}, true);

    auto* jar = Sprite("NailJar", root, c->colorsJar[0], kFront, {5.95f, -1.5f, 0}, 1, 0);
    c->nailJar = &jar->gameObject();

    // The tool: the object is its working tip, the picture hangs to the lower right of it.
    auto* tool = GameObject::Create("Tool", root);
    tool->transform().SetPosition({5.3f, 0.9f, 0});
    tool->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* tip = tool->AddComponent<engine::CircleCollider2D>();
    tip->SetTrigger(true);
    auto* drag = tool->AddComponent<DragObject>();
    drag->col = tip;
    drag->colOffsets = {{0, 0}, {0, 0}, {0.05f, -0.05f}, {0, 0}, {0, 0}};
    drag->colRadius = {0.2f, 0.14f, 0.28f, 0.22f, 0.12f};
    auto* look = Sprite("ToolLook", &tool->transform(), c->polishSprites[0], kTool, {0.62f, -0.62f, 0}, 1, 0);
    c->draggingObj = look;
    const Color dust[kTools] = {Color::Hex(0xfff3a8), Color::Hex(0xffd1e6), Color::Hex(0xe8d8b0), Color::Hex(0xffffff)};
    for (int i = 0; i < kTools; ++i) {
        auto* g = GameObject::Create("ToolParticles" + N(i), &tool->transform());
        auto* ps = g->AddComponent<engine::ParticleSystem>();
        ps->sprite = Art("sparkle.svg", 32, 32);
        ps->sortingLayer = kTool;
        auto& s = ps->settings();
        s.playOnAwake = false;
        s.rateOverTime = 30;
        s.startLifetime = {0.3f, 0.6f};
        s.startSpeed = {0.4f, 1.2f};
        s.startSize = {0.08f, 0.2f};
        s.startColor = dust[i];
        s.simulationSpace = engine::ParticleSpace::World;
        c->nailsPS.push_back(ps);
    }
}

void BuildSetting(Controller* c, const Pet& pet, engine::Transform* root) {
    auto* setting = GameObject::Create("WildBG", root);
    auto* world = Sprite("World", &setting->transform(), engine::Sprites::Load(pet.world, 1334, 750), kBackdrop, {}, 1, 0);
    world->sortingOrder = -20;
    world->gameObject().AddComponent<::Background>();  // covers the screen, whatever its shape
    auto* figureObject = GameObject::Create("Moonpuff", &setting->transform());
    figureObject->layer = kPetLayer;
    figureObject->transform().SetPosition({1.9f, -3.6f, 0});
    figureObject->transform().SetLocalScale({pet.rigScale, pet.rigScale, 1});
    figureObject->AddComponent<engine::SkeletonAnimation>(pet.rig, "idle")->sortingLayer = kHand;

    // The paws held up in front: the right one gets the whole painted hand, the left one its nails.
    const float paw = 0.55f;
    auto* right = Sprite("RightPaw", &setting->transform(), Art("hand_" + pet.art + ".svg"), kHand, {3.9f, -1.5f, 0}, paw);
    right->flipX = true;
    right->sortingOrder = 5;
    auto* rightPivot = GameObject::Create("RightHandPivot", &right->transform());
    rightPivot->layer = kPetLayer;
    rightPivot->transform().SetLocalScale({1 / kHandScale, 1 / kHandScale, 1});
    c->rightHandPivot = &rightPivot->transform();
    auto* left = Sprite("LeftPaw", &setting->transform(), Art("hand_" + pet.art + ".svg"), kHand, {-0.1f, -1.5f, 0}, paw);
    left->sortingOrder = 5;
    engine::Ref<engine::Transform>* pivots[3] = {&c->extNailPivot, &c->midNailPivot, &c->intNailPivot};
    for (int i = 0; i < 3; ++i) {
        auto* p = GameObject::Create(std::string(kTags[i]) + "Pivot", &left->transform());
        p->layer = kPetLayer;
        p->transform().SetLocalPosition({kNailAt[i].x * 0.01f, kNailAt[i].y * 0.01f, 0});
        *pivots[i] = &p->transform();
    }
    auto* rb = Sprite("RightBracelet", &setting->transform(), nullptr, kFront, {3.9f, -2.25f, 0}, 0.95f);
    auto* lb = Sprite("LeftBracelet", &setting->transform(), nullptr, kFront, {-0.1f, -2.25f, 0}, 0.95f);
    for (auto* b : {rb, lb}) {
        b->gameObject().AddComponent<engine::BoxCollider2D>()->SetSize({1.8f, 1.1f});
        b->gameObject().AddComponent<BraceletTap>()->isRight = b == rb;
    }
    c->rightBracelet = rb;
    c->leftBracelet = lb;
    c->wildBG = setting;
    setting->SetActive(false);

    // The photographer: the pet and its paws on a clear ground, for the hub's picture frame.
    c->captureCamera = MoonpuffCapture::CreateCamera(root, {1.9f, -0.55f, 0}, 3.25f, 520, 560, kPetLayer);
}

void BuildPanel(Controller* c, engine::Transform* ct) {
    auto* panel = ui::CreateRect("Panel", ct, {380, 750}, {});
    // Against the screen's left edge, its backing from the top of the screen to the bottom.
    panel->SetAnchors({0, 0.5f}, {0, 0.5f});
    panel->SetAnchoredPosition({190, 0});
    auto* canvas = ct->gameObject().GetComponent<engine::Canvas>();
    // The art keeps its proportions inside any rectangle, so it is stretched by the scale.
    const float stretch = std::max(1.f, canvas ? fitting::CanvasSize(*canvas).y / 750.f : 1.f);
    ui::CreateImage("PanelBacking", &panel->transform(), {380, 750}, {}, "art/petcare/hairdressing/panel.svg")
        ->transform()
        .SetLocalScale({1, stretch, 1});
    auto* tabs = ui::CreateRect("Tabs", &panel->transform(), {120, 750}, {-190 + 70, 0});
    c->staticPanel = tabs;
    const char* icons[3] = {"tab_polish.svg", "tab_paint.svg", "tab_bracelet.svg"};
    engine::Ref<Controller> cc(c);
    for (int i = 0; i < 3; ++i) {
        auto* b = ui::CreateButton("Tab" + N(i), &tabs->transform(), {112, 112}, {0, 210.f - 210.f * float(i)}, kArt + icons[i]);
        b->onClick.Add([cc, i] {
            if (auto* k = cc.get()) {
                k->ChangeState(i);
                if (auto* m = Main::Instance()) m->OnClickSound();
            }
        });
    }
    auto* marker = ui::CreateImage("Connector", &panel->transform(), {30, 46}, {-190 + 140, 210},
                                   "art/petcare/hairdressing/connector.svg");
    marker->raycastTarget = false;
    c->connector = marker->rectTransform();

    auto* view = ui::CreateRect("ItemView", &panel->transform(), {222, 702}, {-190 + 249, 0});
    view->gameObject().AddComponent<engine::Image>()->color = Color(1, 1, 1, 0.01f);
    view->gameObject().AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* content = ui::CreateRect("Items", &view->transform(), {222, 700}, {0, 0}, {0.5f, 1.f});
    auto* grid = content->gameObject().AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {170, 140};
    grid->spacing = {0, 16};
    grid->paddingTop = 12;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = {0.5f, 1.f};
    c->parentHeight = 156;
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->vertical = true;
    c->dynamicParent = content;
    for (int i = 0; i < kColours; ++i) {
        SelectableItems* item = CreateItemButton("Item" + N(i), &content->transform(), grid->cellSize, {}, i);
        engine::Button* button = item->click ? item->click : item->gameObject().GetComponent<engine::Button>();
        if (auto* img = button->gameObject().GetComponent<engine::Image>()) img->preserveAspect = true;
        button->onClick.Add([cc, i] {
            if (auto* k = cc.get()) k->ChangeItem(i);
        });
    }
}

void BuildRightPanel(Controller* c, engine::Transform* ct) {
    auto* right = ui::CreateImage("LuxuryRight", ct, {180, 470}, {667 - 100, 8}, kArt + "panel_right.svg");
    c->luxuryRight = &right->gameObject();
    engine::Ref<Controller> cc(c);
    for (int i = 0; i < kRightBracelets; ++i) {
        auto* b = ui::CreateButton("RightItem" + N(i), &right->transform(), {150, 66}, {0, 188.f - 74.f * float(i)},
                                   kArt + "bracelet_" + N(i) + ".svg");
        b->GetComponent<engine::Image>()->preserveAspect = true;
        // Child 0 the price tag (its child 1 the number), child 1 the advert badge.
        auto* tag = ui::CreateImage("Price", &b->transform(), {110, 40}, {0, -24}, "art/petcare/items/price_tag.svg");
        tag->raycastTarget = false;
        ui::CreateImage("Star", &tag->transform(), {30, 30}, {-36, 1}, "art/ui/star.svg")->raycastTarget = false;
        auto* label = ui::CreateText("Amount", &tag->transform(), {70, 36}, {14, 0}, "", 26);
        label->bold = true;
        label->raycastTarget = false;
        label->color = Color::Hex(0x3b2a4a);
        tag->gameObject().SetActive(false);
        auto* ad = ui::CreateImage("Ad", &b->transform(), {44, 44}, {58, 26}, "art/petcare/items/ad_badge.svg");
        ad->raycastTarget = false;
        ad->gameObject().SetActive(false);
        auto* sel = b->gameObject().AddComponent<SelectableRight>();
        sel->ad = ad;
        sel->click = b;
        sel->Prepare();
        b->onClick.Add([cc, i] {
            if (auto* k = cc.get()) k->PickRightItem(i);
        });
    }
    right->gameObject().SetActive(false);
}

void Build(const Pet& pet) {
    services::EnsureRoot();
    auto* background = GameObject::Create("Background")->AddComponent<engine::SpriteRenderer>();
    background->sprite = engine::Sprites::Load("art/worlds/salon.svg", 1334, 750);
    background->sortingLayer = kBackdrop;
    background->sortingOrder = -100;
    background->gameObject().AddComponent<::Background>();  // covers the screen, whatever its shape

    auto* rootObject = GameObject::Create("Manicure");
    auto* c = rootObject->AddComponent<Controller>();
    activity::Apply(pet.scene, *c);
    c->moonpuff = pet.name;
    c->starsReward = 5;
    c->dragXMax = 400;
    c->scaryTimerSFX = 6;
    c->nailTimerReward = 4;
    c->brushNail = services::LoadClip("Sounds/nail_brush_loop");
    c->paintNail = services::LoadClip("Sounds/nail_paint_loop");
    c->sandNail = services::LoadClip("Sounds/nail_sand_loop");
    c->maskPref = Art("dab.svg", 24, 24);
    for (int i = 0; i < kTools; ++i) c->polishSprites.push_back(Art("tool_" + N(i) + ".svg"));
    for (int i = 0; i < kColours; ++i) {
        c->paintSprites.push_back(Art("paint_" + N(i) + ".svg"));
        c->colorsJar.push_back(Art("jar_" + N(i) + ".svg"));
    }
    for (int i = 0; i < kBracelets; ++i) c->bracaletsSprites.push_back(Art("bracelet_" + N(i) + ".svg"));
    for (const char* k : kKinds) {
        c->normalNails.push_back(Art("nail_" + std::string(k) + ".svg"));
        c->moonpuffNails.push_back(Art("nail_" + std::string(k) + "_moonpuff.svg"));
    }
    for (uint32_t hex : {0xffd1e6u, 0xff7fb6u, 0xe4002bu, 0xed8b00u, 0xf4da40u, 0x7fdc5au, 0xffffffu, 0x40c1acu,
                         0x407ec9u, 0xb79ce8u})
        c->nailsColors.push_back(Color::Hex(hex));
    c->nailPainter = Art("painter.svg");
    c->nailPainterMoonpuff = Art("painter_moonpuff.svg");

    BuildTable(c, pet, &rootObject->transform());
    BuildSetting(c, pet, &rootObject->transform());
    engine::Canvas* canvas = ui::CreateCanvas("ManicureCanvas", 0, &rootObject->transform());
    BuildPanel(c, &canvas->transform());
    BuildRightPanel(c, &canvas->transform());
    engine::Ref<Controller> cc(c);
    // The one back control of every room: the orange arrow in the top left corner, above the tabs.
    auto* back = ui::CreateButton("Back", &canvas->transform(), {96, 96}, {}, "art/ui/btn_back.svg");
    auto* corner = engine::RectTransform::Of(back->gameObject());
    corner->SetAnchors({0, 1}, {0, 1});
    corner->SetAnchoredPosition({60, -54});
    back->onClick.Add([cc] {
        if (auto* k = cc.get()) k->FakeBack();
    });
}

}  // namespace

void BuildUnicorn(const activity::Definition&) {
    Build({"Manicure", "Unicorn", "unicorn", "art/worlds/sweets.svg", "art/pets/unicorn/skeleton.json", 0.95f});
}

void BuildSloth(const activity::Definition&) {
    Build({"ManicureSloth", "Sloth", "sloth", "art/worlds/jungle.svg", "art/pets/sloth/skeleton.json", 0.95f});
}

}  // namespace Manicure
