/*
 * Drives the drop-down menu: which of its parts show, how its panel slides and what its buttons
 * announce. SetMode switches between the options button with its panel, the back button and
 * nothing. A tap on the options button starts Slide, which moves the panel and fades the sound and
 * language buttons; moving keeps a second slide from starting, and opened tells the next one which
 * way to go. Language and back taps only raise events, so their effect is left to the listeners.
 */
#include "shell/dropdown/Desplegable.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "core/main/Main.h"
#include "core/main/Services.h"
#include "core/profile/ManagerUser.h"
#include "core/scenes/OverlayUi.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

using engine::Color;

std::string ToString(DesplegableMode mode) {
    switch (mode) {
        case DesplegableMode::OPTIONS: return "OPTIONS";
        case DesplegableMode::BACK: return "BACK";
        case DesplegableMode::INVISIBLE: return "INVISIBLE";
    }
    // A value outside the enum is written as its number, so SetMode can still log it.
    return std::to_string(static_cast<int>(mode));
}

void Desplegable::OnAwakeCallback() {
    engine::Log::Info("Desplegable: OnAwakeCallback");
    // A language change writes the new code onto the button.
    Subscribe(ManagerUser::OnChangeLenguage,
              [this] { overlayui::SetText(languageText.get(), ManagerUser::UserInfo.Language); });
}

void Desplegable::OnDestroy() {
    Singleton<Desplegable>::OnDestroy();
}

// backgroundRectTransformOpened only marks where the open panel stands: its x is read and its
// image hidden. The buttons start clear because the menu starts closed.
void Desplegable::Start() {
    xPos = overlayui::AnchoredPosition(backgroundRectTransformOpened.get()).x;
    overlayui::SetImageEnabled(backgroundRectTransformOpened.get(), false);
    PaintButtons(Color::Clear());
    // The buttons slide with the panel and hide with it.
    if (auto* panel = backgroundRectTransform.get()) {
        for (auto* button : {languageButtonImage.get(), soundButtonimage.get()})
            if (button) button->transform().SetParent(&panel->transform(), true);
    }
    // A zero time would divide by zero; the smallest positive one finishes the slide on the next frame.
    if (desplegableTime == 0) desplegableTime = std::numeric_limits<float>::denorm_min();
    UpdateLanguageText();
}

// An unknown mode returns before the three flags are read, since they have no value then, and
// leaves what is shown unchanged.
void Desplegable::SetMode(DesplegableMode mode) {
    engine::Log::Info("Desplegable SetMode: " + ToString(mode));
    bool panel, back, options;
    switch (mode) {
        case DesplegableMode::OPTIONS: panel = true, back = false, options = true; break;
        case DesplegableMode::BACK: panel = false, back = true, options = false; break;
        case DesplegableMode::INVISIBLE: panel = false, back = false, options = false; break;
        default: return;
    }
    if (auto* g = backgroundRectTransform.get()) g->SetActive(panel);
    if (auto* g = backButton.get()) g->SetActive(back);
    if (auto* g = optionsButton.get()) g->SetActive(options);
}

void Desplegable::CallbackOptions() {
    if (moving) {
        engine::Log::Warning("Already moving. Ignoring click");
        return;
    }
    // Set before the routine starts, so a click during the slide is ignored; Slide clears it at
    // its end.
    moving = true;
    StartRoutine(Slide());
    PlayClick();
}

engine::Routine Desplegable::Slide() {
    xPos = overlayui::AnchoredPosition(backgroundRectTransformOpened.get()).x;
    const Color c1 = opened ? Color::White() : Color::Clear();
    const Color c2 = opened ? Color::Clear() : Color::White();
    const engine::Vec2 start = overlayui::AnchoredPosition(backgroundRectTransform.get());
    const engine::Vec2 target{opened ? 0.f : xPos, start.y};
    // Closing fades the buttons out in half the slide, so they are gone before the panel tucks in.
    const float k = opened ? 2.f : 1.f;
    float t = 0;
    while (t < desplegableTime) {
        overlayui::SetAnchoredPosition(backgroundRectTransform.get(),
                                       start + (target - start) * engine::math::Clamp01(t / desplegableTime));
        PaintButtons(Color::Lerp(c1, c2, engine::math::Clamp01(t * k / desplegableTime)));
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The loop stops once t reaches the full time, so its last step was drawn short of the end;
    // the exact position and colour are set here.
    overlayui::SetAnchoredPosition(backgroundRectTransform.get(), target);
    PaintButtons(c2);
    moving = false;
    opened = !opened;
}

void Desplegable::PaintButtons(Color color) {
    overlayui::SetColor(languageText.get(), color);
    overlayui::SetColor(soundButtonimage.get(), color);
    overlayui::SetColor(languageButtonImage.get(), color);
}

void Desplegable::PlayClick() {
    if (auto* main = Main::Instance()) services::PlayEffect(main->clickButtonMenu);
}

void Desplegable::CallbackSound() {
    // The icon follows the value SoundMute returns; no mute state is kept in this class.
    bool muted = services::SoundMute();
    overlayui::SetSprite(soundButtonimage.get(), muted ? musicOffSprite : musicOnSprite);
    PlayClick();
}

// The label does not change here: it is rewritten by the OnChangeLenguage subscription made in
// OnAwakeCallback.
void Desplegable::CallbackLanguage() {
    PlayClick();
    ClickLanguage.Raise(this);
}

void Desplegable::CallbackBack() {
    PlayClick();
    ClickBack.Raise(this);
}

// Works on a copy, so the profile's code keeps its own case. The unsigned char matters because
// toupper is undefined for negative values.
void Desplegable::UpdateLanguageText() {
    std::string code = ManagerUser::UserInfo.Language;
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    overlayui::SetText(languageText.get(), code);
}

// A level offers only the way back, so the options button and the panel disappear when it starts.
void Desplegable::OnStartLevel(Level*) { SetMode(DesplegableMode::BACK); }

// Ending a level leaves the mode as it is.
void Desplegable::OnEndLevel(Level*) {}
