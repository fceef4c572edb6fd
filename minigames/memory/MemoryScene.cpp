// The scene "Memory": the salon backdrop, the host on the left, twelve card slots on the board to the
// right (the first level uses the middle four, the next the middle row of eight, the last all three
// rows), the progress bar above and the hint hand.
#include <array>

#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "minigames/memory/Controller.h"
#include "shell/fitting/Backgrounds.h"
#include "shell/hand/Hand.h"
#include "shell/kit/SceneKit.h"
#include "shell/progress/ProgressBarUI.h"

namespace Memory {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Art sizes in pixels, at 100 to a world unit: a 150 by 190 card gets a 1.5 by 1.9 collider. The
// slots below stand 1.7 and 2.1 apart, which leaves a gap of 0.2 between neighbours, so larger
// cards need wider slots.
constexpr int kCardW = 150, kCardH = 190, kPictureW = 124;
// Twelve slots hold at most six pairs, so there are more pictures than a full board needs.
constexpr int kPictures = 12;

// Slot centres on the board at scale 1, in slot order.
constexpr std::array<Vec2, 12> kSlots{{
    {-0.85f, 1.05f}, {0.85f, 1.05f}, {-0.85f, -1.05f}, {0.85f, -1.05f},
    {-2.55f, 1.05f}, {2.55f, 1.05f}, {-2.55f, -1.05f}, {2.55f, -1.05f},
    {-2.55f, -3.15f}, {-0.85f, -3.15f}, {0.85f, -3.15f}, {2.55f, -3.15f},
}};

Card* MakeCard(int index, engine::Transform* board) {
    auto* g = GameObject::Create("Card" + std::to_string(index), board);
    g->transform().SetLocalPosition({kSlots[size_t(index)].x, kSlots[size_t(index)].y, 0});
    g->AddComponent<engine::BoxCollider2D>()->SetSize({kCardW / 100.f, kCardH / 100.f});
    auto* back = GameObject::Create("Back", &g->transform());
    kit::AddSprite(*back, {.art = "art/minigames/memory/card_back.svg", .w = kCardW, .h = kCardH, .order = 10});
    auto* front = GameObject::Create("Front", &g->transform());
    kit::AddSprite(*front, {.order = 12});
    auto* face = GameObject::Create("Face", &front->transform());
    kit::AddSprite(*face, {.art = "art/minigames/memory/card_face.svg", .w = kCardW, .h = kCardH, .order = 11});
    front->SetActive(false);
    auto* card = g->AddComponent<Card>();
    card->front = front;
    card->back = back;
    return card;
}

}  // namespace

void BuildScene(const activity::Definition& def) {
    services::EnsureRoot();
    kit::Backdrop("art/worlds/salon.svg");
    engine::SkeletonAnimation* figure = kit::Host({.position = {-4.6f, -3.45f, 0}, .scale = 1.05f});

    // The board is the controller's object: the level's move scales it with its cards.
    auto* board = GameObject::Create("Board");
    board->tag = "MemoryBoard";
    std::vector<Card*> cards;
    for (int i = 0; i < int(kSlots.size()); ++i) cards.push_back(MakeCard(i, &board->transform()));

    auto* controller = board->AddComponent<Controller>();
    activity::Apply(def, *controller);
    controller->iterations = 3;
    controller->starsReward = 10;
    controller->winReward = 50;
    controller->levels = {4, 8, 12};
    controller->configValues = {{1.3f, {2.2f, -0.35f, 0}}, {1.2f, {2.2f, -0.35f, 0}}, {0.92f, {2.2f, 0.62f, 0}}};
    board->transform().SetPosition(controller->configValues[0].position);
    board->transform().SetLocalScale({1.3f, 1.3f, 1.3f});
    controller->cards = cards;
    controller->images = kit::Numbered("art/minigames/memory/picture_", kPictures, kPictureW, kPictureW, 2);
    controller->cardFlipSounds = {services::LoadClip("Sounds/card_flip"), services::LoadClip("Sounds/card_flip_2")};
    controller->waitTimeOnError = 1.f;
    controller->zoomOutTime = 0.6f;
    controller->pointsPair = 10;
    controller->pointsLevel = 20;
    controller->moonpuff = &figure->gameObject();
    controller->anim = figure;
    engine::Canvas* canvas = engine::ui::CreateCanvas("ProgressCanvas", 5);
    controller->bar = ProgressBarUI::Create(&canvas->transform(), {60, 320}, "Progress", "Fill");

    controller->hand = kit::HintHand();
    controller->hand->moveCurve = Hand::EaseInOut;
}

}  // namespace Memory
