#pragma once
// A rich-text label that shows its own text for the profile's language, once the profile is loaded.
// A language it has no text for is logged as a warning and the scene's text stays.
#include <string>
#include <vector>

#include "core/localisation/Labels.h"
#include "engine/object/Behaviour.h"

class AutotranslatedRichText : public engine::Behaviour {
public:
    using Translation = LabelTranslation;

    AutotranslatedRichText() = default;
    explicit AutotranslatedRichText(std::vector<Translation> t) : translations(std::move(t)) {}

    std::vector<Translation> translations;

    void Start() override;
    void OnEnable() override;
    /// Applies the current language now and stops waiting for the profile.
    void UpdateText();

private:
    engine::Routine WaitForProfile();
    void StartWaiting();
    void Apply();

    engine::RoutineHandle waiting_;
    bool started_ = false;
    bool applied_ = false;
};
