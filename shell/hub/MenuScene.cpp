// The scene "Menu": the hub. A canvas with the strip of three pages (jungle, salon, sweets), each with
// its pet in the middle and its games in columns either side; the paging arrows and the card
// album stay fixed over the strip.
#include <algorithm>
#include <vector>

#include "core/localisation/Translate.h"
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "core/activity/Activity.h"
#include "shell/fitting/Backgrounds.h"
#include "shell/hub/HubScenes.h"
#include "shell/hub/MenuControler.h"

namespace hub {
namespace {

using engine::Vec2;
namespace ui = engine::ui;

constexpr float kPage = 1334.f;          // one page of the strip, in canvas units
constexpr float kButton = 120.f;         // a game button
constexpr float kColumnX = 385.f;        // the button columns either side of the pet
// The top row stays clear of the star counter and of the opened drop-down; the bottom captions of
// the screen's lower edge.
const float kRowsY[] = {145.f, -40.f, -225.f};
constexpr Vec2 kCaption{210, 52};        // a game's name under its button: two short lines fit
constexpr float kPetClear = 190.f;       // half the pet's width and a margin
constexpr float kArrowClear = 162.f;     // from the page's edge past the paging arrow and a margin

// Where a page's buttons go: up to six in two columns of three either side of the pet, the first
// three on the left. More take more columns on each side, scaled down to fit between the pet and the
// paging arrows, above the page's cards; reading order stays column by column. The band is the
// reference page's, which every screen shape shows whole.
struct Place {
    Vec2 pos;
    float scale = 1;
};
std::vector<Place> PagePlaces(size_t count) {
    std::vector<Place> places;
    if (count <= 6) {
        for (size_t i = 0; i < count; ++i) places.push_back({{i < 3 ? -kColumnX : kColumnX, kRowsY[i % 3]}});
        return places;
    }
    const size_t columns = (count + 2) / 3, left = (columns + 1) / 2;
    const float inner = kPetClear, outer = kPage / 2 - kArrowClear;
    const float width = (outer - inner) / float(left);
    const float scale = std::min(1.f, width / (kCaption.x + 10));
    for (size_t i = 0; i < count; ++i) {
        const size_t c = i / 3;
        const float x = c < left ? -outer + width * (float(c) + 0.5f) : inner + width * (float(c - left) + 0.5f);
        places.push_back({{x, kRowsY[i % 3]}, scale});
    }
    return places;
}

/// Taps on a pet: a pop and a little jump.
class PetTap : public engine::Behaviour {
public:
    engine::Ref<MenuControler> controler;
    engine::Ref<engine::SkeletonGraphic> graphic;
    void OnPointerClick(const engine::PointerEventData&) override {
        if (auto* c = controler.get()) c->PlayPop();
        auto* g = graphic.get();
        if (!g || !g->valid()) return;
        // Once, then back to idling.
        g->state().SetAnimation(0, "happy", false);
        g->state().AddAnimation(0, "idle", true, 0);
    }
};

engine::Text* Caption(const std::string& name, engine::Transform* parent, Vec2 size, Vec2 pos, const std::string& key,
                      int fontSize, const char* art = "art/ui/plate.svg") {
    // A rounded plate under the words keeps them readable on every world's colours.
    auto* plate = ui::CreateImage(name + "Plate", parent, size, pos, art);
    plate->raycastTarget = false;
    // The words keep off the plate's outline and its shadowed lower edge; long names wrap to two
    // lines before they shrink.
    auto* text = ui::CreateText(name, &plate->transform(), {size.x - 22, size.y - 10}, {0, 2}, "", fontSize);
    text->color = engine::Color::Hex(0x3b2a4a);
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->bold = true;
    text->bestFit = true;
    text->maxSize = fontSize;
    text->minSize = 16;
    text->raycastTarget = false;
    Translate(text, key);
    return text;
}

void GameButton(const activity::Definition& game, engine::Transform* page, Place place, MenuControler* controler) {
    const bool open = bool(game.build) && MenuControler::IsAvailable(game.scene);
    auto* button = ui::CreateButton("Game_" + game.scene, page, {kButton, kButton}, place.pos, game.icon);
    if (place.scale != 1) button->transform().SetLocalScale({place.scale, place.scale, 1});
    Caption("Label_" + game.scene, &button->transform(), kCaption, {0, -kButton / 2 - kCaption.y / 2 + 2}, game.label,
            24);
    if (open) {
        engine::Ref<MenuControler> c(controler);
        const std::string scene = game.scene;
        button->onClick.Add([c, scene] {
            if (auto* m = c.get()) m->StartGame(scene);
        });
        return;
    }
    // Not in the build yet: greyed with a padlock, and a tap does nothing.
    button->interactable = false;
    button->disabledColor = engine::Color(0.62f, 0.62f, 0.66f, 1.f);
    auto* lock = ui::CreateImage("Padlock", &button->transform(), {54, 54}, {kButton / 2 - 16, kButton / 2 - 16},
                                 "art/ui/padlock.svg");
    lock->raycastTarget = false;
}

engine::GameObject* Pet(const std::string& name, const std::string& rig, engine::Transform* page,
                        MenuControler* controler, const std::string& label) {
    auto* group = ui::CreateRect(name, page, {360, 470}, {0, -60});
    auto* view = ui::CreateRect(name + "Graphic", &group->transform(), {360, 430}, {0, 20});
    auto* graphic = view->gameObject().AddComponent<engine::SkeletonGraphic>(rig, "idle");
    // A photograph of the dressed pet stands where the rig's feet would.
    graphic->pictureOnBottom = true;
    auto* tap = view->gameObject().AddComponent<PetTap>();
    tap->controler = engine::Ref<MenuControler>(controler);
    tap->graphic = engine::Ref<engine::SkeletonGraphic>(graphic);
    Caption(name + "Name", &group->transform(), {220, 56}, {0, -222}, label, 30);
    return &group->gameObject();
}

void Build(engine::Scene) {
    // Opened straight from the command line, the hub still needs its root.
    services::EnsureRoot();

    auto* canvas = ui::CreateCanvas("HubCanvas", 0);
    // Under the drop-down and the curtain, which draw as screen overlays.
    canvas->sortingLayer = 0;
    auto* root = &canvas->transform();
    // A page is at least as wide as the screen, so that no neighbour peeks in at 2:1, and its art
    // covers the screen's height at 4:3; the controls keep the reference layout in the middle.
    const Vec2 screen = fitting::CanvasSize(*canvas);
    const Vec2 pageSize{std::max(kPage, screen.x), std::max(750.f, screen.y)};

    auto* stripRect = ui::CreateRect("Strip", root, {pageSize.x * 3, pageSize.y});
    auto* strip = &stripRect->transform();
    auto* controler = stripRect->gameObject().AddComponent<MenuControler>();
    controler->maxX = int(pageSize.x);
    controler->afkTimeSetting = 10.f;
    controler->bgMusic = services::LoadClip("Sounds/music_hub");
    controler->arrows = services::LoadClip("Sounds/card_flip");
    controler->popMoonpuffs = services::LoadClip("Sounds/pop");
    // The pictures of dressed pets are taken full length; they stand a little lower than the rig.
    controler->dressedPoses = {{{{1, 1, 1}, {0, 10, 0}}, {{1, 1, 1}, {0, 10, 0}}, {{1, 1, 1}, {0, 10, 0}}}};

    struct PageDef {
        MoonpuffWorld world;
        const char* name;
        const char* art;
        const char* title;
        const char* pet;
        const char* rig;
        const char* petLabel;
    };
    const PageDef pages[] = {
        {MoonpuffWorld::Wild, "PageWild", "art/worlds/jungle.svg", "menu.world.wild", "Sloth",
         "art/pets/sloth/skeleton.json", "pet.sloth"},
        {MoonpuffWorld::Hair, "PageHair", "art/worlds/salon.svg", "menu.world.hair", "Cat", "art/pets/cat/skeleton.json",
         "pet.cat"},
        {MoonpuffWorld::Sweet, "PageSweet", "art/worlds/sweets.svg", "menu.world.sweet", "Unicorn",
         "art/pets/unicorn/skeleton.json", "pet.unicorn"},
    };
    for (const PageDef& def : pages) {
        // The strip at +maxX shows the Wild page, so that page lies at -maxX inside it.
        const float x = -controler->PageX(def.world);
        auto* page = ui::CreateImage(def.name, strip, pageSize, {x, 0});
        page->sprite = fitting::CoverSprite(def.art, {kPage, 750}, pageSize);
        auto* controls = ui::CreateRect(std::string(def.name) + "Controls", &page->transform(), {kPage, 750});
        // Between the opened drop-down on the left and the star counter on the right.
        Caption(std::string(def.name) + "Title", &controls->transform(), {420, 68}, {0, 312}, def.title, 36,
                "art/ui/plate_title.svg");
        std::vector<const activity::Definition*> games;
        for (const activity::Definition& game : activity::All())
            if (game.world == def.world) games.push_back(&game);
        const std::vector<Place> places = PagePlaces(games.size());
        for (size_t i = 0; i < games.size(); ++i) GameButton(*games[i], &controls->transform(), places[i], controler);
        auto* pet = Pet(def.pet, def.rig, &page->transform(), controler, def.petLabel);
        // This world's collection, in the page's bottom-left corner.
        if (MenuControler::IsAvailable("Cards")) {
            auto* cards = ui::CreateButton(std::string("Cards") + def.name, &controls->transform(), {110, 110},
                                           {-kPage / 2 + 82, -375 + 95}, "art/rewards/btn_collection.svg");
            cards->onClick.Add([] {
                // One overlay at a time: it lets the strip move again when it closes.
                if (!MenuControler::canMove) return;
                MenuControler::canMove = false;
                if (Main* m = Main::Instance()) m->OnClickCards(nullptr);
            });
        }
        controler->characters.emplace_back(&controls->gameObject());
        controler->characters.emplace_back(pet);
    }

    // Fixed over the strip: the arrows at the sides, the album in the bottom-right corner.
    engine::Ref<MenuControler> c(controler);
    auto* left = ui::CreateButton("ArrowLeft", root, {128, 128}, {-screen.x / 2 + 90, 0}, "art/ui/btn_arrow_left.svg");
    left->onClick.Add([c] { if (auto* m = c.get()) m->InstantMoveScene(true); });
    auto* right = ui::CreateButton("ArrowRight", root, {128, 128}, {screen.x / 2 - 90, 0}, "art/ui/btn_arrow_right.svg");
    right->onClick.Add([c] { if (auto* m = c.get()) m->InstantMoveScene(false); });
    controler->leftArrow = engine::Ref<engine::GameObject>(&left->gameObject());
    controler->rightArrow = engine::Ref<engine::GameObject>(&right->gameObject());

    // Clear of the screen's edges, with its caption on screen and beside the last game's.
    auto* album = ui::CreateButton("Album", root, {100, 131}, {screen.x / 2 - 92, -screen.y / 2 + 125}, "art/ui/card_back.svg");
    Caption("AlbumLabel", &album->transform(), {160, 52}, {0, -84}, "menu.collection", 22);
    controler->colSprites = {engine::Sprites::Load("art/ui/card_back.svg", 100, 131)};
    controler->collectibleICO = engine::Ref<engine::Image>(album->gameObject().GetComponent<engine::Image>());
    if (MenuControler::IsAvailable("EggCollection")) {
        album->onClick.Add([c] { if (auto* m = c.get()) m->LoadCollectionables(); });
    } else {
        album->interactable = false;
        album->disabledColor = engine::Color(0.62f, 0.62f, 0.66f, 1.f);
        auto* lock = ui::CreateImage("Padlock", &album->transform(), {50, 50}, {30, 46}, "art/ui/padlock.svg");
        lock->raycastTarget = false;
    }
}

}  // namespace

void RegisterMenu() { engine::SceneManager::Register("Menu", Build); }

}  // namespace hub
