/*
 * Turns the kit's definition structs into engine objects and components. The named factories
 * mostly create an object and pass it to an Add function or to the engine's UI helpers, then copy
 * the definition's fields onto the result; the Add functions work on an object the caller already
 * has. Bigger pieces are built from smaller ones: BackButton and Tabs go through Button, Picture
 * through Image, Label through Translate. The returned pointers let a builder adjust a part
 * further, and the hint hands come back hidden until their object is activated.
 */
#include "shell/kit/SceneKit.h"

#include <cstdio>

#include "core/art/AnimationNames.h"
#include "core/localisation/AutotranslatedText.h"
#include "core/localisation/Labels.h"
#include "core/main/Main.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/fitting/Backgrounds.h"
#include "shell/hand/Hand.h"

namespace kit {

using engine::GameObject;

engine::SpriteRenderer* AddSprite(GameObject& g, const SpriteDef& def) {
    auto* sr = g.AddComponent<engine::SpriteRenderer>();
    // With no art the sprite stays unset, but order and layer are still applied, so a picture set
    // later sorts correctly.
    if (!def.art.empty()) sr->sprite = engine::Sprites::Load(def.art, def.w, def.h, def.options);
    sr->sortingOrder = def.order;
    sr->sortingLayer = def.layer;
    return sr;
}

engine::SpriteRenderer* AddSprite(GameObject& g, engine::SpritePtr sprite, int order) {
    auto* sr = g.AddComponent<engine::SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->sortingOrder = order;
    return sr;
}

GameObject* Part(const std::string& name, engine::Transform* parent, engine::Vec3 at) {
    auto* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(at);
    return g;
}

engine::SpriteRenderer* Sprite(const std::string& name, engine::Transform* parent, const SpriteDef& def,
                               engine::Vec3 at) {
    return AddSprite(*Part(name, parent, at), def);
}

void Tint(GameObject& g, engine::Color colour) {
    auto* sr = g.GetComponent<engine::SpriteRenderer>();
    // Children are searched only when the object has no renderer of its own; finding none at all
    // is harmless.
    if (!sr) sr = g.GetComponentInChildren<engine::SpriteRenderer>();
    if (sr) sr->color = colour;
}

engine::SpriteMask* AddMask(GameObject& g, const MaskDef& def) {
    auto* mask = g.AddComponent<engine::SpriteMask>();
    mask->sprite = engine::Sprites::Load(def.art, def.w, def.h);
    // With back 3 and front 5, orders 4 and 5 are masked. Without range, back and front are
    // ignored.
    if (def.range) {
        mask->isCustomRangeActive = true;
        mask->backSortingOrder = def.back;
        mask->frontSortingOrder = def.front;
    }
    return mask;
}

// Also the default of ParticleDef::settings, so a definition with its own sheet or sprite keeps
// this 4 x 2 tiling unless it changes the settings. The 8 tiles match the division by 8 in
// FrameOf.
engine::ParticleSettings ParticleDef::SheetSettings() {
    engine::ParticleSettings s;
    s.playOnAwake = false;
    s.simulationSpace = engine::ParticleSpace::World;
    s.textureSheetEnabled = true;
    s.tilesX = 4;
    s.tilesY = 2;
    s.sizeOverLifetimeEnabled = true;
    return s;
}

engine::ParticleSettings ParticleDef::BurstSettings() {
    engine::ParticleSettings s;
    s.looping = false;
    s.playOnAwake = false;
    s.rateOverTime = 0;
    return s;
}

engine::ParticleSystem* AddParticles(GameObject& g, const ParticleDef& def) {
    auto* ps = g.AddComponent<engine::ParticleSystem>();
    // A sprite wins over the sheet, which is loaded at 256 x 128, giving 64 x 64 pixels to each of
    // its 4 x 2 tiles. With neither, the sprite is left unset.
    if (def.sprite) ps->sprite = def.sprite;
    else if (!def.sheet.empty()) ps->sprite = engine::Sprites::Load(def.sheet, 256, 128);
    // Replaces the whole settings block, so nothing set on the system's settings before this line
    // would survive.
    ps->settings() = def.settings;
    ps->sortingOrder = def.order;
    ps->sortingLayer = def.layer;
    return ps;
}

engine::ParticleSystem* Particles(const std::string& name, engine::Transform* parent, const ParticleDef& def,
                                  engine::Vec3 at) {
    return AddParticles(*Part(name, parent, at), def);
}

engine::Collider2D* AddBody(GameObject& g, const BodyDef& def) {
    if (def.rigidbody) {
        auto* rb = g.AddComponent<engine::Rigidbody2D>();
        rb->SetBodyType(def.type);
        if (def.freezeRotation) rb->SetConstraints(engine::kFreezeRotation);
    }
    engine::Collider2D* collider = nullptr;
    if (def.shape == BodyDef::Shape::Box) {
        auto* box = g.AddComponent<engine::BoxCollider2D>();
        // Size and radius are written only when fitPicture is off; writing them regardless would
        // overwrite what the collider took from the picture.
        if (!def.fitPicture) box->SetSize(def.size);
        collider = box;
    } else if (def.shape == BodyDef::Shape::Circle) {
        auto* circle = g.AddComponent<engine::CircleCollider2D>();
        if (!def.fitPicture) circle->SetRadius(def.radius);
        collider = circle;
    }
    if (collider) {
        // A zero offset is not written, so the collider keeps the offset it already has; this
        // definition cannot be used to reset one to zero.
        if (def.offset.x != 0 || def.offset.y != 0) collider->SetOffset(def.offset);
        collider->SetTrigger(def.trigger);
    }
    return collider;
}

void Translate(engine::Text& text, const std::string& key) {
    text.gameObject().AddComponent<AutotranslatedText>(Labels::Translations(key));
}

engine::Text* Label(const std::string& name, engine::Transform* parent, const LabelDef& def) {
    // Created with an empty string, because the component that Translate adds supplies the words.
    auto* text = engine::ui::CreateText(name, parent, def.size, def.position, "", def.fontSize, def.alignment);
    Translate(*text, def.key);
    return text;
}

engine::Image* Image(const std::string& name, engine::Transform* parent, const ImageDef& def) {
    auto* image = engine::ui::CreateImage(name, parent, def.size, def.position, def.art, def.color);
    image->raycastTarget = def.raycast;
    return image;
}

engine::Text* PanelText(const std::string& name, engine::Transform* parent, const PanelTextDef& def) {
    auto* t = engine::ui::CreateText(name, parent, def.size, def.position, "", def.fontSize, engine::TextAnchor::MiddleCenter);
    t->color = def.color;
    t->bold = true;
    t->wrap = def.wrap;
    t->bestFit = true;
    t->maxSize = def.fontSize;
    // Integer division: a font size of 33 may shrink to 16.
    t->minSize = def.fontSize / 2;
    t->raycastTarget = false;
    return t;
}

engine::Text* PanelText(const std::string& name, engine::Transform* parent, engine::Vec2 size, engine::Vec2 position,
                        int fontSize, engine::Color color) {
    return PanelText(name, parent, {.size = size, .position = position, .fontSize = fontSize, .color = color, .wrap = false});
}

engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::Vec2 size, engine::Vec2 position,
                       const std::string& art) {
    return Image(name, parent, {.art = art, .size = size, .position = position});
}

