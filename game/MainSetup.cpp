#include "game/MainSetup.h"

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/sound/ManagerSoundSource.h"
#include "core/stars/StarPop.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenParticleSystem.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"
#include "rewards/jackpot/CollectJackpot.h"
#include "rewards/jackpot/LabelShadow.h"
#include "rewards/jackpot/Wallet.h"

// Voice reactions play as effects, so they use the wordless voices rather than a language's lines.
const std::vector<MainSetup::ClipEntry>& MainSetup::Clips() {
    static const std::vector<ClipEntry> clips{
        {"scorePointsSound", {"Sounds/score_points"}},
        {"goodAnswer", {"Sounds/good_answer"}},
        {"decorateSounds", {"Sounds/decorate_1", "Sounds/decorate_2", "Sounds/decorate_3"}},
        {"gameWin", {"Sounds/jingle_win"}},
        {"gameLost", {"Sounds/jingle_lose"}},
        {"wrongAnswer", {"Sounds/wrong_buzz"}},
        {"greetings", {"Sounds/voice_hello_1"}},
        {"interrogation", {"Sounds/voice_hmm_1"}},
        {"laughs", {"Sounds/voice_laugh_1", "Sounds/voice_laugh_2"}},
        {"welldone", {"Sounds/voice_yeah_1", "Sounds/voice_waw_1"}},
        {"waw", {"Sounds/voice_waw_1"}},
        {"yeah", {"Sounds/voice_yeah_1", "Sounds/voice_yeah_2"}},
        {"oh", {"Sounds/voice_oh_1", "Sounds/voice_oh_2"}},
        {"fear", {"Sounds/voice_fear_1"}},
        {"letsGo", {"Sounds/voice_yeah_2"}},
        {"clickButtonMenu", {"Sounds/click"}},
        {"starsUse", {"Sounds/stars_use"}},
        {"starsGrowing", {"Sounds/stars_growing"}},
    };
    return clips;
}

namespace {
engine::AudioClipPtr* SingleField(Main& m, const std::string& f) {
    if (f == "scorePointsSound") return &m.scorePointsSound;
    if (f == "goodAnswer") return &m.goodAnswer;
    if (f == "clickButtonMenu") return &m.clickButtonMenu;
    if (f == "starsUse") return &m.starsUse;
    if (f == "starsGrowing") return &m.starsGrowing;
    return nullptr;
}

Main::ClipList* PoolField(Main& m, const std::string& f) {
    if (f == "decorateSounds") return &m.decorateSounds;
    if (f == "gameWin") return &m.gameWin;
    if (f == "gameLost") return &m.gameLost;
    if (f == "wrongAnswer") return &m.wrongAnswer;
    if (f == "greetings") return &m.greetings;
    if (f == "interrogation") return &m.interrogation;
    if (f == "laughs") return &m.laughs;
    if (f == "welldone") return &m.welldone;
    if (f == "waw") return &m.waw;
    if (f == "yeah") return &m.yeah;
    if (f == "oh") return &m.oh;
    if (f == "fear") return &m.fear;
    if (f == "letsGo") return &m.letsGo;
    return nullptr;
}
}  // namespace

void MainSetup::AssignClips(Main& main) {
    for (const auto& entry : Clips()) {
        if (auto* single = SingleField(main, entry.field)) {
            *single = services::LoadClip(entry.resources.front());
        } else if (auto* pool = PoolField(main, entry.field)) {
            pool->clear();
            // A pool keeps only the clips that exist, so a random pick never lands on a gap.
            for (const auto& name : entry.resources)
                if (auto clip = services::LoadClip(name)) pool->push_back(std::move(clip));
        }
    }
}

Main* MainSetup::Create(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("Main", parent);
    auto* main = go->AddComponent<Main>();
    main->SoundSource = ManagerSoundSource::Template();
    AssignClips(*main);
    CreateStarCounter(*main);
    return main;
}

namespace {
using namespace engine;

// A pulse of the object's scale: 1, peak at `at`, back to 1 at `length`.
AnimationClipPtr Pulse(const std::string& name, float peak, float at, float length) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    AnimationCurve c{{0, 1}, {at, peak}, {length, 1}};
    c.SetLinearTangents();
    clip->SetCurve("", AnimatedProperty::ScaleX, c);
    clip->SetCurve("", AnimatedProperty::ScaleY, c);
    return clip;
}

