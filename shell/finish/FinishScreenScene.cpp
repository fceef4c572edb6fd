// The scene "FinishScreen", loaded on top of the finished activity: a dimmed layer, the confetti,
// the egg panel, the revealed card, the reward panel and the last panel with replay and home.

#include "core/localisation/Translate.h"
#include "core/main/Services.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/render/ScreenParticleSystem.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "shell/finish/FinishScreen.h"
#include "shell/hand/Hand.h"
#include "shell/hub/MenuControler.h"
#include "shell/kit/SceneKit.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
namespace ui = engine::ui;

// Over the activity's canvases, under the star counter so that the reward is seen landing on it.
constexpr int kCanvasOrder = 70;
// The confetti falls in front of the panels (and still under the star counter).
constexpr int kConfettiOrder = 75;

engine::Button* Button(const std::string& name, Transform* parent, Vec2 pos, const std::string& art, float size,
                       std::function<void()> onClick) {
    return kit::Button(name, parent, {.art = art, .size = {size, size}, .position = pos, .onPress = std::move(onClick), .click = false});
}

void Wire(FinishScreen& fs) {
    fs.cards = kit::CardArt();
    fs.loseAudio = services::LoadClip("Sounds/jingle_lose");
    fs.crack = services::LoadClip("Sounds/egg_crack");
    fs.moonpuffWin = services::LoadClip("Sounds/voice_cheer_1");
    fs.crowd = services::LoadClip("Sounds/goal_cheer");
}

// The dimmed layer also keeps taps off the finished game below.
void Tint(FinishScreen& fs, Transform* c) {
    auto* tint = ui::CreateImage("Tint", c, {1334, 750}, {}, "", engine::Color::Hex(0x3b2a4a, 0.55f));
    tint->rectTransform()->Stretch();
    tint->gameObject().SetActive(false);
    fs.tint = &tint->gameObject();
}

// Confetti in world units over the screen, falling from above the top edge.
void Confetti(FinishScreen& fs, Transform* r) {
    auto* confetti = kit::Part("Confetti", r);
    confetti->transform().SetPosition({0, 4.1f, 0});
    confetti->transform().SetLocalRotation(180);  // falls downwards
    auto* ps = confetti->AddComponent<engine::ScreenParticleSystem>();
    ps->sortingOrder = kConfettiOrder;
    ps->sprite = engine::Sprites::Load("art/ui/particles.svg", 256, 128);
    auto& s = ps->settings();
    s.looping = false;
    s.playOnAwake = false;
    s.duration = 2.5f;
    s.rateOverTime = 90.f;
    s.bursts = {{0.f, 40}};
    s.startLifetime = {3.f, 4.5f};
    s.startSpeed = {0.2f, 3.5f};
    s.startSize = {0.22f, 0.4f};
    s.startRotation = {0.f, 360.f};
    s.angularVelocity = {-220.f, 220.f};
    s.startColor = {engine::Color::White()};  // the sheet is already coloured
    s.gravityModifier = 0.05f;
    s.shape = engine::ParticleShape::Box;
    s.boxSize = {13.f, 0.2f};
    s.textureSheetEnabled = true;
    s.tilesX = 4;
    s.tilesY = 2;
    s.startFrame = {0.f, 0.5f};  // the sheet's top row
    s.maxParticles = 400;
    fs.confetis = ps;
}

// The ribbon over the panels.
void Ribbon(FinishScreen& fs, Transform* c) {
    auto* deco = kit::Picture("WinDecoration", c, {520, 130}, {0, 285}, "art/ui/ribbon.svg");
    Translate(kit::PanelText("WinLabel", &deco->transform(), {400, 70}, {0, 10}, 48, engine::Color::White()), "finish.well_done");
    deco->gameObject().SetActive(false);
    fs.winDecoration = &deco->gameObject();
}

// The egg panel: the whole panel is the egg's button.
void EggPanel(FinishScreen* fs, Transform* c) {
    auto* eggCard = kit::Button("EggCard", c, {.art = "art/ui/panel.svg", .size = {600, 420}, .position = {0, -35},
                                               .onPress = [fs] { fs->RewardPhase(); }, .click = false});
    // The panel stays whole while the egg opens and the card rises over it.
    eggCard->disabledColor = engine::Color::White();
    // Feet 155 below the panel's middle, the rig's own size.
    auto* eggRect = ui::CreateRect("Egg", &eggCard->transform(), {220, 262}, {0, -155}, {0.5f, 0.5f});
    eggRect->SetPivot({0.5f, 0.f});
    eggRect->SetAnchoredPosition({0, -155});
    fs->egg = eggRect->gameObject().AddComponent<engine::SkeletonGraphic>("art/ui/egg/skeleton.json", "idle");
    fs->egg->raycastTarget = false;
    auto* hint = kit::PanelText("EggHint", &eggCard->transform(), {520, 60}, {0, 160}, 40, kit::kInk);
    Translate(hint, "finish.tap_egg");
    fs->eggHint = &hint->gameObject();
    eggCard->gameObject().SetActive(false);
    fs->eggCard = &eggCard->gameObject();
}

