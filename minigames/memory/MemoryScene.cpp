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

// An empty art name leaves the renderer without a sprite but still gives it its order; the card's
// Front begins so, since its picture is only known once the cards are dealt.
engine::SpriteRenderer* AddSprite(GameObject* g, const std::string& art, int w, int h, int order,
                                  engine::SpriteOptions options = {}) {
    auto* sr = g->AddComponent<engine::SpriteRenderer>();
    if (!art.empty()) sr->sprite = engine::Sprites::Load(art, w, h, options);
    sr->sortingOrder = order;
    return sr;
}

// Builds one card under the board; index must lie within kSlots, as it is not checked here.
// Positions are local, so the board's scale and move carry the card along.
Card* MakeCard(int index, engine::Transform* board) {
    auto* g = GameObject::Create("Card" + std::to_string(index), board);
    g->transform().SetLocalPosition({kSlots[size_t(index)].x, kSlots[size_t(index)].y, 0});
    // The collider sits on the card itself, not on one of its sides, so switching Front and Back
    // on and off leaves the tap area in place.
    g->AddComponent<engine::BoxCollider2D>()->SetSize({kCardW / 100.f, kCardH / 100.f});
    auto* back = GameObject::Create("Back", &g->transform());
    AddSprite(back, "art/minigames/memory/card_back.svg", kCardW, kCardH, 10);
    auto* front = GameObject::Create("Front", &g->transform());
    AddSprite(front, "", 0, 0, 12);
    // Face is a child of Front, so turning Front off hides both, and its order 11 puts the blank
    // face under the picture at 12.
    auto* face = GameObject::Create("Face", &front->transform());
    AddSprite(face, "art/minigames/memory/card_face.svg", kCardW, kCardH, 11);
    front->SetActive(false);
    auto* card = g->AddComponent<Card>();
    card->front = front;
    card->back = back;
    return card;
}

// Neither image is a raycast target, so the bar does not catch taps meant for what lies beneath
// it. Fill grows sideways inside the frame and is handed to the component as its mask.
ProgressBarUI* MakeProgressBar(engine::Transform* parent) {
    engine::Canvas* canvas = engine::ui::CreateCanvas("ProgressCanvas", 5, parent);
    auto* frame = engine::ui::CreateImage("Progress", &canvas->transform(), {560, 80}, {60, 320},
                                          "art/ui/progress_frame.svg");
    frame->raycastTarget = false;
    auto* fill = engine::ui::CreateImage("Fill", &frame->transform(), {520, 40}, {0, -2}, "art/ui/progress_fill.svg");
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->raycastTarget = false;
    auto* bar = frame->gameObject().AddComponent<ProgressBarUI>();
    bar->contentMask = fill;
    return bar;
}

}  // namespace

void BuildScene(engine::Scene) {
    services::EnsureRoot();

    auto* background = GameObject::Create("Background")->AddComponent<engine::SpriteRenderer>();
    background->sprite = engine::Sprites::Load("art/worlds/salon.svg", 1334, 750);
    background->sortingOrder = -100;
    background->gameObject().AddComponent<::Background>();  // covers the screen, whatever its shape

    auto* host = GameObject::Create("Puff");
    host->transform().SetPosition({-4.6f, -3.45f, 0});
    host->transform().SetLocalScale({1.05f, 1.05f, 1});
    auto* figure = host->AddComponent<engine::SkeletonAnimation>("art/characters/puff/skeleton.json", "idle");
    figure->sortingOrder = 5;

    // The board is the controller's object: the level's move scales it with its cards.
    auto* board = GameObject::Create("Board");
    board->tag = "MemoryBoard";
    std::vector<Card*> cards;
    for (int i = 0; i < int(kSlots.size()); ++i) cards.push_back(MakeCard(i, &board->transform()));

    auto* controller = board->AddComponent<Controller>();
    activity::Apply("Memory", *controller);
    controller->iterations = 3;
    controller->starsReward = 10;
    controller->winReward = 50;
    // Two, four and six pairs. Each count has its own entry in configValues, and the three match
    // iterations.
    controller->levels = {4, 8, 12};
    // The third level adds a row below, so its board is raised to stay centred: the middle row at
    // -1.05 times 0.92 plus 0.62 lands near -0.35, the centre height of the two-row levels.
    controller->configValues = {{1.3f, {2.2f, -0.35f, 0}}, {1.2f, {2.2f, -0.35f, 0}}, {0.92f, {2.2f, 0.62f, 0}}};
    // Position and scale repeat the first level's values, so the board already stands where that
    // level wants it; change them together.
    board->transform().SetPosition(controller->configValues[0].position);
    board->transform().SetLocalScale({1.3f, 1.3f, 1.3f});
    controller->cards = cards;
    for (int i = 0; i < kPictures; ++i)
        controller->images.push_back(engine::Sprites::Load(
            "art/minigames/memory/picture_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".svg",
            kPictureW, kPictureW));
    controller->cardFlipSounds = {services::LoadClip("Sounds/card_flip"), services::LoadClip("Sounds/card_flip_2")};
    controller->waitTimeOnError = 1.f;
    controller->zoomOutTime = 0.6f;
    controller->pointsPair = 10;
    controller->pointsLevel = 20;
    controller->moonpuff = host;
    controller->anim = figure;
    controller->bar = MakeProgressBar(nullptr);

    // The hint hand stands in the world, over the cards, with its fingertip on the point it shows.
    auto* handObject = GameObject::Create("Hand");
    AddSprite(handObject, "art/ui/hand.svg", 135, 180, 50, {.pivot = {0.42f, 0.98f}});
    auto* hand = handObject->AddComponent<Hand>();
    hand->moveCurve = Hand::EaseInOut;
    handObject->SetActive(false);
    controller->hand = hand;
}

}  // namespace Memory