// Star bursts: stars and sparkles from the particle sheet, thrown out fast, slowed by drag, fading.
Prefab BurstTemplate(const std::string& name, float sizeMin, float sizeMax, float speedMax, float life) {
    return Prefab{[=](Transform* parent) {
        GameObject* g = GameObject::Create(name, parent);
        // Drawn among the canvases, so that a burst is not hidden behind the screen it rewards.
        auto* ps = g->AddComponent<ScreenParticleSystem>();
        ps->sprite = Sprites::Load("art/ui/particles.svg", 256, 128);
        ps->sortingOrder = Wallet::kBurstSortingOrder;
        ParticleSettings& s = ps->settings();
        s.playOnAwake = false;
        s.looping = false;
        s.rateOverTime = 0;
        s.shape = ParticleShape::Circle;
        s.radius = 0.15f;
        s.startSpeed = MinMax(speedMax * 0.3f, speedMax);
        s.startLifetime = MinMax(life * 0.6f, life);
        s.startSize = MinMax(sizeMin, sizeMax);
        s.startRotation = MinMax(0.f, 360.f);
        s.angularVelocity = MinMax(-240.f, 240.f);
        s.drag = 2.2f;
        s.gravityModifier = 0.12f;
        s.startColor = MinMaxColor(Color::Hex(0xfff3a8), Color::Hex(0xf4da40));
        s.colorOverLifetimeEnabled = true;
        s.colorOverLifetime = Gradient::TwoColors(Color::White(), Color(1, 1, 1, 0));
        s.sizeOverLifetimeEnabled = true;
        s.sizeStart = 1.f;
        s.sizeEnd = 0.35f;
        // Frames 4 and 5 of the 4 x 2 sheet: the sparkle and the star.
        s.textureSheetEnabled = true;
        s.tilesX = 4;
        s.tilesY = 2;
        s.startFrame = MinMax(4.f / 8.f, 5.99f / 8.f);
        return g;
    }};
}

Image* UiImage(const std::string& name, Transform* parent, Vec2 size, const std::string& art) {
    Image* img = ui::CreateImage(name, parent, size, {}, art);
    img->raycastTarget = false;  // the counter and its stars never catch a tap meant for the game
    return img;
}
}  // namespace