void Click() {
    if (auto* m = Main::Instance()) m->OnClickSound();
}

engine::Button* Button(const std::string& name, engine::Transform* parent, const ButtonDef& def) {
    auto* button = engine::ui::CreateButton(name, parent, def.size, def.position, def.art, def.color);
    // With neither a callback nor a click sound no listener is added. The lambda copies both
    // values, because the definition is often a temporary that is gone by the time of a press.
    if (def.onPress || def.click)
        button->onClick.Add([press = def.onPress, click = def.click] {
            if (click) Click();
            if (press) press();
        });
    return button;
}

engine::Button* BackButton(const std::string& name, engine::Transform* canvas, const BackDef& def) {
    auto* back = Button(name, canvas, {.art = def.art, .size = def.size, .onPress = def.onPress, .click = def.click});
    auto* corner = engine::RectTransform::Of(back->gameObject());
    // Both anchors sit on the parent's top left corner, so the inset is measured from there: the
    // default {60, -54} is 60 to the right and 54 down. The position Button gave is replaced.
    corner->SetAnchors({0, 1}, {0, 1});
    corner->SetAnchoredPosition(def.inset);
    return back;
}

std::vector<engine::Button*> Tabs(engine::Transform* parent, const TabsDef& def) {
    std::vector<engine::Button*> tabs;
    for (size_t i = 0; i < def.names.size(); ++i) {
        std::function<void()> press;
        // Copies onTab and the index, as both the definition and the loop variable are gone when a
        // tab is pressed. Without onTab, press stays empty and Button adds no callback for it.
        if (def.onTab) press = [onTab = def.onTab, i] { onTab(int(i)); };
        // Tabs go down from top: with top 200 and step 112 they sit at 200, 88 and -24. A tab
        // beyond the end of icons gets empty art instead of reading past the list.
        tabs.push_back(Button(def.names[i], parent,
                              {.art = i < def.icons.size() ? def.icons[i] : std::string(),
                               .size = def.size,
                               .position = {0, def.top - def.step * float(i)},
                               .onPress = press,
                               .click = def.click}));
    }
    return tabs;
}

