// The scene "Cook": a kitchen counter with the sweet on its plate in the middle, the four step tabs
// on the left (under the drop-down's back button) with the way home below them, and on the right
// either the chooser of the kind of base or the panel of priced items.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "petcare/cooking/Controller.h"
#include "petcare/items/SelectableItems.h"
#include "shell/hand/Hand.h"
#include "shell/kit/SceneKit.h"

namespace Cook {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

const std::string kArt = "art/petcare/cooking/";
// The sweet is drawn 1.2 times its 360-unit box; its art is rasterised at that size.
constexpr float kSweetScale = 1.2f;
constexpr int kSweetPx = 432;

/// The kinds of base, a row per Type: the chooser's card, the sweets' art (stem_0, stem_1...) and
/// where the decoration pieces sit on the sweet (points of its art box).
struct KindRow {
    const char* card;
    const char* stem;
    int sweets;
    int firstNumber;
    float baseHeight;  ///< world units: every kind stands on the plate
    Vec2 coatingAt;
    float coatingScale;
    const char* layer;
    std::vector<Vec2> spots;
};

std::vector<Vec2> Ring() {
    std::vector<Vec2> ring;
    for (int k = 0; k < 10; ++k) {
        float a = (18.f + 36.f * float(k)) * 3.14159265f / 180.f;
        ring.push_back({180.f + 100.f * std::cos(a), 184.f + 66.f * std::sin(a)});
    }
    return ring;
}

const std::vector<KindRow>& Kinds() {
    static const std::vector<KindRow> rows{
        {"KindDonut", "donut", 5, 0, -0.45f, {0, 0.15f}, 0.95f, "DonutDecoration", Ring()},
        {"KindMacaron", "macaron", 5, 5, -0.6f, {0, 0.4f}, 1.2f, "MacaronDecoration",
         {{180, 96}, {120, 112}, {240, 112}, {88, 142}, {272, 142}, {150, 150}, {210, 150}}},
        // Pieces 0 to 2 sit on the extra scoops of the tall ice creams.
        {"KindIcecream", "icecream", 5, 10, -0.1f, {0, 0.25f}, 0.9f, "IcecreamDecoration",
         {{100, 175}, {260, 175}, {180, 75}, {140, 115}, {180, 95}, {220, 115}, {150, 150}, {210, 150}, {180, 130}}},
    };
    return rows;
}

engine::SpritePtr SweetSprite(const std::string& name) {
    return engine::Sprites::Load(kArt + name + ".svg", kSweetPx, kSweetPx, {{0.5f, 0.5f}, 100.f * kSweetScale});
}
engine::SpritePtr PieceSprite(const std::string& name, int px) {
    return engine::Sprites::Load(kArt + name + ".svg", int(float(px) * kSweetScale), int(float(px) * kSweetScale),
                                 {{0.5f, 0.5f}, 100.f * kSweetScale});
}
Sprites Numbered(const std::string& stem, int n, int px = 0) {
    if (px) return kit::Numbered(kArt + stem + "_", n, px, px);
    Sprites out;
    for (int i = 0; i < n; ++i) out.push_back(SweetSprite(stem + "_" + std::to_string(i)));
    return out;
}

/// A point of the sweet's 360-unit art box (y down) in the sweet's local units.
Vec3 OnSweet(float x, float y) { return {(x - 180.f) / 100.f, (180.f - y) / 100.f, 0}; }


/// A coating shape for a tall ice cream: one glaze per scoop (x, y, radius in the art box). The shape
/// hangs under the coating, which sits 0.25 up and at 0.9 of the sweet.
engine::Prefab ScoopGlazes(std::vector<Vec3> scoops) {
    return engine::Prefab{[scoops](engine::Transform* parent) {
        auto* shape = GameObject::Create("CoatingShape", parent);
        int n = 0;
        for (Vec3 s : scoops) {
            Vec3 at = OnSweet(s.x, s.y);
            at = {at.x / 0.9f, (at.y - 0.25f) / 0.9f, 0};
            // Scoops higher up are drawn over the ones below them.
            auto* r = kit::Sprite("Glaze" + std::to_string(n++), &shape->transform(), {.order = s.y < 150 ? 4 : 3}, at);
            r->transform().SetLocalScale({s.z / 100.f, s.z / 100.f, 1});
        }
        return shape;
    }};
}

DecorationCook* Layer(const std::string& name, engine::Transform* parent, const std::vector<Vec2>& spots,
                      const std::vector<DecorationLook>& looks) {
    auto* g = GameObject::Create(name, parent);
    int n = 0;
    for (Vec2 s : spots) kit::Sprite("Piece" + std::to_string(n++), &g->transform(), {.order = 5}, OnSweet(s.x, s.y));
    auto* layer = g->AddComponent<DecorationCook>();
    layer->looks = looks;
    layer->waitTime = 0.1f;
    layer->animTime = 0.5f;
    return layer;
}

void Tabs(Controller& c, engine::Transform* canvas) {
    auto* frame = ui::CreateRect("TabsFrame", canvas, {200, 460}, kit::OnCanvas(100, 402));
    // The marker first, so that it is drawn behind the tab it marks.
    auto* marker = kit::Image("Connector", &frame->transform(), {.art = kArt + "connector.svg", .size = {170, 140}, .position = {28, 0}});
    c.connector = marker->rectTransform();
    c.staticPanel = ui::CreateRect("Steps", &frame->transform(), {200, 460}, {});
    engine::Ref<Controller> ref(&c);
    kit::Tabs(&c.staticPanel->transform(),
              {.names = {"TabFood", "TabCandy", "TabDecoration", "TabTopping"},
               .icons = {kArt + "tab_food.svg", kArt + "tab_candy.svg", kArt + "tab_decoration.svg", kArt + "tab_topping.svg"},
               .top = 168,
               .onTab = [ref](int i) {
                   // The Food tab goes back to the chooser of the kind of base.
                   if (auto* cc = ref.get()) cc->ChangeState(i == 0 ? int(States::Type) : i);
               }});
    auto* home = kit::Button("Return", canvas, {.art = kArt + "btn_home.svg", .size = {96, 96}, .position = kit::OnCanvas(100, 692),
                                                .onPress = [ref] { if (auto* cc = ref.get()) cc->ReturnSubMenu(); },
                                                .click = false});
    c.returnControl = &home->gameObject();
}

/// The chooser of the kind of base: a card per kind.
void KindPanel(Controller& c, engine::Transform* canvas) {
    auto* kinds = ui::CreateImage("KindPanel", canvas, {420, 580}, kit::OnCanvas(1100, 448), kArt + "panel_items.svg");
    c.horitzontalPanel = &kinds->gameObject();
    engine::Ref<Controller> ref(&c);
    for (int k = 0; k < int(Kinds().size()); ++k) {
        const KindRow& row = Kinds()[size_t(k)];
        auto* card = kit::Button(row.card, &kinds->transform(),
                                 {.art = kArt + "kind_card.svg", .size = {170, 170}, .position = {0, 180.f - 180.f * float(k)},
                                  .onPress = [ref, k] { if (auto* cc = ref.get()) cc->ChoseFood(k); },
                                  .click = false});
        kit::Image("Picture", &card->transform(), {.art = kArt + row.stem + "_0.svg", .size = {150, 150}});
    }
}

void ItemPanel(Controller& c, engine::Transform* canvas) {
    auto* panel = ui::CreateImage("ItemPanel", canvas, {420, 580}, kit::OnCanvas(1100, 448), kArt + "panel_items.svg");
    c.dynamicPanel = panel->rectTransform();
    auto* white = ui::CreateImage("WhitePanel", &panel->transform(), {380, 530}, {0, -6}, kArt + "panel_white.svg");
    c.whitePanel = white->rectTransform();
    auto* items = ui::CreateRect("Items", &white->transform(), {0, 500}, {});
    items->SetAnchors({0, 1}, {1, 1});
    items->SetPivot({0.5f, 1});
    items->SetAnchoredPosition({0, -16});
    auto* grid = items->gameObject().AddComponent<engine::GridLayoutGroup>();
    grid->spacing = {14, 14};
    grid->childAlignment = {0.5f, 1};
    c.dynamicParent = items;

    for (int i = 0; i < 8; ++i) {
        auto* b = CreateItemButton("Item" + std::to_string(i), &items->transform(), {110, 110}, {}, i);
        // 2: the ring round the chosen topping.
        auto* ring = kit::Image("Selected", &b->transform(), {.art = kArt + "selected.svg", .size = {124, 124}});
        ring->gameObject().SetActive(false);
        engine::Ref<Controller> ref(&c);
        b->click->onClick.Add([ref, i] {
            if (auto* cc = ref.get()) cc->PickItem(i);
        });
    }
    KindPanel(c, canvas);
}

/// The Decoration tab, a row an item: the red balls sit upright, the others lie scattered, each piece
/// one of three pictures.
std::vector<DecorationLook> DecorationLooks() {
    std::vector<DecorationLook> looks{{{PieceSprite("deco_red_ball", 48)}, false}};
    for (const char* stem : {"deco_stick_", "deco_ball_", "deco_heart_", "deco_star_"}) {
        DecorationLook& look = looks.emplace_back();
        for (int j = 0; j < 3; ++j) look.pictures.push_back(PieceSprite(stem + std::to_string(j), 48));
    }
    return looks;
}

engine::ParticleSettings SparkleBurst() {
    return {.duration = 0.5f, .looping = false, .playOnAwake = false, .startLifetime = {0.6f, 1.1f},
            .startSpeed = {1.2f, 2.6f}, .startSize = {0.45f, 0.8f}, .startRotation = {0.f, 360.f},
            .gravityModifier = 0.15f, .rateOverTime = 0, .bursts = {{0.f, 26}}, .shape = engine::ParticleShape::Circle,
            .radius = 0.9f, .sizeOverLifetimeEnabled = true, .sizeStart = 1.f, .sizeEnd = 0.2f,
            .textureSheetEnabled = true, .tilesX = 7, .tilesY = 3};
}

/// The plate, the base on it and its coating: the controller's pictures go on these.
GameObject* Plate(Controller& c, engine::Transform* root) {
    kit::Sprite("Plate", root, {.art = kArt + "plate.svg", .w = 460, .h = 130}, {-1.1f, -2.3f, 0});
    auto* sweet = kit::Sprite("Sweet", root, {.order = 2}, {-1.1f, -0.1f, 0});
    sweet->transform().SetLocalScale({kSweetScale, kSweetScale, 1});
    c.foodObj = &sweet->gameObject();

    auto* coating = kit::Sprite("Coating", &sweet->transform(), {.order = 3});
    coating->gameObject().SetActive(false);
    c.candyObj = &coating->gameObject();
    c.candyThreeBalls = ScoopGlazes({{125, 178, 70}, {235, 178, 70}, {180, 98, 70}});
    c.candyFiveBalls = ScoopGlazes({{115, 192, 55}, {245, 192, 55}, {180, 182, 56}, {148, 118, 55}, {212, 118, 55}});
    return c.foodObj;
}

void Sweet(Controller& c, engine::Transform* root) {
    GameObject* sweet = Plate(c, root);
    const std::vector<DecorationLook> looks = DecorationLooks();
    for (size_t k = 0; k < c.kinds.size(); ++k)
        c.kinds[k].decoration = Layer(Kinds()[k].layer, &sweet->transform(), Kinds()[k].spots, looks);

    c.decorationPS = kit::Particles("Sparkles", &sweet->transform(),
                                    {.settings = SparkleBurst(), .sprite = engine::Sprites::Load(kArt + "sparkles.svg", 448, 192)},
                                    {0, 0.3f, 0});

    auto* toppings = GameObject::Create("Toppings", root);
    c.toppingParent = &toppings->transform();
    auto* drop = sweet->AddComponent<ToppingCreation>();
    drop->parent = c.toppingParent;
    drop->animTime = 0.35f;
    drop->toppingAudio = services::LoadClip("Sounds/topping_fall");
    drop->go = engine::Prefab{[](engine::Transform* parent) { return &kit::Sprite("Topping", parent, {})->gameObject(); }};
}

void Tuning(Controller& c) {
    for (size_t k = 0; k < c.kinds.size(); ++k) {
        const KindRow& row = Kinds()[k];
        c.kinds[k] = {.sweets = Numbered(row.stem, row.sweets),
                      .firstNumber = row.firstNumber,
                      .baseHeight = row.baseHeight,
                      .cell = {160, 160},
                      .coatingAt = row.coatingAt,
                      .coatingScale = row.coatingScale};
    }
    c.donutsCandySprites = Numbered("candy_donut", 8);
    c.candySprites = Numbered("candy", 8);
    c.decorationSprites = Numbered("decoration", 5, 110);
    c.toppingsSprites = Numbered("topping", 8, 90);
    c.candyCell = c.decorationCell = c.topingCell = {108, 108};
    c.squirt = services::LoadClip("Sounds/squirt");
    c.marbles = services::LoadClip("Sounds/marbles");
    c.toppin = services::LoadClip("Sounds/topping");
    c.yummy = {services::LoadClip("Narrations/en/yummy_1"), services::LoadClip("Narrations/en/yummy_2")};
    c.yummyTime = 3.f;
}

}  // namespace

void BuildScene(const activity::Definition& def) {
    auto [root, c] = kit::Open<Controller>(def, {.backdrop = kArt + "kitchen.svg"});
    Tuning(*c);
    Sweet(*c, &root->transform());

    engine::Canvas* canvas = ui::CreateCanvas("CookCanvas", 10, &root->transform());
    Tabs(*c, &canvas->transform());
    ItemPanel(*c, &canvas->transform());

    c->hand = kit::CanvasHintHand(&root->transform());
}

}  // namespace Cook
