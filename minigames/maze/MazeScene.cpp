// The scene "Maze": the jungle seen through a camera moved left, so that the maze (built around the
// world's origin) stands right of the host; the piece on its spring, the goal, the progress bar and
// the hand. "MazeEditor" is the same scene in authoring mode.
#include "core/activity/Activity.h"
#include "core/main/Services.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "minigames/maze/Controller.h"
#include "shell/fitting/Backgrounds.h"
#include "shell/hand/Hand.h"
#include "shell/progress/ProgressBarUI.h"

namespace Maze {
namespace {

using engine::GameObject;
using engine::Vec3;

// The camera stands high and a little far, so that the largest maze (7 x 5) sits below the progress bar
// and the star counter on a 16:9 screen; a taller screen only adds room above it, a wider one at the sides.
constexpr Vec3 kCamera{-1.7f, 0.95f, -10};
constexpr float kCameraSize = 4.f;
constexpr int kWallW = 16, kWallH = 116;

engine::SpriteRenderer* AddSprite(GameObject* g, const std::string& art, int w, int h, int order,
                                  engine::SpriteOptions options = {}) {
    auto* sr = g->AddComponent<engine::SpriteRenderer>();
    if (!art.empty()) sr->sprite = engine::Sprites::Load(art, w, h, options);
    sr->sortingOrder = order;
    return sr;
}

GameObject* MakeWall(engine::Transform* parent) {
    auto* g = GameObject::Create("Line", parent);
    // A bar one cell long standing up from its pivot; its round caps overlap the neighbours'.
    AddSprite(g, "art/minigames/maze/wall.svg", kWallW, kWallH, 10, {.pivot = {0.5f, 8.f / float(kWallH)}});
    auto* box = g->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.14f, 1.f});
    box->SetOffset({0, 0.5f});
    g->AddComponent<Line>();
    return g;
}

