#pragma once
// A plain UI label that shows its own text for the profile's language. It applies once, as soon as the
// profile is loaded; a language change reloads the scene, which shows it anew.
#include <string>
#include <vector>

#include "core/localisation/Labels.h"
#include "engine/object/Behaviour.h"

class AutotranslatedText : public engine::Behaviour {
public:
    using Translation = LabelTranslation;

    AutotranslatedText() = default;
    explicit AutotranslatedText(std::vector<Translation> t) : translations(std::move(t)) {}

    std::vector<Translation> translations;
    /// Once set, the component no longer applies a translation by itself (UpdateText sets it).
    bool marked = false;

    void Awake() override;
    void OnEnable() override;
    /// Applies the current language now and stops waiting for the profile.
    void UpdateText();

private:
    engine::Routine WaitForProfile();
    void StartWaiting();
    void Apply();

    engine::RoutineHandle waiting_;
    bool applied_ = false;
};
