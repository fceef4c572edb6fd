// The scene "Crosswords": the salon backdrop, the word panel and the host on the left, the 5 x 5 grid
// on its panel on the right, the progress bar along the top.
#include <string>

#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "minigames/crosswords/Controller.h"
#include "minigames/crosswords/Pictures.h"
#include "shell/hand/Hand.h"
#include "shell/kit/SceneKit.h"
#include "shell/progress/ProgressBarUI.h"

namespace Crossword {
namespace {

using engine::Vec2;
namespace ui = engine::ui;

const std::string kArt = "art/minigames/crosswords/";
constexpr float kCellPitch = 100.f, kCellPx = 94.f, kPicturePx = 78.f;

void Wire(Controller& c) {
    c.iterations = 5;
    c.starsReward = 10;
    c.winReward = 50;
    c.pointsLevel = 10;
    c.markSound = services::LoadClip("Sounds/cell_mark");
    // The thresholds sit above what a game can reach, so every word is played.
    c.levelGridSize = {{0, 5}, {0, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}};
    for (const Picture& p : kPictures)
        c.gridImage.push_back(engine::Sprites::Load(kArt + "pic_" + p.name + ".svg", int(kPicturePx), int(kPicturePx)));
}

// The word to find: three pictures on their panel.
void WordPanel(Controller& c, engine::Transform* canvas) {
    auto* word = kit::Image("WordPanel", canvas, {.art = kArt + "word_panel.svg", .size = {400, 170}, .position = {-395, 135}});
    c.anim = &word->transform();
    auto* layout = ui::CreateRect("Solution", &word->transform(), {360, 120}, {0, 4});
    c.solutionLayout = &layout->transform();
    for (int k = 0; k < 3; ++k)
        kit::Image("Word" + std::to_string(k), &layout->transform(), {.size = {104, 104}, .position = {(float(k) - 1.f) * 116.f, 0}});
}

// One cell: its plate takes the stroke; the highlight and the picture lie over it.
void Cell(int k, engine::Transform* grid) {
    const int r = k / 5, c = k % 5;
    const Vec2 pos{(float(c) - 2.f) * kCellPitch, (2.f - float(r)) * kCellPitch};
    auto* cell = kit::Image("Cell" + std::to_string(k), grid,
                            {.art = kArt + "cell.svg", .size = {kCellPx, kCellPx}, .position = pos, .raycast = true});
    auto* glow = kit::Image("Highlight", &cell->transform(),
                            {.art = kArt + "cell_highlight.svg", .size = {kCellPx + 6, kCellPx + 6}, .position = {0, 2}});
    glow->gameObject().SetActive(false);
    kit::Image("Picture", &cell->transform(), {.size = {kPicturePx, kPicturePx}, .position = {0, 2}, .color = {1, 1, 1, 0}});
    cell->gameObject().AddComponent<Grid>();
}

// The grid on its panel; a lift on the panel ends a stroke as well. Its top right corner stays
// below the star counter.
void GridPanel(Controller& c, engine::Transform* canvas) {
    auto* panel = kit::Image("GridPanel", canvas, {.art = kArt + "grid_panel.svg", .size = {570, 570}, .position = {235, -62}, .raycast = true});
    panel->gameObject().AddComponent<CrosswordsBackground>()->controller = &c;
    auto* grid = ui::CreateRect("Grid", &panel->transform(), {5 * kCellPitch, 5 * kCellPitch}, {0, 5});
    c.gridParent = &grid->transform();
    for (int k = 0; k < Controller::rows * Controller::cols; ++k) Cell(k, &grid->transform());
}

}  // namespace

void BuildScene(const activity::Definition& def) {
    auto [root, controller] = kit::Open<Controller>(def, {.backdrop = "art/worlds/salon.svg"});
    Wire(*controller);
    controller->moonpuff = kit::Host({.position = {-4.3f, -3.5f, 0}, .scale = 0.95f, .animation = "NS_idle"}, &root->transform());

    engine::Canvas* canvas = ui::CreateCanvas("CrosswordsCanvas", 0, &root->transform());
    engine::Transform* ct = &canvas->transform();
    WordPanel(*controller, ct);
    GridPanel(*controller, ct);
    controller->bar = ProgressBarUI::Create(ct, {0, 330}, "Progress", "ProgressFill");
    controller->hand = Hand::CreateOnCanvas(ct);
}

}  // namespace Crossword
