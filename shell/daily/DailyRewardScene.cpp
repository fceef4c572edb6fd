// The scene "DailyReward", loaded over the hub: a dimmed layer that keeps taps off the hub, the gift
// panel with its title ribbon, the five day buttons (number, picture, stars, claimed marker and the
// countdown under each) and the row that shows what today's tap paid.

#include "core/localisation/Translate.h"
#include "core/main/Services.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "shell/daily/CareItemArt.h"
#include "shell/daily/DailyRewards.h"
#include "shell/kit/SceneKit.h"

namespace {

using engine::Transform;
using engine::Vec2;
namespace ui = engine::ui;

// Over the hub, under the star counter so that the stars are seen landing on it.
constexpr int kCanvasOrder = 60;
constexpr float kDayStep = 214.f;

struct DayLook {
    const char* picture;
    const char* stars;  // what the button promises
};
const DayLook kDays[] = {{"art/ui/card_back.svg", "+150"},
                         {"art/rewards/gift_box.svg", "+250"},
                         {"art/rewards/gift_box.svg", "+400"},
                         {"art/rewards/gift_box.svg", "+500"},
                         {"art/rewards/gift_big.svg", "+1000"}};

DailyRewards* Controller() {
    auto* root = engine::GameObject::Create("DailyReward");
    auto* dr = root->AddComponent<DailyRewards>();
    dr->appear = services::LoadClip("Sounds/magic");
    dr->cards = kit::CardArt();
    for (daily::Shelf shelf : {daily::Shelf::Bath, daily::Shelf::Lake, daily::Shelf::Food})
        for (int id = 0; id < daily::kItemsPerShelf; ++id)
            dr->consumable.push_back(engine::Sprites::Load(daily::CareItemPicture(shelf, id), 160, 160));
    return dr;
}

// One day's button on the panel (number, picture, stars, claimed marker) and its countdown under it.
void Day(int i, Transform* p, DailyRewards* dr) {
    const std::string n = std::to_string(i + 1);
    const Vec2 pos{(float(i) - 2.f) * kDayStep, 40};
    auto* button = ui::CreateButton("Day" + n, p, {190, 260}, pos, "art/rewards/day_button.svg");
    // The day's colour is the screen's own tint; the button adds no grey of its own.
    button->disabledColor = engine::Color::White();
    button->interactable = false;
    button->onClick.Add([dr] { dr->GetReward(); });
    auto* anim = button->gameObject().AddComponent<engine::Animator>();
    anim->LoadController("daily_reward");
    Transform* b = &button->transform();
    Translate(kit::PanelText("DayName" + n, b, {130, 40}, {0, 90}, 30, kit::kInk), "daily.day_" + n);
    kit::Picture("DayPicture" + n, b, {i == 0 || i == 4 ? 96.f : 120.f, i == 0 || i == 4 ? 126.f : 120.f}, {0, 6},
            kDays[i].picture);
    kit::Picture("DayStar" + n, b, {44, 44}, {-52, -90}, "art/ui/star.svg");
    kit::PanelText("DayStars" + n, b, {110, 50}, {20, -90}, 36, kit::kInk)->text = kDays[i].stars;
    auto* marker = kit::Picture("DayClaimed" + n, b, {96, 96}, {50, 40}, "art/rewards/claimed.svg");
    marker->gameObject().SetActive(false);
    dr->rewardAlreadyGotten.emplace_back(&marker->gameObject());
    auto* counter = kit::PanelText("TimeCounter" + n, p, {210, 40}, {pos.x, pos.y - 160}, 24, kit::kInk);
    counter->gameObject().SetActive(false);
    dr->timeCounter.emplace_back(counter);
    dr->day.emplace_back(button);
}

// Under the days: the claim hint, and what today's tap paid: the stars and, from day 2, the gift.
void Footer(Transform* p, DailyRewards* dr) {
    auto* hint = kit::PanelText("DailyHint", p, {600, 80}, {0, -205}, 56, engine::Color::Hex(0xe4002b));
    Translate(hint, "daily.claim");
    dr->hint = engine::Ref<engine::GameObject>(&hint->gameObject());
    auto* paid = kit::PanelText("StarsAmmount", p, {240, 80}, {60, -205}, 64, kit::kInk);
    paid->gameObject().SetActive(false);
    kit::Picture("PaidStar", &paid->transform(), {70, 70}, {-150, 0}, "art/ui/star.svg");
    auto* gift = kit::Picture("Gift", &paid->transform(), {90, 90}, {-250, 0}, "art/rewards/gift_box.svg");
    dr->starsAmmount = engine::Ref<engine::Text>(paid);
    dr->gift = engine::Ref<engine::Image>(gift);
}

void Build(engine::Scene) {
    services::EnsureRoot();
    DailyRewards* dr = Controller();
    engine::Canvas* canvas = ui::CreateCanvas("DailyRewardCanvas", kCanvasOrder, &dr->transform());
    Transform* c = &canvas->transform();
    canvas->gameObject().SetActive(false);
    dr->screen = engine::Ref<engine::GameObject>(&canvas->gameObject());
    auto* tint = ui::CreateImage("DailyTint", c, {1334, 750}, {}, "", engine::Color::Hex(0x3b2a4a, 0.55f));
    tint->rectTransform()->Stretch();

    auto* panel = kit::Picture("DailyPanel", c, {1180, 560}, {0, -40}, "art/rewards/daily_panel.svg");
    Transform* p = &panel->transform();
    auto* ribbon = kit::Picture("DailyRibbon", c, {560, 130}, {0, 255}, "art/ui/ribbon.svg");
    Translate(kit::PanelText("DailyTitle", &ribbon->transform(), {420, 70}, {0, 10}, 46, engine::Color::White()),
              "daily.title");
    for (int i = 0; i < 5; ++i) Day(i, p, dr);
    Footer(p, dr);
}

}  // namespace

void RegisterDailyReward() { engine::SceneManager::Register("DailyReward", Build); }
