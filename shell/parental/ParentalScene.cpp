// The "ParentalControl" scene: a dimmed screen that catches every tap, a panel with the question on
// the left and a keypad of three columns on the right, a close button on the panel's corner.
#include "core/ads/Links.h"
#include "core/localisation/Translate.h"
#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/scenes/OverlayUi.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "shell/parental/ParentalControl.h"

namespace parental {
namespace {

using engine::Vec2;
namespace ui = engine::ui;

constexpr Vec2 kPanel{820, 560};
constexpr float kKey = 92.f;      // a keypad key
constexpr float kKeyStep = 100.f;  // from one key's middle to the next
constexpr Vec2 kKeypad{175, -50};  // the middle of the keypad, from the panel's centre
const engine::Color kInk = engine::Color::Hex(0x3b2a4a);

void PlayClick() {
    if (auto* main = Main::Instance()) services::PlayEffect(main->clickButtonMenu);
}

engine::Text* Label(const std::string& name, engine::Transform* parent, Vec2 size, Vec2 pos, int fontSize) {
    auto* t = ui::CreateText(name, parent, size, pos, "", fontSize);
    t->color = kInk;
    t->bold = true;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

engine::Button* Key(const std::string& name, engine::Transform* parent, Vec2 pos, const char* art,
                    engine::Ref<ParentalControl> gate, std::function<void(ParentalControl&)> press,
                    const std::string& caption = "") {
    auto* b = ui::CreateButton(name, parent, {kKey, kKey}, pos, art);
    if (!caption.empty()) Label(name + "Text", &b->transform(), {kKey, kKey}, {0, 4}, 50)->text = caption;
    b->onClick.Add([gate, press] {
        PlayClick();
        if (auto* g = gate.get()) press(*g);
    });
    return b;
}

void Build(engine::Scene) {
    auto* root = engine::GameObject::Create("ParentalControl");
    root->AddComponent<engine::Canvas>()->UpdateLayout();
    // Over the drop-down and the star counter, under the curtain.
    overlayui::SetLayer(root, 200);
    auto* gate = root->AddComponent<ParentalControl>();
    engine::Ref<ParentalControl> g(gate);

    // The tint takes every tap that misses the panel, so nothing underneath is pressed.
    auto* tint = ui::CreateImage("Tint", &root->transform(), {1334, 750}, {}, "", engine::Color::Hex(0x041e42, 0.6f));
    engine::RectTransform::Of(tint->gameObject())->Stretch();

    // A little smaller and lower than the screen's middle, so that the close button on its corner
    // stays clear of the star counter.
    auto* panel = ui::CreateImage("Panel", &root->transform(), kPanel, {0, -55}, "art/ui/parental/panel.svg");
    auto* p = &panel->transform();
    p->SetLocalScale({0.92f, 0.92f, 1});
    Translate(Label("Title", p, {720, 70}, {0, 215}, 40), "parental.title");
    Translate(Label("Question", p, {360, 50}, {-205, 95}, 30), "parental.question");

    // The question on the left: "x × y =" over the field with what is typed.
    constexpr float qx = -205.f;
    gate->firstNumb = engine::Ref<engine::Text>(Label("FirstNumb", p, {110, 100}, {qx - 110, 10}, 76));
    Label("Times", p, {70, 100}, {qx, 10}, 64)->text = "\xC3\x97";
    gate->secondNumb = engine::Ref<engine::Text>(Label("SecondNumb", p, {110, 100}, {qx + 110, 10}, 76));
    auto* field = ui::CreateImage("AwnserField", p, {300, 110}, {qx, -140}, "art/ui/parental/field.svg");
    field->raycastTarget = false;
    gate->awnser = engine::Ref<engine::Text>(Label("Awnser", &field->transform(), {270, 100}, {0, 2}, 64));

    // 1 2 3 / 4 5 6 / 7 8 9 / clear 0 confirm.
    for (int n = 1; n <= 9; ++n) {
        const int col = (n - 1) % 3, row = (n - 1) / 3;
        Vec2 pos{kKeypad.x + float(col - 1) * kKeyStep, kKeypad.y + (1.5f - float(row)) * kKeyStep};
        Key("Key" + std::to_string(n), p, pos, "art/ui/parental/key.svg", g,
            [n](ParentalControl& c) { c.CallbackNumber(n); }, std::to_string(n));
    }
    const float bottom = kKeypad.y - 1.5f * kKeyStep;
    Key("KeyClear", p, {kKeypad.x - kKeyStep, bottom}, "art/ui/parental/clear.svg", g,
        [](ParentalControl& c) { c.ResetAwnser(); });
    Key("Key0", p, {kKeypad.x, bottom}, "art/ui/parental/key.svg", g, [](ParentalControl& c) { c.CallbackNumber(0); },
        "0");
    Key("KeyConfirm", p, {kKeypad.x + kKeyStep, bottom}, "art/ui/parental/ok.svg", g,
        [](ParentalControl& c) { c.CheckAwnser(); });

    auto* close = ui::CreateButton("Close", p, {96, 96}, {kPanel.x / 2 - 24, kPanel.y / 2 - 24}, "art/ui/btn_close.svg");
    close->onClick.Add([g] {
        PlayClick();
        if (auto* c = g.get()) c->CallbackClose();
    });
}

}  // namespace

void RegisterParentalControl() {
    engine::SceneManager::Register("ParentalControl", Build);
    // Every link that leaves the game waits for this gate.
    links::SetGate(Open);
}

}  // namespace parental