// The revealed card; a tap anywhere on the panel moves on to the reward. The picture is the first
// Image under the card: the screen finds it so.
void RevealedCard(FinishScreen* fs, Transform* c) {
    auto* card = ui::CreateRect("RewardCard", c, {600, 420}, {0, -35});
    card->gameObject().AddComponent<TapArea>();
    auto* pic = kit::Picture("CardPicture", &card->transform(), {200, 260}, {}, "");
    pic->color = engine::Color::White().WithAlpha(0.2f);
    kit::Picture("CardFrame", &card->transform(), {260, 340}, {}, "art/ui/card_frame.svg");
    // The hand taps low on the card, clear of its picture.
    fs->cardHandSpot = &ui::CreateRect("CardHandSpot", &card->transform(), {10, 10}, {70, -110})->gameObject();
    auto* cardButton = card->gameObject().AddComponent<engine::Button>();
    cardButton->interactable = false;
    cardButton->onClick.Add([fs] { fs->CoinPhase(); });
    card->gameObject().SetActive(false);
    fs->rewardCard = &card->gameObject();
}

// The reward panel: child 0 collects, child 1 is the advert offer.
void RewardPanel(FinishScreen* fs, Transform* c) {
    auto* coins = kit::Picture("Coins", c, {600, 420}, {0, -35}, "art/ui/panel.svg");
    Transform* ct = &coins->transform();
    auto* collect = Button("Collect", ct, {0, -100}, "art/ui/btn_collect.svg", 128, [fs] { fs->GetReward(false); });
    fs->collectHandSpot = &ui::CreateRect("CollectHandSpot", &collect->transform(), {10, 10}, {20, -20})->gameObject();
    Button("Advert", ct, {200, -100}, "art/ui/btn_blank.svg", 110, [fs] { fs->GetReward(true); });
    kit::Picture("CoinsStar", ct, {130, 130}, {-110, 40}, "art/ui/star.svg");
    fs->reward = kit::PanelText("Reward", ct, {260, 130}, {60, 40}, 110, kit::kInk);
    fs->adreward = kit::PanelText("AdReward", ct, {120, 44}, {200, -55}, 36, kit::kInk);
    fs->adreward->gameObject().SetActive(false);
    coins->gameObject().SetActive(false);
    fs->coins = &coins->gameObject();
}

// The last panel: the caption, replay and home; room on the left for the pet.
void LastPanel(FinishScreen* fs, Transform* c) {
    auto* last = ui::CreateRect("PlayAgain", c, {600, 420}, {90, -70});
    Transform* lt = &last->transform();
    kit::Picture("LastPanel", lt, {600, 420}, {}, "art/ui/panel.svg");
    // Inside the panel's dashed edge, so that a long caption shrinks before it touches it.
    fs->lastPhase = kit::PanelText("LastPhase", lt, {500, 90}, {0, 110}, 64, kit::kInk);
    Button("Retry", lt, {-85, -40}, "art/ui/btn_play.svg", 150, [fs] { fs->RestartCallback(); });
    Button("Home", lt, {85, -40}, "art/ui/btn_back.svg", 150, [fs] { fs->ReturnCallback(); });
    last->gameObject().SetActive(false);
    fs->playAgain = &last->gameObject();
}

// One pet per game id, cheering beside the last panel on a win; a photographed pet shows its
// picture instead of the rig.
struct Pet {
    const char* name;
    const char* rig;
    const char* picture;
    Vec2 size;
};
const Pet kPets[] = {{"Sloth", "art/pets/sloth/skeleton.json", "Sloth.png", {420, 520}},
                     {"Cat", "art/pets/cat/skeleton.json", "Cat.png", {400, 540}},
                     {"Unicorn", "art/pets/unicorn/skeleton.json", "Unicorn.png", {420, 560}}};

void Pets(FinishScreen& fs, Transform* c) {
    for (const Pet& pet : kPets) {
        // Feet 55 above the bottom edge, 360 left of the middle, at nine tenths of the rig's size.
        auto* rt = ui::CreateRect(pet.name, c, pet.size * 0.9f, {-360, 55}, {0.5f, 0.f});
        auto* g = rt->gameObject().AddComponent<engine::SkeletonGraphic>(pet.rig, "happy");
        g->raycastTarget = false;
        g->overrideTexture = MenuControler::GetMoonpuffTex(pet.picture);
        fs.moonpuff.push_back(&rt->gameObject());
    }
}

void Build(engine::Scene) {
    auto* root = GameObject::Create("FinishScreen");
    auto* fs = root->AddComponent<FinishScreen>();
    Transform* r = &root->transform();
    Wire(*fs);
    engine::Canvas* canvas = ui::CreateCanvas("FinishCanvas", kCanvasOrder, r);
    Transform* c = &canvas->transform();
    Tint(*fs, c);
    Confetti(*fs, r);
    Ribbon(*fs, c);
    EggPanel(fs, c);
    RevealedCard(fs, c);
    RewardPanel(fs, c);
    LastPanel(fs, c);
    Pets(*fs, c);
    // Last on the canvas: the hand is drawn over every panel and never takes their taps.
    fs->hand = Hand::CreateOnCanvas(c);
    fs->hand->gameObject().SetActive(false);
}

}  // namespace

void RegisterFinishScreen() { engine::SceneManager::Register("FinishScreen", Build); }
