#pragma once
// The language screen: one button per language, merged into the screen it was opened from. Choosing
// a language saves it, swaps the narrations and reloads the lobby or the hub behind the curtain, so
// that every label shows itself anew in the new language.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"

namespace Menu {

/// One language button; its press calls Lenguage::CallbackLenguageButton(code).
class LenguageButton : public engine::Behaviour {
public:
    std::string code;
};

class Lenguage : public engine::Behaviour {
public:
    using LenguageEvent = engine::Event<const std::string&>;

    /// The root of the screen, destroyed on close; its own object when unset.
    engine::GameObject* subsceneParent = nullptr;
    std::vector<LenguageButton*> lenguageButtons;
    engine::AudioClipPtr narration;

    static inline bool lenguageOpened = false;
    /// Raised with the chosen code, valid or not, before the scene reloads.
    static inline LenguageEvent OnLenguageChange;

    void Start() override;
    void Update() override;
    /// The screen also goes away with the scene it was merged into; it is then no longer open.
    void OnDestroy() override;

    void CallbackLenguageButton(const std::string& code);
    void CallbackClose();

private:
    void Close();
};

}  // namespace Menu
