// The scene "EggCollection": the card album. Eleven pages stand side by side in the world, one screen
// apart, each a board with eight card spots in two rows; the title, the page number and the two
// arrows stay fixed on a canvas over them. The drop-down's back button returns to the hub.
#include <algorithm>

#include "core/localisation/Translate.h"
#include "core/main/Services.h"
#include "engine/device/Device.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "shell/collection/EggCollection.h"
#include "shell/kit/SceneKit.h"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

/// The backdrop covers the screen of any shape, cropping the longer side (the shell's fitted
/// backgrounds live a layer above the rewards). On start, once the camera has been fitted.
class CoverScreen : public engine::Behaviour {
public:
    // The scale is the larger of the width and height ratios, so both sides of the screen are
    // covered and the surplus of the other side runs off it. On a 1000x750 screen with a view 7.5
    // units high, w is 10; a sprite of 13.34 by 7.5 units gives ratios of about 0.75 and 1, so k
    // is 1 and the left and right edges are cropped. A missing sprite or a size of zero leaves the
    // scale alone, which also keeps the divisions valid.
    void Start() override {
        auto* r = gameObject().GetComponent<engine::SpriteRenderer>();
        if (!r || !r->sprite) return;
        const Vec2 size = r->sprite->size();
        if (size.x <= 0 || size.y <= 0) return;
        const engine::Camera* cam = engine::Camera::main();
        // orthographicSize is half the visible height, hence the doubling; without a main camera
        // the view counts as 7.5 units high.
        const float h = 2.f * (cam ? cam->orthographicSize : 3.75f);
        const float w = h * float(std::max(1, engine::Device::ScreenWidth())) / float(std::max(1, engine::Device::ScreenHeight()));
        const float k = std::max(w / size.x, h / size.y);
        transform().SetLocalScale({k, k, 1});
    }
};

// Eleven pages of eight give 88 places, an upper limit only: Build stops adding spots at
// kit::kCardCount.
constexpr int kPages = 11;
constexpr int kSpotsPerPage = 8;
// A view 7.5 units high on a 1334x750 screen is 13.34 units wide, so the neighbouring page starts
// just where this one ends.
constexpr float kSpacing = 13.34f;                        // one screen, in world units
constexpr float kColumnsX[] = {-3.75f, -1.25f, 1.25f, 3.75f};
constexpr float kRowsY[] = {0.95f, -1.85f};
// The board is centred between the two rows: (0.95 - 1.85) / 2 = -0.45. Board and spots are both
// children of the page, so moving one does not move the other; change this together with kRowsY.
constexpr float kBoardY = -0.45f;

engine::Text* Label(const std::string& name, engine::Transform* parent, Vec2 size, Vec2 pos, int px) {
    return kit::PanelText(name, parent, {.size = size, .position = pos, .fontSize = px, .color = kit::kInk});
}

CollectionArrows* Arrow(const std::string& name, engine::Transform* parent, float x, const std::string& art, bool isRight) {
    auto* img = ui::CreateImage(name, parent, {128, 128}, {x, -40}, art);
    auto* arrow = img->gameObject().AddComponent<CollectionArrows>();
    arrow->isRight = isRight;
    return arrow;
}

// The controller is created first because the loops below fill its lists and the canvas part fills
// its references. Pages and canvas hang under the controller's object; the backdrop stands on its
// own.
void Build(engine::Scene) {
    services::EnsureRoot();

    auto* backdrop = GameObject::Create("AlbumBackground")->AddComponent<engine::SpriteRenderer>();
    backdrop->sprite = engine::Sprites::Load("art/worlds/lobby.svg", 1334, 750);
    backdrop->sortingOrder = -100;
    backdrop->gameObject().AddComponent<CoverScreen>();

    auto* root = GameObject::Create("EggCollection");
    auto* album = root->AddComponent<EggCollection>();
    album->spacing = kSpacing;
    // Base of the drawing order: spots are drawn at 10, boards at 5 and the backdrop at -100. It
    // must be set before the loop, which reads it.
    album->layer = 10;
    album->cards = kit::CardArt();

    const auto board = engine::Sprites::Load("art/rewards/album_page.svg", 1060, 600);
    const auto empty = engine::Sprites::Load("art/rewards/album_spot.svg", 200, 260);
    for (int p = 0; p < kPages; ++p) {
        auto* page = GameObject::Create("Page" + std::to_string(p + 1), &root->transform());
        page->transform().SetLocalPosition({float(p) * kSpacing, 0, 0});
        auto* boardObj = GameObject::Create("PageBoard", &page->transform());
        boardObj->transform().SetLocalPosition({0, kBoardY, 0});
        auto* boardView = boardObj->AddComponent<engine::SpriteRenderer>();
        boardView->sprite = board;
        boardView->sortingOrder = album->layer - 5;
        album->cabinets.emplace_back(&page->transform());
        for (int s = 0; s < kSpotsPerPage; ++s) {
            // Card index across the whole album. Page 2, spot 5 gives 21, placed in column 5 % 4 =
            // 1 and row 5 / 4 = 1, at (-1.25, -1.85).
            const int index = p * kSpotsPerPage + s;
            // This leaves the inner loop only, so a page past the last card still gets its board
            // and its place in cabinets.
            if (index >= kit::kCardCount) break;
            auto* spot = GameObject::Create("Spot" + std::to_string(index), &page->transform());
            spot->transform().SetLocalPosition({kColumnsX[s % 4], kRowsY[s / 4], 0});
            auto* view = spot->AddComponent<engine::SpriteRenderer>();
            view->sprite = empty;
            view->sortingOrder = album->layer;
            spot->AddComponent<engine::BoxCollider2D>();
            spot->AddComponent<engine::Animator>()->LoadController("card_pop");
            spot->AddComponent<CardPop>();
            // Spots are appended in index order without gaps, so the position in albumSpots equals
            // the card index.
            album->albumSpots.emplace_back(view);
        }
    }

    engine::Canvas* canvas = ui::CreateCanvas("AlbumCanvas", 10, &root->transform());
    engine::Transform* c = &canvas->transform();
    auto* title = ui::CreateImage("AlbumTitlePlate", c, {420, 72}, {0, 318}, "art/ui/plate_title.svg");
    // The title plate is decoration and must not catch taps meant for what lies under it; the page
    // plate below is treated alike.
    title->raycastTarget = false;
    Translate(Label("AlbumTitle", &title->transform(), {380, 56}, {0, 2}, 38), "cards.album");
    auto* pagePlate = ui::CreateImage("PagePlate", c, {150, 52}, {0, -345}, "art/ui/plate.svg");
    pagePlate->raycastTarget = false;
    album->pageNumber = engine::Ref<engine::Text>(Label("PageNumber", &pagePlate->transform(), {130, 44}, {0, 2}, 30));
    auto* hint = Label("AlbumEmpty", c, {700, 80}, {0, -40}, 48);
    Translate(hint, "cards.empty");
    album->emptyHint = engine::Ref<engine::GameObject>(&hint->gameObject());
    // At 600 from the centre, an arrow 128 wide ends at 664, just inside the 667 units of half a
    // 1334-wide canvas.
    album->leftArrow = engine::Ref<CollectionArrows>(Arrow("ArrowLeft", c, -600, "art/ui/btn_arrow_left.svg", false));
    album->rightArrow = engine::Ref<CollectionArrows>(Arrow("ArrowRight", c, 600, "art/ui/btn_arrow_right.svg", true));
}

}  // namespace

void RegisterEggCollection() { engine::SceneManager::Register("EggCollection", Build); }
