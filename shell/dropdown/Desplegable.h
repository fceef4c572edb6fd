#pragma once
// The options drop-down in a corner of every screen: an options button that slides out a panel with
// the language and music buttons, or a back button that leaves the activity, or nothing. Screens set
// its mode; its language and back clicks reach the root through static events.
#include <string>

#include "core/main/Singleton.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

class Level;
class Desplegable;

enum class DesplegableMode { OPTIONS = 0, BACK = 1, INVISIBLE = 2 };
using DesplegableEvent = engine::Event<Desplegable*>;

class Desplegable : public Singleton<Desplegable> {
public:
    /// The sliding panel; its anchored x is 0 when closed.
    engine::Ref<engine::GameObject> backgroundRectTransform;
    /// A marker at the panel's open position; its image is switched off on start.
    engine::Ref<engine::GameObject> backgroundRectTransformOpened;
    engine::Ref<engine::GameObject> languageButtonImage;
    engine::Ref<engine::GameObject> soundButtonimage;
    /// Seconds of one slide.
    float desplegableTime = 0.3f;
    engine::SpritePtr musicOnSprite, musicOffSprite;
    /// The language code shown on the language button.
    engine::Ref<engine::GameObject> languageText;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> optionsButton;

    static inline DesplegableEvent ClickLanguage;
    static inline DesplegableEvent ClickBack;

    void SetMode(DesplegableMode mode);
    /// Toggles the panel; a tap while it slides is rejected.
    void CallbackOptions();
    /// Flips the music mute (not saved in the profile) and shows it on the button.
    void CallbackSound();
    void CallbackLanguage();
    /// Leaves the activity; also called by activities that have their own return control.
    void CallbackBack();
    /// The profile's language code, in upper case.
    void UpdateLanguageText();
    void OnStartLevel(Level* level);
    void OnEndLevel(Level* level);

    bool isOpened() const { return opened; }
    bool isMoving() const { return moving; }

    void Start() override;

protected:
    void OnAwakeCallback() override;
    void OnDestroy() override;

private:
    engine::Routine Slide();
    void PaintButtons(engine::Color color);
    void PlayClick();

    float xPos = 0;
    bool moving = false;
    bool opened = false;
};

/// The mode's name as the enum spells it; the number for a value outside it.
std::string ToString(DesplegableMode mode);
