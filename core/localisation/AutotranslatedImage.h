#pragma once
// A UI image whose picture holds words (a title, a sign): it shows the picture of the profile's
// language, or keeps the scene's picture when it has none for it.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/render/Sprite.h"

class AutotranslatedImage : public engine::Behaviour {
public:
    struct Translation {
        std::string Language;
        engine::SpritePtr sprite;
    };

    AutotranslatedImage() = default;
    explicit AutotranslatedImage(std::vector<Translation> t) : translations(std::move(t)) {}

    std::vector<Translation> translations;

    void Start() override;

private:
    engine::Routine WaitForProfile();
    void Apply();
};
