// The scene "Bonding": the sweets world behind two columns of four plates, coloured pictures on the
// left and shadows on the right, a dot beside each plate where the lines start and end, the host in
// the corner, the progress bar at the top and the roller shutter waiting above the screen.
#include <algorithm>
#include <string>

#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "minigames/bonding/Controller.h"
#include "shell/fitting/Backgrounds.h"
#include "shell/hand/Hand.h"
#include "shell/progress/ProgressBarUI.h"

namespace Bonding {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec3;

constexpr const char* kArt = "art/minigames/bonding/";
constexpr const char* kPictures[] = {"00_apple", "01_star",     "02_heart",   "03_sun",      "04_fish",
                                     "05_house", "06_balloon",  "07_flower",  "08_moon",     "09_cloud",
                                     "10_tree",  "11_icecream", "12_mushroom", "13_butterfly"};
constexpr int kRows = 4;
constexpr float kColumnX = 2.5f;   // world units either side of the middle
constexpr float kDotGap = 0.92f;   // from a plate's middle to its dot
constexpr float kPlatePx = 132.f, kPicturePx = 108.f;

float RowY(int row) { return 1.85f - 1.42f * float(row); }

SpriteRenderer* Sprite(const std::string& name, engine::Transform* parent, const std::string& art, int px, int order,
                       Vec3 local = {}) {
    auto* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(local);
    auto* r = g->AddComponent<SpriteRenderer>();
    if (!art.empty()) r->sprite = engine::Sprites::Load(art, px, px);
    r->sortingOrder = order;
    return r;
}

engine::ParticleSystem* MakeSparks(engine::Transform* parent) {
    auto* g = GameObject::Create("Sparks", parent);
    auto* ps = g->AddComponent<engine::ParticleSystem>();
    ps->sprite = engine::Sprites::Load("art/ui/particles.svg", 256, 128);
    auto& s = ps->settings();
    s.playOnAwake = false;
    s.looping = true;
    s.simulationSpace = engine::ParticleSpace::World;
    s.rateOverTime = 45;
    s.startLifetime = {0.25f, 0.5f};
    s.startSpeed = {1.f, 3.f};
    s.startSize = {0.14f, 0.3f};
    s.startColor = {engine::Color::Hex(0xfff3a8), engine::Color::Hex(0xf1c400)};
    s.sizeOverLifetimeEnabled = true;
    s.textureSheetEnabled = true;
    s.tilesX = 4;
    s.tilesY = 2;
    s.startFrame = {0.5f};  // the sparkle
    ps->sortingOrder = 40;
    return ps;
}

}  // namespace

void BuildScene(const activity::Definition&) {
    services::EnsureRoot();

    auto* background = GameObject::Create("Background")->AddComponent<SpriteRenderer>();
    background->sprite = engine::Sprites::Load("art/worlds/sweets.svg", 1334, 750);
    background->sortingOrder = -100;
    background->gameObject().AddComponent<::Background>();  // covers the screen, whatever its shape

    auto* root = GameObject::Create("Bonding");
    // Wired before Awake, which sizes its tables from the columns.
    root->SetActive(false);
    auto* controller = root->AddComponent<Controller>();
    activity::Apply("Bonding", *controller);
    controller->iterations = 5;
    controller->winReward = 50;
    controller->metalicBlind = services::LoadClip("Sounds/shutter");
    controller->sparkSound = services::LoadClip("Sounds/spark_loop");
    controller->colors = {engine::Color::Hex(0xe4002b), engine::Color::Hex(0x407ec9), engine::Color::Hex(0x009639),
                          engine::Color::Hex(0xed8b00)};
    for (const char* p : kPictures) {
        controller->allLeftSprites.push_back(engine::Sprites::Load(std::string(kArt) + "pic_" + p + ".svg", int(kPicturePx), int(kPicturePx)));
        controller->allRightSprites.push_back(engine::Sprites::Load(std::string(kArt) + "shadow_" + p + ".svg", int(kPicturePx), int(kPicturePx)));
    }
    engine::Transform* board = &GameObject::Create("Board", &root->transform())->transform();

    for (int row = 0; row < kRows; ++row) {
        const float y = RowY(row);
        // Left: the plate takes the press; the dot is where the line starts.
        auto* plate = Sprite("Left" + std::to_string(row), board, std::string(kArt) + "plate.svg", int(kPlatePx), 10, {-kColumnX, y, 0});
        plate->gameObject().AddComponent<engine::BoxCollider2D>();
        auto* left = plate->gameObject().AddComponent<LeftConnection>();
        left->index = row;
        left->offset = {kDotGap, 0, 0};
        left->picture = Sprite("Picture", &plate->transform(), "", 0, 11);
        left->circle = Sprite("Circle", &plate->transform(), std::string(kArt) + "dot.svg", 40, 13, {kDotGap, 0, 0});
        auto* line = GameObject::Create("Line", &plate->transform())->AddComponent<engine::LineRenderer>();
        line->sortingOrder = 12;
        left->line = line;
        controller->LeftButtons.push_back(left);

        // Right: the shadow; its first child is the dot where a right line ends.
        auto* rplate = Sprite("Right" + std::to_string(row), board, std::string(kArt) + "plate.svg", int(kPlatePx), 10, {kColumnX, y, 0});
        rplate->gameObject().AddComponent<engine::BoxCollider2D>();
        auto* right = rplate->gameObject().AddComponent<RightConnection>();
        right->circle = Sprite("Circle", &rplate->transform(), std::string(kArt) + "dot.svg", 40, 13, {-kDotGap, 0, 0});
        right->picture = Sprite("Picture", &rplate->transform(), "", 0, 11);
        controller->rightButtons.push_back(right);
    }
    controller->sparkPart = MakeSparks(&root->transform());

    auto* host = GameObject::Create("Puff", &root->transform());
    host->transform().SetPosition({-5.35f, -3.5f, 0});
    host->transform().SetLocalScale({0.85f, 0.85f, 1});
    auto* figure = host->AddComponent<engine::SkeletonAnimation>("art/characters/puff/skeleton.json", "idle");
    figure->sortingOrder = 5;
    controller->anim = figure;

    // The shutter waits above the screen and rolls down over the whole board; above even a 4:3
    // screen, which shows half a unit more at the top.
    auto* shutter = Sprite("Shutter", &root->transform(), std::string(kArt) + "shutter.svg", 0, 50, {0, 9.f, 0});
    controller->shutter = &shutter->transform();
    controller->shutterOpenY = 9.f;
    controller->finalMaskPosY = -9.f;

    // The hand points with its fingertip: the sprite's pivot is there.
    auto* handObject = GameObject::Create("Hand", &root->transform());
    auto* handSprite = handObject->AddComponent<SpriteRenderer>();
    handSprite->sprite = engine::Sprites::Load("art/ui/hand.svg", 135, 180, {.pivot = {0.42f, 0.98f}});
    handSprite->sortingOrder = 60;
    auto* hand = handObject->AddComponent<Hand>();
    hand->moveCurve = Hand::EaseInOut;
    controller->hand = hand;

    // The bar over the top edge.
    engine::Canvas* canvas = engine::ui::CreateCanvas("BarCanvas", 5, &root->transform());
    auto* bar = ProgressBarUI::Create(&canvas->transform(), {0, 318}, "Bar", "Fill");
    controller->bar = bar;

    root->SetActive(true);
}

}  // namespace Bonding
