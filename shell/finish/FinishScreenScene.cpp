// The scene "FinishScreen", loaded on top of the finished activity: a dimmed layer, the confetti,
// the egg panel, the revealed card, the reward panel and the last panel with replay and home.
#include <cstdio>

#include "core/main/Services.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprites.h"
#include "shell/finish/FinishScreen.h"
#include "shell/widgets/ScreenArt.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using widgets::SpriteView;
using widgets::TapButton;
using widgets::TextLabel;

// Above everything the activity draws.
constexpr int kLayer = 10;
constexpr int kCardCount = 86;

GameObject* Node(const std::string& name, Transform* parent, Vec3 pos) {
    auto* go = GameObject::Create(name, parent);
    go->transform().SetPosition(pos);
    return go;
}

SpriteView* Picture(GameObject* go, const std::string& art, int w, int h, int order) {
    auto* v = go->AddComponent<SpriteView>();
    v->sprite = engine::Sprites::Load(art, w, h);
    v->sortingLayer = kLayer;
    v->sortingOrder = order;
    return v;
}

TextLabel* Label(const std::string& name, Transform* parent, Vec3 pos, const std::string& text, float px, int order) {
    auto* go = Node(name, parent, pos);
    auto* l = go->AddComponent<TextLabel>();
    l->heightPx = px;
    l->SetText(text);
    l->sortingLayer = kLayer;
    l->sortingOrder = order;
    return l;
}

TapButton* Button(const std::string& name, Transform* parent, Vec3 pos, const std::string& art, int size,
                  std::function<void()> onClick) {
    auto* go = Node(name, parent, pos);
    Picture(go, art, size, size, 30);
    auto* b = go->AddComponent<TapButton>();
    b->onClick = std::move(onClick);
    return b;
}

