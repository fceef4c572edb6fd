/*
 * Builds four scenes that lay out the game's art with names beside it, all in a fixed space of
 * 1334 x 750. RegisterArtGalleries ties each scene name to its builder, and each builder begins
 * with ScreenRoot and places its items in top-left page coordinates that At converts. For the kit,
 * KitSprites collects and measures the files, LayoutKitPages divides them into pages, and KitPager
 * shows one page at a time. For the figures, ShowcaseAnimations decides the order of names that
 * AnimationCycle then plays and labels.
 */
#include "shell/gallery/ArtGallery.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "core/activity/Activity.h"
#include "core/art/AnimationNames.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Svg.h"
#include "engine/ui/UI.h"

namespace gallery {
namespace {

using namespace engine;

const Color kPlum = Color::Hex(0x3b2a4a);

// Page geometry in reference pixels (top-left origin).
constexpr float kScreenW = 1334, kScreenH = 750;
constexpr float kMargin = 20, kHeader = 44, kLabelH = 20, kGapX = 22, kGapY = 12;
constexpr int kLabelSize = 14;
// A generous width per character of a 14-pixel label, so that names never run into each other.
constexpr float kLabelCharW = 8.f;

// Turns a page point with y going down into an offset from the centre with y going up: (0, 0)
// becomes (-667, 375) and (1334, 750) becomes (667, -375).
Vec2 At(float x, float y) { return {x - kScreenW / 2, kScreenH / 2 - y}; }

// Over the game's persistent overlays (star counter, options) and under its particles.
constexpr int kCanvasOrder = 500;

// A 1334 x 750 root on a canvas of its own, so that every scene lays out in reference pixels whatever
// the window's shape. The opaque backdrop hides the overlays and keeps taps off their buttons.
Transform* ScreenRoot(const std::string& name, Color background) {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform().SetPosition({0, 0, -10});
    camObj->AddComponent<Camera>()->backgroundColor = background;
    Canvas* canvas = ui::CreateCanvas(name + "Canvas", kCanvasOrder);
    // Stretched to the whole canvas instead of staying at 1334 x 750, so the strips beside the
    // root are covered in a window of another shape.
    ui::CreateImage(name + "Backdrop", &canvas->transform(), {kScreenW, kScreenH}, {}, "", background)->rectTransform()->Stretch();
    // The root has to keep this size and stay centred, because At measures from its middle.
    return &ui::CreateRect(name, &canvas->transform(), {kScreenW, kScreenH})->transform();
}

// Takes the centre in page coordinates and converts it here, so callers must not pass it through
// At first. The box grows with the text: size 22 gives a height of 20 + 22 - 14 = 28. With
// wrapping off, a long text stays on one line and may run past its width.
Text* Label(Transform* parent, const std::string& name, Vec2 centre, float width, const std::string& text,
            int size = kLabelSize) {
    Text* t = ui::CreateText(name, parent, {width, kLabelH + float(size - kLabelSize)}, At(centre.x, centre.y), text, size);
    t->wrap = false;
    t->color = kPlum;
    t->raycastTarget = false;
    return t;
}

Text* Header(Transform* parent, const std::string& text) {
    // Centred at y 22 and 30 high, the text box covers 7 to 37, inside the 44 pixels kept free at
    // the top.
    Text* t = ui::CreateText("Header", parent, {kScreenW - 2 * kMargin, 30}, At(kScreenW / 2, kHeader / 2), text, 22,
                             TextAnchor::MiddleLeft);
    t->color = kPlum;
    t->raycastTarget = false;
    return t;
}

Image* Picture(Transform* parent, const std::string& name, const std::string& path, Vec2 centre, Vec2 size) {
    Image* img = ui::CreateImage(name, parent, size, At(centre.x, centre.y), path);
    img->raycastTarget = false;
    return img;
}

std::string Stem(const std::string& file) { return std::filesystem::path(file).stem().string(); }

// The SVGs of a folder under data/, by resource path, sorted by name.
std::vector<std::string> SvgsIn(const std::string& folder) {
    std::vector<std::string> out;
    // Listed names are joined to the folder again to form resource paths, and they keep the order
    // ListFolder gives.
    for (const std::string& full : resources::ListFolder(folder))
        if (std::filesystem::path(full).extension() == ".svg") out.push_back(folder + "/" + std::filesystem::path(full).filename().string());
    return out;
}

// ---- ArtKit ----------------------------------------------------------------------------------------

float CellWidth(const KitSprite& s) { return std::max(s.size.x, float(s.label.size()) * kLabelCharW); }

// Turns the kit's pages: Right or a tap goes on, Left goes back, both wrapping round.
class KitPager : public Behaviour {
public:
    std::vector<GameObject*> pages;
    Text* header = nullptr;
    int page = 0;

