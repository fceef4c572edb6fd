// The scene "Crosswords": the salon backdrop, the word panel and the host on the left, the 5 x 5 grid
// on its panel on the right, the progress bar along the top.
#include <string>

#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "minigames/crosswords/Controller.h"
#include "shell/fitting/Backgrounds.h"
#include "shell/hand/Hand.h"
#include "shell/progress/ProgressBarUI.h"

namespace Crossword {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

const std::string kArt = "art/minigames/crosswords/";
constexpr float kCellPitch = 100.f, kCellPx = 94.f, kPicturePx = 78.f;
const char* const kPictures[] = {"apple", "star", "heart", "sun", "moon", "flower",
                                 "fish", "ball", "house", "tree", "balloon", "cupcake"};

}  // namespace

void BuildScene(const activity::Definition&) {
    services::EnsureRoot();

    auto* background = GameObject::Create("Background")->AddComponent<engine::SpriteRenderer>();
    background->sprite = engine::Sprites::Load("art/worlds/salon.svg", 1334, 750);
    background->sortingOrder = -100;
    background->gameObject().AddComponent<::Background>();  // covers the screen, whatever its shape

    auto* root = GameObject::Create("Crosswords");
    auto* controller = root->AddComponent<Controller>();
    activity::Apply("Crosswords", *controller);
    controller->iterations = 5;
    controller->starsReward = 10;
    controller->winReward = 50;
    controller->pointsLevel = 10;
    controller->markSound = services::LoadClip("Sounds/cell_mark");
    // The thresholds sit above what a game can reach, so every word is played.
    controller->levelGridSize = {{0, 5}, {0, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}};
    for (const char* name : kPictures)
        controller->gridImage.push_back(engine::Sprites::Load(kArt + "pic_" + name + ".svg", int(kPicturePx), int(kPicturePx)));

    auto* host = GameObject::Create("Puff", &root->transform());
    host->transform().SetPosition({-4.3f, -3.5f, 0});
    host->transform().SetLocalScale({0.95f, 0.95f, 1});
    auto* figure = host->AddComponent<engine::SkeletonAnimation>("art/characters/puff/skeleton.json", "NS_idle");
    figure->sortingOrder = 5;
    controller->moonpuff = figure;

    engine::Canvas* canvas = ui::CreateCanvas("CrosswordsCanvas", 0, &root->transform());
    engine::Transform* ct = &canvas->transform();

    // The word to find.
    auto* word = ui::CreateImage("WordPanel", ct, {400, 170}, {-395, 135}, kArt + "word_panel.svg");
    word->raycastTarget = false;
    controller->anim = &word->transform();
    auto* layout = ui::CreateRect("Solution", &word->transform(), {360, 120}, {0, 4});
    controller->solutionLayout = &layout->transform();
    for (int k = 0; k < 3; ++k) {
        auto* pic = ui::CreateImage("Word" + std::to_string(k), &layout->transform(), {104, 104},
                                    {(float(k) - 1.f) * 116.f, 0});
        pic->raycastTarget = false;
    }

    // The grid on its panel; a lift on the panel ends a stroke as well. Its top right corner stays
    // below the star counter.
    const Vec2 gridCentre{235, -62};
    auto* panel = ui::CreateImage("GridPanel", ct, {570, 570}, gridCentre, kArt + "grid_panel.svg");
    panel->gameObject().AddComponent<CrosswordsBackground>()->controller = controller;
    auto* grid = ui::CreateRect("Grid", &panel->transform(), {5 * kCellPitch, 5 * kCellPitch}, {0, 5});
    controller->gridParent = &grid->transform();
    for (int k = 0; k < 25; ++k) {
        const int r = k / 5, c = k % 5;
        Vec2 pos{(float(c) - 2.f) * kCellPitch, (2.f - float(r)) * kCellPitch};
        auto* cell = ui::CreateImage("Cell" + std::to_string(k), &grid->transform(), {kCellPx, kCellPx}, pos, kArt + "cell.svg");
        auto* glow = ui::CreateImage("Highlight", &cell->transform(), {kCellPx + 6, kCellPx + 6}, {0, 2}, kArt + "cell_highlight.svg");
        glow->raycastTarget = false;
        glow->gameObject().SetActive(false);
        auto* pic = ui::CreateImage("Picture", &cell->transform(), {kPicturePx, kPicturePx}, {0, 2});
        pic->raycastTarget = false;
        pic->color = {1, 1, 1, 0};
        cell->gameObject().AddComponent<Grid>();
    }

    auto* bar = ProgressBarUI::Create(ct, {0, 330}, "Progress", "ProgressFill");
    controller->bar = bar;

    auto* hand = Hand::CreateOnCanvas(ct);
    controller->hand = hand;
}

}  // namespace Crossword
