#pragma once
// For scene builders: hang a label's nine texts on a UI label in one call.
//   auto* play = engine::ui::CreateText("PlayText", button, {260, 90}, {}, "", 48);
//   Translate(play, "lobby.play");
#include <string>

#include "core/localisation/AutotranslatedRichText.h"
#include "core/localisation/AutotranslatedText.h"
#include "engine/ui/Text.h"

/// Adds an AutotranslatedText filled from the label table. A label without a scene text of its own
/// gets the English one, so that a language the table lacks still shows words.
AutotranslatedText* Translate(engine::Text* label, const std::string& key);
/// The same with the rich-text variant.
AutotranslatedRichText* TranslateRich(engine::Text* label, const std::string& key);