    // The header has to be set before the first call that has pages to show. With no pages the
    // call changes nothing.
    void Show(int p) {
        const int n = int(pages.size());
        if (n == 0) return;
        // The remainder of a negative number is negative in C++, hence the added n: from page 0 of
        // 5, going back gives (-1 + 5) % 5 = 4.
        page = ((p % n) + n) % n;
        for (int i = 0; i < n; ++i) pages[size_t(i)]->SetActive(i == page);
        header->text = "ArtKit  page " + std::to_string(page + 1) + " / " + std::to_string(n) +
                       "   (Right, Left or a tap: turn the page)";
    }
    void Update() override {
        if (Input::GetKeyDown(Key::Right) || Input::GetMouseButtonDown(0)) Show(page + 1);
        else if (Input::GetKeyDown(Key::Left)) Show(page - 1);
    }
};

void BuildArtKit(Scene) {
    Transform* root = ScreenRoot("ArtKit", Color::Hex(0xfff4e0));
    auto pages = LayoutKitPages(KitSprites());
    std::vector<GameObject*> pageObjects;
    for (size_t p = 0; p < pages.size(); ++p) {
        Transform* page = &ui::CreateRect("ArtKitPage" + std::to_string(p + 1), root, {kScreenW, kScreenH})->transform();
        for (const KitPlacement& k : pages[p]) {
            const KitSprite& s = k.sprite;
            Picture(page, "Kit:" + s.label, s.path, k.centre, s.size);
            // Under the sprite, or over its bottom edge when it fills the screen.
            float y = std::min(k.centre.y + s.size.y / 2 + kLabelH / 2, kScreenH - kLabelH);
            // The label gets the same width the layout reserved for the cell, so neighbouring
            // names keep apart.
            Label(page, "KitLabel:" + s.label, {k.centre.x, y}, CellWidth(s), s.label);
        }
        pageObjects.push_back(&page->gameObject());
    }
    // The pager sits on the root and not on a page, because Show switches pages off and the root
    // must stay active to read input.
    auto* pager = root->gameObject().AddComponent<KitPager>();
    pager->pages = pageObjects;
    pager->header = Header(root, "ArtKit");
    // All pages are active until this call, which leaves just the first one on.
    pager->Show(0);
}

// ---- ArtPets ---------------------------------------------------------------------------------------

// Plays a figure's animations one after the other, each once for its duration, round and round, and
// writes the current one's name under it.
class AnimationCycle : public Behaviour {
public:
    SkeletonGraphic* figure = nullptr;
    Text* label = nullptr;
    std::vector<std::string> names;
    size_t index = 0;

