// The scene "Cards", merged over the hub: the world's background over the whole screen (it also keeps
// taps off the hub), a board with the world's name, the strip of 30 item pictures (15 on each of two
// screens), the two arrows between the screens and the close button.
#include <algorithm>
#include <cstdio>

#include "core/localisation/Translate.h"
#include "core/main/Services.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "shell/collection/Collection.h"
#include "shell/hub/MenuControler.h"

namespace {

using engine::Vec2;
namespace ui = engine::ui;

constexpr int kCanvasOrder = 60;
constexpr float kScreen = 1334.f;
constexpr float kColumnsX[] = {-400, -200, 0, 200, 400};
constexpr float kRowsY[] = {120, -50, -220};
constexpr float kItemPx = 150;
const engine::Color kPlum = engine::Color::Hex(0x3b2a4a);

struct WorldLook {
    const char* background;
    const char* art;
    const char* title;
};
const WorldLook kWorlds[] = {{"art/worlds/jungle.svg", "wild", "menu.world.wild"},
                             {"art/worlds/salon.svg", "hair", "menu.world.hair"},
                             {"art/worlds/sweets.svg", "sweet", "menu.world.sweet"}};

void Build(engine::Scene) {
    services::EnsureRoot();
    auto* root = engine::GameObject::Create("Cards");
    auto* controller = root->AddComponent<Collection::Controller>();
    controller->secondScreenX = -kScreen;
    for (const WorldLook& w : kWorlds) {
        controller->backgrounds.push_back(engine::Sprites::Load(w.background, 1334, 750));
        for (int i = 0; i < Collection::kItemsPerWorld; ++i) {
            char path[64];
            std::snprintf(path, sizeof path, "art/rewards/collection/%s_%02d.svg", w.art, i);
            controller->pictures.push_back(engine::Sprites::Load(path, int(kItemPx), int(kItemPx)));
        }
    }

    engine::Canvas* canvas = ui::CreateCanvas("CardsCanvas", kCanvasOrder, &root->transform());
    engine::Transform* c = &canvas->transform();
    // The world covers the canvas in its own proportions; what overflows lies off screen.
    const Vec2 area = canvas->rectTransform()->sizeDelta();
    const float cover = std::max({1.f, area.x / 1334.f, area.y / 750.f});
    auto* bg = ui::CreateImage("CardsBackground", c, {1334.f * cover, 750.f * cover}, {}, "art/worlds/lobby.svg");
    controller->bg = engine::Ref<engine::Image>(bg);
    auto* board = ui::CreateImage("CardsBoard", c, {1160, 552}, {0, -50}, "art/rewards/daily_panel.svg");
    board->raycastTarget = false;

    const MoonpuffWorld world = MenuControler::moonpuffWorld;
    const int w = world == MoonpuffWorld::None ? -1 : int(world);
    auto* title = ui::CreateImage("CardsTitlePlate", c, {460, 72}, {0, 300}, "art/ui/plate_title.svg");
    title->raycastTarget = false;
    auto* titleText = ui::CreateText("CardsTitle", &title->transform(), {420, 56}, {0, 2}, "", 36);
    titleText->color = kPlum;
    titleText->bold = true;
    titleText->bestFit = true;
    titleText->minSize = 18;
    titleText->raycastTarget = false;
    Translate(titleText, w >= 0 ? kWorlds[w].title : "menu.collection");

    // One screen of items, and the second one screen to its right: the strip slides to show it.
    auto* strip = ui::CreateRect("CardsItems", c, {kScreen, 600}, {0, -50});
    controller->parentObj = engine::Ref<engine::Transform>(&strip->transform());
    for (int i = 0; i < Collection::kItemsPerWorld; ++i) {
        const int screen = i / 15, cell = i % 15;
        const Vec2 pos{float(screen) * kScreen + kColumnsX[cell % 5], kRowsY[cell / 5] + 50};
        auto* item = ui::CreateButton("Item" + std::to_string(i), &strip->transform(), {kItemPx, kItemPx}, pos);
        // The state's tint is the picture's own colour; pressing adds no grey over it.
        item->pressedColor = engine::Color::White();
        engine::Ref<Collection::Controller> cc(controller);
        item->onClick.Add([cc, i] {
            if (auto* ctl = cc.get()) ctl->UnblockCollective(i);
        });
    }

    engine::Ref<Collection::Controller> cc(controller);
    auto* left = ui::CreateButton("CardsLeft", c, {110, 110}, {-600, -50}, "art/ui/btn_arrow_left.svg");
    left->onClick.Add([cc] { if (auto* ctl = cc.get()) ctl->MoveCollection(true); });
    auto* right = ui::CreateButton("CardsRight", c, {110, 110}, {600, -50}, "art/ui/btn_arrow_right.svg");
    right->onClick.Add([cc] { if (auto* ctl = cc.get()) ctl->MoveCollection(false); });
    auto* close = ui::CreateButton("CardsClose", c, {110, 110}, {-590, 290}, "art/ui/btn_close.svg");
    close->onClick.Add([cc] { if (auto* ctl = cc.get()) ctl->Close(); });
}

}  // namespace

void RegisterCards() { engine::SceneManager::Register("Cards", Build); }