void Build(engine::Scene) {
    auto* root = GameObject::Create("FinishScreen");
    auto* fs = root->AddComponent<FinishScreen>();
    Transform* r = &root->transform();
    for (int i = 0; i < kCardCount; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, "art/cards/card_%02d.svg", i);
        fs->cards.push_back(path);
    }
    fs->loseAudio = services::LoadClip("Sounds/jingle_lose");
    fs->crack = services::LoadClip("Sounds/egg_crack");
    fs->moonpuffWin = services::LoadClip("Sounds/voice_cheer_1");
    fs->crowd = services::LoadClip("Sounds/goal_cheer");

    auto* tint = Node("Tint", r, {0, 0, 0});
    auto* dim = tint->AddComponent<engine::ColorRect>();
    dim->rect = {0, 0, 1334, 750};
    dim->color = engine::Color::Hex(0x3b2a4a, 0.55f);
    dim->sortingLayer = kLayer;
    tint->SetActive(false);
    fs->tint = tint;

    auto* confetti = Node("Confetti", r, {0, 4.1f, 0});
    confetti->transform().SetLocalRotation(180);  // falls downwards
    fs->confetis = confetti->AddComponent<widgets::Confetti>();
    fs->confetis->sortingLayer = kLayer;
    fs->confetis->sortingOrder = 50;

    auto* deco = Node("WinDecoration", r, {0, 2.85f, 0});
    Picture(deco, "art/ui/ribbon.svg", 520, 130, 20);
    Label("WinLabel", &deco->transform(), {0, 2.95f, 0}, "WELL DONE!", 52, 21);
    deco->SetActive(false);
    fs->winDecoration = deco;

    // The egg panel: the whole panel is the egg's button.
    auto* eggCard = Node("EggCard", r, {0, -0.35f, 0});
    Picture(eggCard, "art/ui/panel.svg", 600, 420, 10);
    auto* eggButton = eggCard->AddComponent<TapButton>();
    eggButton->onClick = [fs] { fs->RewardPhase(); };
    auto* eggGo = Node("Egg", &eggCard->transform(), {0, -1.9f, 0});
    fs->egg = eggGo->AddComponent<widgets::RigFigure>();
    fs->egg->sortingLayer = kLayer;
    fs->egg->sortingOrder = 12;
    if (fs->egg->Load("art/ui/egg/skeleton.json")) fs->egg->SetAnimation(0, "idle", true);
    fs->eggHint = &Label("EggHint", &eggCard->transform(), {0, 1.25f, 0}, "TAP THE EGG!", 40, 13)->gameObject();
    eggCard->SetActive(false);
    fs->eggCard = eggCard;

    // The revealed card; a tap on it moves on to the reward.
    auto* card = Node("RewardCard", r, {0, -0.35f, 0});
    auto* cardPicture = Node("CardPicture", &card->transform(), {0, -0.35f, 0});
    auto* pic = cardPicture->AddComponent<SpriteView>();
    pic->sortingLayer = kLayer;
    pic->sortingOrder = 15;
    pic->color = engine::Color(1, 1, 1, 1).WithAlpha(0.2f);
    Picture(Node("CardFrame", &card->transform(), {0, -0.35f, 0}), "art/ui/card_frame.svg", 260, 340, 16);
    auto* cardButton = card->AddComponent<TapButton>();
    cardButton->sizePx = {600, 420};
    cardButton->interactable = false;
    cardButton->onClick = [fs] { fs->CoinPhase(); };
    card->SetActive(false);
    fs->rewardCard = card;
    // The screen finds the card's picture as the first drawable under the card: keep it first.

    // The reward panel: child 0 collects, child 1 is the advert offer.
    auto* coins = Node("Coins", r, {0, -0.35f, 0});
    Button("Collect", &coins->transform(), {0, -1.35f, 0}, "art/ui/btn_play.svg", 128, [fs] { fs->GetReward(false); });
    Button("Advert", &coins->transform(), {2.0f, -1.35f, 0}, "art/ui/btn_blank.svg", 110, [fs] { fs->GetReward(true); });
    Picture(Node("CoinsPanel", &coins->transform(), {0, -0.35f, 0}), "art/ui/panel.svg", 600, 420, 10);
    Picture(Node("CoinsStar", &coins->transform(), {-1.1f, 0.05f, 0}), "art/ui/star.svg", 130, 130, 12);
    fs->reward = Label("Reward", &coins->transform(), {0.6f, 0.05f, 0}, "", 110, 12);
    fs->adreward = Label("AdReward", &coins->transform(), {2.0f, -0.9f, 0}, "", 36, 31);
    fs->adreward->gameObject().SetActive(false);
    coins->SetActive(false);
    fs->coins = coins;

    // The last panel: the caption, replay and home.
    auto* last = Node("PlayAgain", r, {0, -0.35f, 0});
    Picture(Node("LastPanel", &last->transform(), {0.9f, -0.35f, 0}), "art/ui/panel.svg", 600, 420, 10);
    fs->lastPhase = Label("LastPhase", &last->transform(), {0.9f, 0.75f, 0}, "", 70, 12);
    Button("Retry", &last->transform(), {0.05f, -0.75f, 0}, "art/ui/btn_play.svg", 150, [fs] { fs->RestartCallback(); });
    Button("Home", &last->transform(), {1.75f, -0.75f, 0}, "art/ui/btn_back.svg", 150, [fs] { fs->ReturnCallback(); });
    last->SetActive(false);
    fs->playAgain = last;

    // One pet per game id, cheering beside the last panel on a win.
    const char* pets[] = {"art/pets/sloth/skeleton.json", "art/pets/cat/skeleton.json", "art/pets/unicorn/skeleton.json"};
    const char* names[] = {"Sloth", "Cat", "Unicorn"};
    for (int i = 0; i < 3; ++i) {
        auto* go = Node(names[i], r, {-3.6f, -3.2f, 0});
        auto* f = go->AddComponent<widgets::RigFigure>();
        f->scale = 0.9f;
        f->sortingLayer = kLayer;
        f->sortingOrder = 40;
        if (f->Load(pets[i])) f->SetAnimation(0, "happy", true);
        fs->moonpuff.push_back(go);
    }
}

}  // namespace

void RegisterFinishScreen() { engine::SceneManager::Register("FinishScreen", Build); }
