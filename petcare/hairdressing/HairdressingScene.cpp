// The scene "Hairdressing": the salon, the panel on the left (tabs and a scrolling list of items),
// the cat on the right with its six wigs, its tail and three decoration slots, and the spray can
// waiting in the lower right corner.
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
#include "petcare/hairdressing/Controller.h"

#include "petcare/items/SelectableItems.h"
#include "petcare/items/SimulationDecorates.h"
#include "shell/fitting/Backgrounds.h"
#include "shell/hub/MoonpuffCapture.h"

namespace HairDressing {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

const std::string kArt = "art/petcare/hairdressing/";
constexpr int kStyles = 6;
constexpr int kColours = 10;     // seven plain sprays, two-tone, rainbow, the original pink
constexpr int kOriginal = 9;
constexpr int kDecorations = 8;
constexpr int kButtons = 10;     // the longest tab
// Objects on this layer are the cat: what the photograph sees.
constexpr int kPetLayer = 8;
// Sorting layers, back to front.
constexpr int kBackdrop = 0, kTail = 1, kFigure = 2, kWig = 3, kDecoration = 4, kEffects = 5, kTool = 6;
constexpr float kCatScale = 1.1f;

engine::SpritePtr Art(const std::string& name, int w, int h, Vec2 pivot = {0.5f, 0.5f}) {
    return engine::Sprites::Load(kArt + name, w, h, {.pivot = pivot});
}

std::string N(int i) { return std::to_string(i); }

FollowBone* Follow(GameObject* g, engine::SkeletonAnimation* figure, const std::string& bone, Vec2 offset = {}) {
    auto* f = g->AddComponent<FollowBone>();
    f->figure = figure;
    f->bone = bone;
    f->offset = offset;
    return f;
}

engine::Gradient Fading(Color c) { return engine::Gradient::TwoColors(c, Color(c.r, c.g, c.b, 0)); }

void BuildCat(Controller* c, engine::Transform* root) {
    auto* cat = GameObject::Create("Cat", root);
    cat->layer = kPetLayer;
    cat->transform().SetPosition({2.1f, -3.55f, 0});
    cat->transform().SetLocalScale({kCatScale, kCatScale, 1});
    c->cat = &cat->transform();

    // The figure is made first (the others follow its bones) and moved to the end of the children.
    auto* figureObject = GameObject::Create("Moonpuff", &cat->transform());
    figureObject->layer = kPetLayer;
    auto* figure = figureObject->AddComponent<engine::SkeletonAnimation>(kArt + "cat_salon.json", "idle");
    figure->sortingLayer = kFigure;
    c->moonpuff = figure;

    // Decoration slots 0 (bows), 1 (crowns), 2 (flowers): a tap on one takes it off again.
    const Vec2 slotAt[3] = {{-128, 128}, {0, 272}, {130, 132}};
    for (int i = 0; i < 3; ++i) {
        auto* slot = GameObject::Create("Decoration" + N(i), &cat->transform());
        slot->layer = kPetLayer;
        slot->transform().SetLocalScale({0.85f, 0.85f, 1});
        slot->AddComponent<engine::SpriteRenderer>()->sortingLayer = kDecoration;
        auto* box = slot->AddComponent<engine::BoxCollider2D>();
        box->SetSize({1.4f, 1.1f});
        box->SetEnabled(false);
        slot->AddComponent<SimulationDecorates>();
        Follow(slot, figure, "head", slotAt[i]);
    }

    // The six wigs; each starts with its base wig, paintable, in the original pink.
    auto* pivot = GameObject::Create("HairPivot", &cat->transform());
    pivot->layer = kPetLayer;
    Follow(pivot, figure, "hair");
    c->hairPivot = &pivot->transform();
    for (int s = 0; s < kStyles; ++s) {
        auto& looks = c->styleSprites[size_t(s)];
        for (int k = 0; k < kColours; ++k) looks.push_back(Art("wig_" + N(s) + "_" + N(k) + ".svg", 300, 150, {0.5f, 0.3f}));
        auto* style = GameObject::Create("Style" + N(s), &pivot->transform());
        style->layer = kPetLayer;
        auto* base = GameObject::Create("Wig", &style->transform());
        base->layer = kPetLayer;
        auto* r = base->AddComponent<engine::SpriteRenderer>();
        r->sprite = looks[kOriginal];
        r->sortingLayer = kWig;
        base->AddComponent<engine::BoxCollider2D>();
        base->AddComponent<Wig>();
        style->SetActive(s == 0);
        c->hairSprites.push_back(looks[kOriginal]);
    }

    auto* tail = GameObject::Create("TailPivot", &cat->transform());
    tail->layer = kPetLayer;
    Follow(tail, figure, "tail");
    c->tailPivot = &tail->transform();
    for (int k = 0; k < kColours; ++k) c->tailSprites.push_back(Art("tail_" + N(k) + ".svg", 150, 170, {0.12f, 0.06f}));
    auto* tailBase = GameObject::Create("Tail", &tail->transform());
    tailBase->layer = kPetLayer;
    auto* tr = tailBase->AddComponent<engine::SpriteRenderer>();
    tr->sprite = engine::Sprites::Load("art/pets/cat/tail.svg", 150, 170, {.pivot = {0.12f, 0.06f}});
    tr->sortingLayer = kTail;
    tailBase->AddComponent<engine::BoxCollider2D>();
    tailBase->AddComponent<Wig>();

    // The puff of a style change, over the wig (not in the photograph).
    auto* puffObject = GameObject::Create("CloudExplosion", &pivot->transform());
    puffObject->transform().SetLocalPosition({0, 0.4f, 0});
    auto* puff = puffObject->AddComponent<engine::ParticleSystem>();
    puff->sprite = engine::Sprites::Load("art/ui/cloud_small.svg", 120, 0);
    puff->sortingLayer = kEffects;
    auto& ps = puff->settings();
    ps.looping = false;
    ps.playOnAwake = false;
    ps.rateOverTime = 0;
    ps.startLifetime = {0.5f, 0.8f};
    ps.startSpeed = {1.2f, 2.6f};
    ps.startSize = {0.5f, 0.9f};
    ps.radius = 0.6f;
    ps.drag = 2.f;
    ps.sizeOverLifetimeEnabled = true;
    ps.sizeStart = 1.f;
    ps.sizeEnd = 0.2f;
    c->cloudExplosion = puff;

    figureObject->transform().SetAsLastSibling();

    // The photographer: the cat alone, full length, on a clear ground, for the hub's picture frame.
    c->captureCamera = MoonpuffCapture::CreateCamera(root, {2.1f, -0.2f, 0}, 3.45f, 430, 520, kPetLayer);
}

void BuildSpray(Controller* c, engine::Transform* root) {
    // The object sits where the mist lands; the can hangs below and to the right of it.
    auto* can = GameObject::Create("SprayCan", root);
    can->transform().SetPosition({5.0f, -1.9f, 0});
    // Kinematic: moved by the hand, and it meets the wig's still colliders.
    can->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* mist = can->AddComponent<engine::CircleCollider2D>();
    mist->SetRadius(0.28f);
    mist->SetTrigger(true);
    can->AddComponent<Spray>();
    auto* lookObject = GameObject::Create("Can", &can->transform());
    lookObject->transform().SetLocalPosition({0.72f, -0.82f, 0});
    auto* look = lookObject->AddComponent<engine::SpriteRenderer>();
    look->sprite = c->paintSprites.empty() ? nullptr : c->paintSprites[0];
    look->sortingLayer = kTool;

    auto* particles = GameObject::Create("SprayParticles", &can->transform());
    auto* ps = particles->AddComponent<engine::ParticleSystem>();
    ps->sprite = Art("spray_mist.svg", 32, 32);
    ps->sortingLayer = kTool;
    ps->sortingOrder = -1;
    auto& s = ps->settings();
    s.playOnAwake = false;
    s.rateOverTime = 140;
    s.startLifetime = {0.25f, 0.45f};
    s.startSpeed = {0.2f, 0.6f};
    s.startSize = {0.12f, 0.3f};
    s.radius = 0.22f;
    s.simulationSpace = engine::ParticleSpace::World;
    s.colorOverLifetimeEnabled = true;
    c->sprayParticles = ps;
    c->draggingSpray = can;
    can->SetActive(false);
}

void BuildPanel(Controller* c, engine::Transform* ct) {
    auto* panel = ui::CreateRect("Panel", ct, {380, 750}, {});
    // Against the screen's left edge, its backing from the top of the screen to the bottom.
    panel->SetAnchors({0, 0.5f}, {0, 0.5f});
    panel->SetAnchoredPosition({190, 0});
    auto* canvas = ct->gameObject().GetComponent<engine::Canvas>();
    // The art keeps its proportions inside any rectangle, so it is stretched by the scale.
    const float stretch = std::max(1.f, canvas ? fitting::CanvasSize(*canvas).y / 750.f : 1.f);
    auto* backing = ui::CreateImage("PanelBacking", &panel->transform(), {380, 750}, {}, kArt + "panel.svg");
    backing->transform().SetLocalScale({1, stretch, 1});
    backing->raycastTarget = true;  // the panel itself is never the salon floor

    // The tabs, top to bottom: styles, paint, decorations.
    auto* tabs = ui::CreateRect("Tabs", &panel->transform(), {120, 750}, {-190 + 70, 0});
    c->staticPanel = tabs;
    const char* icons[3] = {"tab_style.svg", "tab_paint.svg", "tab_decorate.svg"};
    engine::Ref<Controller> cc(c);
    for (int i = 0; i < 3; ++i) {
        auto* b = ui::CreateButton("Tab" + N(i), &tabs->transform(), {112, 112}, {0, 210.f - 210.f * float(i)},
                                   kArt + icons[i]);
        b->onClick.Add([cc, i] {
            if (auto* k = cc.get()) k->ChangeState(i);
        });
    }
    auto* marker = ui::CreateImage("Connector", &panel->transform(), {30, 46}, {-190 + 140, 210}, kArt + "connector.svg");
    marker->raycastTarget = false;
    c->connector = marker->rectTransform();

    // The items: a list that scrolls up and down inside the pale field.
    auto* view = ui::CreateRect("ItemView", &panel->transform(), {222, 702}, {-190 + 249, 0});
    view->gameObject().AddComponent<engine::Image>()->color = Color(1, 1, 1, 0.01f);
    view->gameObject().AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* content = ui::CreateRect("Items", &view->transform(), {222, 700}, {0, 0}, {0.5f, 1.f});
    auto* grid = content->gameObject().AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = c->hairCellSize;
    grid->spacing = {0, 14};
    grid->paddingTop = grid->paddingBottom = 12;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = {0.5f, 1.f};
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->vertical = true;
    c->dynamicParent = content;
    for (int i = 0; i < kButtons; ++i) {
        const std::string name = "Item" + N(i);
        SelectableItems* item = CreateItemButton(name, &content->transform(), c->hairCellSize, {}, i);
        engine::Button* button = item->click ? item->click : item->gameObject().GetComponent<engine::Button>();
        if (auto* img = button->gameObject().GetComponent<engine::Image>()) img->preserveAspect = true;
        button->onClick.Add([cc, i] {
            if (auto* k = cc.get()) k->ChangeItem(i);
        });
    }
}

}  // namespace

