// The scene "Bonding": the sweets world behind two columns of four plates, coloured pictures on the
// left and shadows on the right, a dot beside each plate where the lines start and end, the host in
// the corner, the progress bar at the top and the roller shutter waiting above the screen.
#include <string>

#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "minigames/bonding/Controller.h"
#include "minigames/bonding/Pairs.h"
#include "shell/hand/Hand.h"
#include "shell/kit/SceneKit.h"
#include "shell/progress/ProgressBarUI.h"

namespace Bonding {
namespace {

using engine::GameObject;
using engine::Vec3;

const std::string kArt = "art/minigames/bonding/";
constexpr int kRows = 4;
constexpr float kColumnX = 2.5f;   // world units either side of the middle
constexpr float kDotGap = 0.92f;   // from a plate's middle to its dot
constexpr int kPlatePx = 132, kPicturePx = 108, kDotPx = 40;

float RowY(int row) { return 1.85f - 1.42f * float(row); }

void LoadPairs(Controller& c) {
    for (const Pair& p : kPairs) {
        c.allLeftSprites.push_back(engine::Sprites::Load(kArt + "pic_" + p.name + ".svg", kPicturePx, kPicturePx));
        c.allRightSprites.push_back(engine::Sprites::Load(kArt + "shadow_" + p.name + ".svg", kPicturePx, kPicturePx));
    }
}

// A plate that takes the press, its size the picture's.
engine::SpriteRenderer* Plate(const std::string& name, engine::Transform* board, float x, int row) {
    auto* plate = kit::Sprite(name, board, {.art = kArt + "plate.svg", .w = kPlatePx, .h = kPlatePx, .order = 10}, {x, RowY(row), 0});
    kit::AddBody(plate->gameObject(), {.shape = kit::BodyDef::Shape::Box, .fitPicture = true});
    return plate;
}

engine::SpriteRenderer* Dot(engine::Transform* plate, float x) {
    return kit::Sprite("Circle", plate, {.art = kArt + "dot.svg", .w = kDotPx, .h = kDotPx, .order = 13}, {x, 0, 0});
}

// Left: the plate takes the press; the dot is where the line starts.
void LeftPlate(Controller& c, engine::Transform* board, int row) {
    auto* plate = Plate("Left" + std::to_string(row), board, -kColumnX, row);
    auto* left = plate->gameObject().AddComponent<LeftConnection>();
    left->index = row;
    left->offset = {kDotGap, 0, 0};
    left->picture = kit::Sprite("Picture", &plate->transform(), {.order = 11});
    left->circle = Dot(&plate->transform(), kDotGap);
    auto* line = kit::Part("Line", &plate->transform())->AddComponent<engine::LineRenderer>();
    line->sortingOrder = 12;
    left->line = line;
    c.LeftButtons.push_back(left);
}

// Right: the shadow; its first child is the dot where a right line ends.
void RightPlate(Controller& c, engine::Transform* board, int row) {
    auto* plate = Plate("Right" + std::to_string(row), board, kColumnX, row);
    auto* right = plate->gameObject().AddComponent<RightConnection>();
    right->circle = Dot(&plate->transform(), -kDotGap);
    right->picture = kit::Sprite("Picture", &plate->transform(), {.order = 11});
    c.rightButtons.push_back(right);
}

engine::ParticleSystem* Sparks(engine::Transform* parent) {
    kit::ParticleDef def{.order = 40};
    auto& s = def.settings;
    s.looping = true;
    s.rateOverTime = 45;
    s.startLifetime = {0.25f, 0.5f};
    s.startSpeed = {1.f, 3.f};
    s.startSize = {0.14f, 0.3f};
    s.startColor = {engine::Color::Hex(0xfff3a8), engine::Color::Hex(0xf1c400)};
    s.startFrame = {kit::FrameOf(kit::kSparkle)};
    return kit::Particles("Sparks", parent, def);
}

void Wire(Controller& c) {
    c.iterations = 5;
    c.winReward = 50;
    c.metalicBlind = services::LoadClip("Sounds/shutter");
    c.sparkSound = services::LoadClip("Sounds/spark_loop");
    c.colors = {engine::Color::Hex(0xe4002b), engine::Color::Hex(0x407ec9), engine::Color::Hex(0x009639),
                engine::Color::Hex(0xed8b00)};
    LoadPairs(c);
}

}  // namespace

void BuildScene(const activity::Definition& def) {
    // Wired before Awake, which sizes its tables from the columns.
    auto [root, controller] = kit::Open<Controller>(def, {.backdrop = "art/worlds/sweets.svg", .inactive = true});
    engine::Transform* rt = &root->transform();
    Wire(*controller);
    engine::Transform* board = &kit::Part("Board", rt)->transform();
    for (int row = 0; row < kRows; ++row) {
        LeftPlate(*controller, board, row);
        RightPlate(*controller, board, row);
    }
    controller->sparkPart = Sparks(rt);
    controller->anim = kit::Host({.position = {-5.35f, -3.5f, 0}, .scale = 0.85f}, rt);

    // The shutter waits above the screen and rolls down over the whole board; above even a 4:3
    // screen, which shows half a unit more at the top.
    auto* shutter = kit::Sprite("Shutter", rt, {.art = kArt + "shutter.svg", .order = 50}, {0, 9.f, 0});
    controller->shutter = &shutter->transform();
    controller->shutterOpenY = 9.f;
    controller->finalMaskPosY = -9.f;

    Hand* hand = kit::HintHand(60, rt);
    hand->moveCurve = Hand::EaseInOut;
    hand->gameObject().SetActive(true);  // the controller's first gesture starts at once
    controller->hand = hand;

    // The bar over the top edge.
    engine::Canvas* canvas = engine::ui::CreateCanvas("BarCanvas", 5, rt);
    controller->bar = ProgressBarUI::Create(&canvas->transform(), {0, 318}, "Bar", "Fill");
    root->SetActive(true);
}

}  // namespace Bonding
