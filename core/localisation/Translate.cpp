/*
 * Fills a UI label from the label table by hanging an auto-translating component on its object;
 * both calls share one template and differ in the component type.
 */
#include "core/localisation/Translate.h"

#include "engine/object/GameObject.h"

namespace {
template <class C>
C* Attach(engine::Text* label, const std::string& key) {
    if (!label) return nullptr;
    auto entries = Labels::Translations(key);
    // Must run before the entries are moved into the component.
    if (label->text.empty())
        for (const auto& e : entries)
            if (e.Language == "en") label->text = e.Text;
    return label->gameObject().AddComponent<C>(std::move(entries));
}
}  // namespace

AutotranslatedText* Translate(engine::Text* label, const std::string& key) {
    return Attach<AutotranslatedText>(label, key);
}

AutotranslatedRichText* TranslateRich(engine::Text* label, const std::string& key) {
    return Attach<AutotranslatedRichText>(label, key);
}