void BuildScene(const activity::Definition&) {
    services::EnsureRoot();

    auto* background = GameObject::Create("Background")->AddComponent<engine::SpriteRenderer>();
    background->sprite = engine::Sprites::Load("art/worlds/salon.svg", 1334, 750);
    background->sortingLayer = kBackdrop;
    background->sortingOrder = -100;
    background->gameObject().AddComponent<::Background>();  // covers the screen, whatever its shape

    auto* rootObject = GameObject::Create("Hairdressing");
    auto* c = rootObject->AddComponent<Controller>();
    activity::Apply("Hairdressing", *c);
    c->starsReward = 2;
    c->rewardTimer = 5;
    c->wowTimer = 7;
    c->sprayXMax = 400;
    c->diademIndexStart = 3;
    c->flowerIndexStart = 6;
    c->hairCellSize = {190, 118};
    c->paintCellSize = {190, 150};
    c->decorateCellSize = {190, 130};
    c->hairSwap = services::LoadClip("Sounds/hair_swap");
    c->canSwap = services::LoadClip("Sounds/color_swap");
    c->decorationSwap = services::LoadClip("Sounds/decorate_1");
    c->sprayFX = services::LoadClip("Sounds/spray");
    c->maskPref = Art("dab.svg", 36, 36);
    for (int k = 0; k < kColours; ++k) c->paintSprites.push_back(Art("can_" + N(k) + ".svg", 120, 180));
    for (int d = 0; d < kDecorations; ++d) c->decorateSprites.push_back(Art("deco_" + N(d) + ".svg", 0, 0));
    for (const char* hex : {"ff7fb6", "b79ce8", "407ec9", "40c1ac", "7fdc5a", "f4da40", "ed8b00"})
        c->sprayCols.push_back(Color::Hex(uint32_t(std::stoul(hex, nullptr, 16))));
    c->whiteGradient = Fading(Color::White());
    c->bicolorGradient = engine::Gradient::TwoColors(Color::Hex(0xff7fb6), Color::Hex(0x407ec9));
    c->moonpuffGradient.colorKeys = {{Color::Hex(0xe4002b), 0}, {Color::Hex(0xf4da40), 0.33f},
                                     {Color::Hex(0x3fae4f), 0.66f}, {Color::Hex(0x407ec9), 1}};
    c->originalGradient = engine::Gradient::TwoColors(Color::Hex(0xff8cc0), Color::Hex(0xe0468e));

    BuildCat(c, &rootObject->transform());
    BuildSpray(c, &rootObject->transform());

    engine::Canvas* canvas = ui::CreateCanvas("SalonCanvas", 0, &rootObject->transform());
    BuildPanel(c, &canvas->transform());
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

}  // namespace HairDressing