ProgressBarUI* MakeProgressBar() {
    engine::Canvas* canvas = engine::ui::CreateCanvas("ProgressCanvas", 5);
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

GameObject* MakeEditor(MazeCreator* creator) {
    engine::Canvas* canvas = engine::ui::CreateCanvas("EditorCanvas", 8);
    auto* panel = engine::ui::CreateImage("EditorPanel", &canvas->transform(), {320, 420}, {-480, -10}, "", engine::Color::Hex(0xfff3dc));
    auto* t = &panel->transform();
    engine::ui::CreateText("Help", t, {280, 90}, {0, 140}, "type a name\nright click: end\nmiddle click: start", 22);
    auto* label = engine::ui::CreateText("FileName", t, {280, 50}, {0, 60}, creator->filenameInput, 30);
    creator->filenameLabel = label;
    engine::Ref<MazeCreator> target(creator);
    auto* load = engine::ui::CreateButton("Load", t, {220, 70}, {0, -30}, "art/ui/plate.svg");
    engine::ui::CreateText("LoadLabel", &load->transform(), {220, 70}, {}, "Load", 30);
    load->onClick.Add([target] {
        if (auto* c = target.get()) c->Load();
    });
    auto* save = engine::ui::CreateButton("Save", t, {220, 70}, {0, -120}, "art/ui/plate.svg");
    engine::ui::CreateText("SaveLabel", &save->transform(), {220, 70}, {}, "Save", 30);
    save->onClick.Add([target] {
        if (auto* c = target.get()) c->Save();
    });
    return &canvas->gameObject();
}

void Build(bool editing) {
    services::EnsureRoot();

    auto* camObject = GameObject::Create("MainCamera");
    camObject->tag = "MainCamera";
    camObject->transform().SetPosition(kCamera);
    camObject->AddComponent<engine::Camera>()->orthographicSize = kCameraSize;

    auto* background = GameObject::Create("Background");
    background->transform().SetPosition({kCamera.x, kCamera.y, 0});
    AddSprite(background, "art/worlds/jungle.svg", 1334, 750, -100);
    background->AddComponent<::Background>();  // covers the screen, whatever its shape

    auto* host = GameObject::Create("Puff");
    host->transform().SetPosition({kCamera.x - 4.3f, kCamera.y - 3.45f, 0});
    host->transform().SetLocalScale({1.05f, 1.05f, 1});
    auto* figure = host->AddComponent<engine::SkeletonAnimation>("art/characters/puff/skeleton.json", "idle");
    figure->sortingOrder = 5;

    auto* anchorObject = GameObject::Create("SpringAnchor");
    anchorObject->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);

    auto* player = GameObject::Create("Player");
    player->tag = "Player";
    AddSprite(player, "art/minigames/maze/piece.svg", 64, 64, 20);
    player->AddComponent<engine::CircleCollider2D>()->SetRadius(0.28f);
    auto* body = player->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetDrag(6);
    body->SetConstraints(engine::kFreezeRotation);
    auto* spring = player->AddComponent<engine::SpringJoint2D>();
    spring->SetConnectedBody(anchorObject->GetComponent<engine::Rigidbody2D>());
    spring->SetAutoConfigureDistance(false);
    spring->SetDistance(0);
    spring->SetFrequency(4);
    spring->SetDampingRatio(0.8f);
    // Until the first touch the piece rests where it starts.
    spring->SetEnabled(false);

    auto* end = GameObject::Create("End");
    end->tag = "Finish";
    AddSprite(end, "art/minigames/maze/goal.svg", 84, 84, 15);
    auto* goalArea = end->AddComponent<engine::CircleCollider2D>();
    goalArea->SetRadius(0.22f);
    goalArea->SetTrigger(true);
    end->AddComponent<EndMaze>();
    auto* finishPos = GameObject::Create("FinishPos", &end->transform());

    auto* anchor = GameObject::Create("MazeAnchor");
    auto* boardObject = GameObject::Create("MazeBoard");
    auto* board = AddSprite(boardObject, "", 0, 0, -50);

    auto* creatorObject = GameObject::Create("MazeCreator");
    auto* creator = creatorObject->AddComponent<MazeCreator>();
    creator->editing = editing;
    creator->distance = 0;
    creator->lineTemplate.build = [](engine::Transform* parent) { return MakeWall(parent); };
    creator->mazeAnchor = &anchor->transform();
    creator->player = player;
    creator->end = end;
    creator->backgroundRenderer = board;
    creator->editorCanvas = MakeEditor(creator);

    auto* root = GameObject::Create("Maze");
    auto* controller = root->AddComponent<Controller>();
    activity::Apply("Maze", *controller);
    controller->iterations = 3;
    controller->starsReward = 10;
    controller->winReward = 50;
    controller->minSpringDistance = 0.35f;
    controller->maxSpringDistance = 1.1f;
    controller->player = player;
    controller->finishPos = finishPos;
    controller->springTransform = anchorObject;
    controller->mazeCreator = creator;
    controller->moonpuff = host;
    controller->anim = figure;
    for (const auto& name : engine::resources::ListText("Maze"))
        if (auto text = engine::resources::LoadText("Maze/" + name)) controller->levels.push_back({name, *text});
    controller->progressBar = MakeProgressBar();
    if (editing) controller->progressBar->gameObject().SetActive(false);

    auto* handObject = GameObject::Create("Hand");
    AddSprite(handObject, "art/ui/hand.svg", 135, 180, 50, {.pivot = {0.42f, 0.98f}});
    auto* hand = handObject->AddComponent<Hand>();
    hand->moveCurve = Hand::EaseInOut;
    if (!editing) controller->hand = hand;
    else handObject->SetActive(false);
}

}  // namespace

void BuildScene(const activity::Definition&) { Build(false); }
void BuildEditorScene(const activity::Definition&) { Build(true); }

}  // namespace Maze