    // The first animation waits for Start, by which time BuildArtPets has filled in the figure,
    // label and names.
    void Start() override { Play(0); }
    void Update() override {
        auto current = figure->state().GetCurrent(0);
        // An empty track counts as finished, so the cycle moves on instead of stalling.
        if (!current || current->IsComplete()) Play(index + 1);
    }

private:
    void Play(size_t i) {
        if (names.empty() || !figure->valid()) return;
        // Past the last name the index returns to 0, and a figure with a single animation simply
        // repeats it.
        index = i % names.size();
        figure->state().SetAnimation(0, names[index], false);
        label->text = names[index] + "  (" + std::to_string(index + 1) + "/" + std::to_string(names.size()) + ")";
    }
};

struct Figure {
    const char* name;
    const char* path;
};

const Figure kFigures[] = {
    {"Sloth", "art/pets/sloth/skeleton.json"},   {"Cat", "art/pets/cat/skeleton.json"},
    {"Unicorn", "art/pets/unicorn/skeleton.json"}, {"Puff", "art/characters/puff/skeleton.json"},
    {"Puppy", "art/characters/puppy/skeleton.json"}, {"Egg", "art/ui/egg/skeleton.json"},
};

void BuildArtPets(Scene) {
    Transform* root = ScreenRoot("ArtPets", Color::Hex(0xc8f4de));
    Header(root, "ArtPets  every figure playing each of its animations in turn");
    const int n = int(std::size(kFigures));
    // Six figures give columns about 222 wide; adding a row to kFigures narrows them all.
    const float cellW = kScreenW / float(n);
    const float boxH = 520, boxTop = 70;
    for (int i = 0; i < n; ++i) {
        const Figure& f = kFigures[i];
        float cx = cellW * (float(i) + 0.5f);
        Transform* box = &ui::CreateRect(std::string("Figure:") + f.name, root, {cellW - 16, boxH},
                                         At(cx, boxTop + boxH / 2))->transform();
        auto* figure = box->gameObject().AddComponent<SkeletonGraphic>(f.path);
        // The figure's box runs from y 70 to 590, so its name is centred at 620 and the current
        // animation's name at 652.
        Label(root, std::string("Name:") + f.name, {cx, boxTop + boxH + 30}, cellW - 8, std::string("<b>") + f.name + "</b>", 22);
        Text* anim = Label(root, std::string("Animation:") + f.name, {cx, boxTop + boxH + 62}, cellW - 8, "", 18);
        auto* cycle = box->gameObject().AddComponent<AnimationCycle>();
        cycle->figure = figure;
        cycle->label = anim;
        cycle->names = ShowcaseAnimations(f.path);
    }
}

// ---- ArtWorlds -------------------------------------------------------------------------------------

void BuildArtWorlds(Scene) {
    Transform* root = ScreenRoot("ArtWorlds", Color::Hex(0xe0d0ff));
    Header(root, "ArtWorlds  the hub worlds, the lobby and the splash panels");
    const std::pair<const char*, const char*> worlds[] = {
        {"jungle", "Wild"}, {"salon", "Hair"}, {"sweets", "Sweet"},
        {"lobby", "Lobby"}, {"splash_studio", "Splash 1"}, {"splash_emblem", "Splash 2"},
    };
    const Vec2 thumb{400, 225};  // the screen's shape
    // The count has to match the rows of the table above.
    for (int i = 0; i < 6; ++i) {
        // Three columns, with the middle one on the screen's centre line: the centres fall at 237,
        // 667 and 1097. The integer division below gives the row, with centres at y 187.5 and
        // 487.5.
        float cx = kScreenW / 2 + (float(i % 3) - 1) * (thumb.x + 30);
        float cy = 75 + thumb.y / 2 + float(i / 3) * (thumb.y + 75);
        std::string file = worlds[i].first;
        // Eight pixels larger than the picture and created before it, so 4 pixels show as a border
        // on every side.
        ui::CreateImage("WorldFrame:" + file, root, thumb + Vec2{8, 8}, At(cx, cy), "", kPlum)->raycastTarget = false;
        Picture(root, "World:" + file, "art/worlds/" + file + ".svg", {cx, cy}, thumb);
        Label(root, "WorldLabel:" + file, {cx, cy + thumb.y / 2 + 22}, thumb.x, file + "  (" + worlds[i].second + ")", 18);
    }
}

// ---- ArtCards --------------------------------------------------------------------------------------

void BuildArtCards(Scene) {
    Transform* root = ScreenRoot("ArtCards", Color::Hex(0xd6ecfa));
    std::vector<std::string> cards = SvgsIn("art/cards");
    Header(root, "ArtCards  " + std::to_string(cards.size()) + " cards in the order they are won");
    const int cols = 16;
    // Sixteen columns of about 81 pixels hold cards 76 wide. Six rows fit, which is 96 cards: the
    // sixth begins at 48 + 5 * 114 = 618, and a seventh would begin at 732.
    const float cellW = (kScreenW - 2 * kMargin) / cols, cellH = 114;
    const Vec2 card{76, 76 * 260.f / 200.f};
    for (size_t i = 0; i < cards.size(); ++i) {
        float cx = kMargin + cellW * (float(i % cols) + 0.5f);
        float top = kHeader + 4 + cellH * float(i / cols);
        std::string stem = Stem(cards[i]);
        Picture(root, "Card:" + stem, cards[i], {cx, top + card.y / 2}, card);
        // Drops everything up to the first underscore, so 07_star is shown as star. Without an
        // underscore, npos + 1 wraps to 0 and the whole stem is kept.
        Label(root, "CardLabel:" + stem, {cx, top + card.y + 8}, cellW, stem.substr(stem.find('_') + 1), 13);
    }
}

}  // namespace

// Each folder's sprites are sorted among themselves and then appended, so the folder order decides
// the overall sequence and a folder's art stays together.
std::vector<KitSprite> KitSprites() {
    std::vector<KitSprite> out;
    // The UI first, then the parts the rigs are made of (at their natural size, as the rigs draw them).
    std::vector<std::string> folders{"art/ui", "art/ui/hub", "art/ui/parental", "art/ui/moreapps", "art/ui/parallax"};
    // Each activity's own art, as its folder declares it.
    for (const auto& game : activity::All())
        for (const auto& f : game.artFolders)
            if (std::find(folders.begin(), folders.end(), f) == folders.end()) folders.push_back(f);
    for (const char* f : {"art/ui/egg", "art/pets/shared", "art/pets/sloth", "art/pets/cat", "art/pets/unicorn",
                          "art/characters/puff", "art/characters/puppy"})
        folders.push_back(f);
    for (const std::string& folder : folders) {
        std::vector<KitSprite> group;
        for (const std::string& path : SvgsIn(folder)) {
            Vec2 size = svg::IntrinsicSize(*resources::Find(path));
            if (size.x <= 0 || size.y <= 0) {
                Log::Error("ArtKit: cannot read the size of " + path);
                size = {64, 64};  // shown as the loader's placeholder
            }
            // The path under art/ without its extension, and without "ui/" (most of the kit lives there).
            std::string label = path.substr(4);
            if (label.rfind("ui/", 0) == 0) label = label.substr(3);
            // SvgsIn lets through only names ending in .svg, so the last four characters can go:
            // art/ui/hub/star.svg becomes ui/hub/star.svg, then hub/star.svg, then hub/star.
            group.push_back({path, label.substr(0, label.size() - 4), size});
        }
        // Tallest first packs the rows tighter, but full-screen art (a page each) comes after the rest of
        // its folder; names break ties so the order is stable.
        std::stable_sort(group.begin(), group.end(), [](const KitSprite& a, const KitSprite& b) {
            // Height alone decides what counts as full-screen: heights 40, 750 and 120 come out as
            // 120, 40, 750.
            const bool fullA = a.size.y >= kScreenH, fullB = b.size.y >= kScreenH;
            if (fullA != fullB) return fullB;
            return a.size.y != b.size.y ? a.size.y > b.size.y : a.label < b.label;
        });
        out.insert(out.end(), group.begin(), group.end());
    }
    return out;
}

// Fills rows from left to right and pages from top to bottom, keeping the order of the list and
// giving each sprite one placement. The row being filled stays apart from its page until its
// tallest sprite is known. An empty list gives no pages.
std::vector<std::vector<KitPlacement>> LayoutKitPages(const std::vector<KitSprite>& sprites) {
    std::vector<std::vector<KitPlacement>> pages;
    const float left = kMargin, right = kScreenW - kMargin, top = kHeader, bottom = kScreenH - kMargin / 2;
    std::vector<KitPlacement> page, row;
    float x = left, y = top, rowH = 0;
    // Only now are the vertical centres known; the sprites of a row share their top edge. With y
    // at 44, heights of 100 and 60 get centres 94 and 74, and the next row starts at 44 + 100 + 20
    // + 12 = 176.
    auto endRow = [&] {
        for (auto& k : row) k.centre.y = y + k.sprite.size.y / 2;
        page.insert(page.end(), row.begin(), row.end());
        row.clear();
        y += rowH + kLabelH + kGapY;
        x = left;
        rowH = 0;
    };
    // An empty page is not added, so full-screen art at the start or twice in a row leaves no
    // blank page. Clearing after the move puts the vector back into a known empty state.
    auto endPage = [&] {
        if (!row.empty()) endRow();
        if (!page.empty()) pages.push_back(std::move(page));
        page.clear();
        x = left;
        y = top;
        rowH = 0;
    };
    for (const KitSprite& s : sprites) {
        const float w = CellWidth(s), h = s.size.y + kLabelH;
        // The usable area is 1294 x 696 and h includes the label, so a sprite more than 676 high
        // takes this path even if it is shorter than the screen.
        if (w > right - left || h > bottom - top) {
            // Full-screen art: a page of its own, where it sits on the real screen.
            endPage();
            pages.push_back({KitPlacement{s, {kScreenW / 2, kScreenH / 2}}});
            continue;
        }
        if (x + w > right) endRow();
        // The incoming sprite may raise the whole row. At y 600, a row 60 high fits, but adding a
        // sprite of 130 needs 600 + 130 + 20 = 750, past the limit of 740.
        if (y + std::max(rowH, s.size.y) + kLabelH > bottom) {
            // Keep the row being filled together on the next page.
            std::vector<KitPlacement> carried = std::move(row);
            // The row and its height are set aside first, because endPage would otherwise close
            // the row onto the old page and reset the height.
            float carriedH = rowH;
            row.clear();
            endPage();
            row = std::move(carried);
            rowH = carriedH;
            // The carried sprites keep their horizontal places, so x resumes one gap after the
            // right edge of the last cell.
            for (auto& k : row) x = std::max(x, k.centre.x + CellWidth(k.sprite) / 2 + kGapX);
            if (y + std::max(rowH, s.size.y) + kLabelH > bottom || x + w > right) endRow();
        }
        // The vertical centre stays 0 until endRow sets it.
        row.push_back({s, {x + w / 2, 0}});
        rowH = std::max(rowH, s.size.y);
        x += w + kGapX;
    }
    // The last page has nothing after it to trigger its end, so it is closed here along with its
    // open row.
    endPage();
    return pages;
}

// Known names come first in a fixed order, those the skeleton lacks being skipped, and its
// remaining animations follow in the order the data holds them. A skeleton that cannot be loaded
// gives an empty list, with which AnimationCycle plays nothing.
std::vector<std::string> ShowcaseAnimations(const std::string& skeletonPath) {
    using N = AnimationNames;
    std::vector<std::string> order = {N::Idle, N::Happy,  N::Ok,    N::Wrong, N::Eat,    N::NsIdle, N::NsHappy,
                                      N::NsOk, N::NsWrong, N::Erupt, N::Drink, N::Wet, N::EggOpen};
    // Both ends of the range are included.
    for (int i = N::FirstWaterLook; i <= N::LastWaterLook; ++i) order.push_back(N::WaterPrefix + std::to_string(i));
    auto data = SkeletonData::Load(skeletonPath);
    if (!data) return {};
    std::vector<std::string> out;
    // An insertion succeeds only the first time, so a name found in the fixed order is not listed
    // again by the second loop.
    std::set<std::string> taken;
    for (const auto& name : order)
        if (data->FindAnimation(name) && taken.insert(name).second) out.push_back(name);
    for (const auto& [name, animation] : data->animations)
        if (taken.insert(name).second) out.push_back(name);
    return out;
}

void RegisterArtGalleries() {
    // This only records the builder under its name, so it has to happen before one of these scenes
    // is opened.
    SceneManager::Register("ArtKit", BuildArtKit);
    SceneManager::Register("ArtPets", BuildArtPets);
    SceneManager::Register("ArtWorlds", BuildArtWorlds);
    SceneManager::Register("ArtCards", BuildArtCards);
}

}  // namespace gallery