namespace {

// The row of stars of the star-amount animation, idle until shown.
void InteractStars(Transform* ct, Main& main) {
    RectTransform* row = ui::CreateRect("InteractStars", ct, {10, 10});
    for (int i = 0; i < MainSetup::kRowStars; ++i) {
        Image* star = UiImage("Star" + std::to_string(i), &row->transform(), {72, 72}, "art/ui/star_plain.svg");
        // Two staggered lines of six, centred on the point shown.
        int col = i % 6, line = i / 6;
        star->transform().SetLocalPosition({(float(col) - 2.5f) * 64 + (line ? 32.f : 0.f), line ? -52.f : 0.f, 0});
        star->gameObject().AddComponent<StarPop>()->delay = 0.04f * float(i);
        star->gameObject().SetActive(false);
    }
    main.interactStars = &row->transform();
}

// The counter panel, top right. Its pivot sits on the panel's star so that the stars land on it and
// the panel pulses about it.
void CounterPanel(Transform* ct, Main& main) {
    RectTransform* panel = ui::CreateRect("StarsCloud", ct, {320, 120}, {}, {1, 1});
    panel->SetPivot({54.f / 320.f, 0.5f});
    panel->SetAnchoredPosition({-(20.f + 320.f - 54.f), -(16.f + 60.f)});  // 20 px from the right, 16 from the top
    auto* panelImage = panel->gameObject().AddComponent<Image>();
    panelImage->LoadSprite("art/ui/star_counter.svg");
    panelImage->raycastTarget = false;
    auto* cloud = panel->gameObject().AddComponent<Animator>();
    cloud->AddState("ScaleStars", Pulse("ScaleStars", 1.12f, 0.06f, 0.16f));
    cloud->AddState("ScaleInStars", Pulse("ScaleInStars", 0.9f, 0.06f, 0.16f));
    main.starsCloud = &panel->gameObject();

    // The balance sits in the pale field (x 110 to 290 of the panel).
    Text* count = ui::CreateText("StarsText", &panel->transform(), {170, 90}, {40, 0}, "0", 54);
    count->color = Color::Hex(0x3b2a4a);
    count->bold = true;
    count->wrap = false;
    count->raycastTarget = false;
    count->gameObject().AddComponent<Animator>()->AddState("StarsTextGet", Pulse("StarsTextGet", 1.3f, 0.08f, 0.25f));
    main.starsText = &count->gameObject();
}

// The bonus pictures first, so that the "+1" rising with them is drawn over them.
void BonusPictures(Transform* jt, CollectJackpot& jackpot) {
    Image* item = UiImage("BonusItem", jt, {160, 160}, "");
    item->preserveAspect = true;
    item->SetEnabled(false);
    jackpot.bonusItem = item;
    Image* card = UiImage("BonusCard", jt, {200, 260}, "");
    card->preserveAspect = true;
    card->SetEnabled(false);
    jackpot.bonusCard = card;
}

// The "+N" is white, as the label is left after each showing; a dark copy beneath keeps it readable.
void BonusText(Transform* jt, CollectJackpot& jackpot) {
    Text* plusShadow = ui::CreateText("BonusTextShadow", jt, {320, 110}, {}, "", 84);
    plusShadow->raycastTarget = false;
    plusShadow->wrap = false;
    plusShadow->SetEnabled(false);
    Text* plus = ui::CreateText("BonusText", jt, {320, 110}, {}, "+0", 84);
    plus->color = Color::White();
    plus->bold = true;
    plus->wrap = false;
    plus->raycastTarget = false;
    plus->SetEnabled(false);
    jackpot.text = plus;
    plusShadow->gameObject().AddComponent<LabelShadow>()->label = plus;
}

// The flying stars, their "+N" and the bonus pictures, drawn over the panel.
void Jackpot(Transform* ct, Main& main) {
    RectTransform* jt = ui::CreateRect("Jackpot", ct, {10, 10});
    auto* jackpot = jt->gameObject().AddComponent<CollectJackpot>();
    for (int i = 0; i < MainSetup::kFlyingStars; ++i) {
        Image* star = UiImage("FlyingStar" + std::to_string(i), &jt->transform(), {112, 112}, "art/ui/star_plain.svg");
        star->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        star->gameObject().SetActive(false);
        jackpot->star.push_back(&star->transform());
    }
    BonusPictures(&jt->transform(), *jackpot);
    BonusText(&jt->transform(), *jackpot);
    // V eases out (a quick start that settles), A eases in (the star speeds into the counter).
    jackpot->pieceVerticalCurve = AnimationCurve{{0, 0, 0, 2.2f}, {1, 1, 0, 0}};
    jackpot->accelerar = AnimationCurve{{0, 0, 0, 0.4f}, {1, 1, 1.8f, 0}};
    jackpot->magicNumber = 60;
    jackpot->appearStar = AudioClip::Load("Sounds/star_appear");
    jackpot->lateStar = AudioClip::Load("Sounds/star_land");
    jackpot->jackpotStars = AudioClip::Load("Sounds/stars_jackpot");
    main.jackpot = jackpot;
}

}  // namespace

void MainSetup::CreateStarCounter(Main& main) {
    Transform* root = &main.transform();
    Canvas* canvas = ui::CreateCanvas("StarsCanvas", 80, root);
    Transform* ct = &canvas->transform();
    InteractStars(ct, main);
    CounterPanel(ct, main);
    Jackpot(ct, main);

    // The bursts live in the world, under the root so that they outlive every scene.
    GameObject* w = GameObject::Create("Wallet", root);
    auto* wallet = w->AddComponent<Wallet>();
    wallet->particlesTemplate = BurstTemplate("StarsPS", 0.14f, 0.34f, 4.5f, 0.9f);
    wallet->particlesTemplateBig = BurstTemplate("StarsPSBig", 0.22f, 0.55f, 7.5f, 1.3f);
    wallet->soundStars = AudioClip::Load("Sounds/stars_burst");
}