engine::RectTransform* ScrollList(const std::string& name, engine::Transform* parent, const ScrollListDef& def) {
    auto* view = engine::ui::CreateRect(name, parent, def.view, def.position);
    // All but invisible: it takes the drags that scroll the list between its cells.
    view->gameObject().AddComponent<engine::Image>()->color = engine::Color(1, 1, 1, 0.01f);
    view->gameObject().AddComponent<engine::Mask>()->showMaskGraphic = false;
    // The content takes its size from the definition, not from the number of cells, so the caller
    // picks a height that holds them: ten cells of 100 with spacing 10 take 1090 plus the padding.
    auto* content = engine::ui::CreateRect("Items", &view->transform(), def.content, {0, 0}, {0.5f, 1.f});
    auto* grid = content->gameObject().AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = def.cell;
    grid->spacing = def.spacing;
    grid->paddingTop = def.paddingTop;
    grid->paddingBottom = def.paddingBottom;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = {0.5f, 1.f};
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->vertical = true;
    return content;
}

engine::SkeletonAnimation* Host(const HostDef& def, engine::Transform* parent) {
    auto* host = GameObject::Create(def.name, parent);
    // The position is in world space even under a parent, unlike Part, which places locally; the
    // scale is local and so combines with the parent's.
    host->transform().SetPosition(def.position);
    host->transform().SetLocalScale({def.scale, def.scale, 1});
    auto* figure = host->AddComponent<engine::SkeletonAnimation>(def.skeleton, def.animation);
    figure->sortingOrder = def.order;
    return figure;
}

void PlayOnce(engine::SkeletonAnimation* figure, const std::string& animation) {
    if (!figure) return;
    figure->state().SetAnimation(0, animation, false);
    // Queued on the same track behind the one-shot, looping, so the figure does not stop on the
    // last frame.
    figure->state().AddAnimation(0, AnimationNames::Idle, true, 0);
}

engine::SpriteRenderer* Backdrop(const std::string& art, int layer) {
    auto* background = GameObject::Create("Background")->AddComponent<engine::SpriteRenderer>();
    background->sprite = engine::Sprites::Load(art, 1334, 750);
    background->sortingLayer = layer;
    // Only pictures in the same sorting layer are compared by this order; there, anything above
    // -100 draws over the backdrop.
    background->sortingOrder = -100;
    background->gameObject().AddComponent<::Background>();  // covers the screen, whatever its shape
    return background;
}

Hand* HintHand(int order, engine::Transform* parent) {
    auto* g = GameObject::Create("Hand", parent);
    // The pivot puts the object's origin on the fingertip, 56.7 of 135 pixels across and 176.4 of
    // 180 along the height, so moving the object to a point makes the finger touch it.
    AddSprite(*g, {.art = "art/ui/hand.svg", .w = 135, .h = 180, .order = order, .options = {.pivot = {0.42f, 0.98f}}});
    auto* hand = g->AddComponent<Hand>();
    g->SetActive(false);
    return hand;
}

Hand* CanvasHintHand(engine::Transform* parent, int order) {
    engine::Canvas* top = engine::ui::CreateCanvas("HandCanvas", order, parent);
    auto* hand = Hand::CreateOnCanvas(&top->transform());
    // Only the hand's object is hidden, not its canvas, so activating the hand's object is enough
    // to show it.
    hand->gameObject().SetActive(false);
    return hand;
}

std::vector<engine::SpritePtr> Numbered(const std::string& stem, int count, int w, int h, int width,
                                        const std::string& suffix) {
    std::vector<engine::SpritePtr> out;
    for (int i = 0; i < count; ++i) {
        std::string n = std::to_string(i);
        // Pads with zeros up to width: at width 2, 7 becomes "07" while 12 and 123 stay whole. The
        // check also keeps the unsigned subtraction from wrapping.
        if (int(n.size()) < width) n.insert(0, size_t(width) - n.size(), '0');
        out.push_back(engine::Sprites::Load(stem + n + suffix, w, h));
    }
    return out;
}

std::vector<std::string> CardArt() {
    std::vector<std::string> cards;
    for (int i = 0; i < kCardCount; ++i) {
        char path[64];
        // Two digits, from card_00 to card_85, so a card's index in the list is also the number in
        // its file name. The longest path is 21 characters, well within the buffer.
        std::snprintf(path, sizeof path, "art/cards/card_%02d.svg", i);
        cards.emplace_back(path);
    }
    return cards;
}

}  // namespace kit

