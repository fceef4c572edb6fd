#pragma once
// The game's label texts in every language, read from data/i18n/labels.json (key -> code -> text).
// Scene builders fill the auto-translated components from here, so a label's nine texts live in one
// file that a translator can read, not in nine builders.
#include <string>
#include <string_view>
#include <vector>

/// One language's text of a label: what the auto-translated text components carry per entry.
struct LabelTranslation {
    std::string Language;
    std::string Text;
};

class Labels {
public:
    /// The label's texts, in the order of the game's language list. A key the table lacks logs one
    /// error line naming it and gives an empty list (the component then keeps its scene text).
    static std::vector<LabelTranslation> Translations(const std::string& key);
    /// One language's text of a label, for screens that write a label themselves; empty (and an error
    /// line) for a missing key, the English text for a code the label lacks.
    static std::string Text(const std::string& key, const std::string& code);
    /// Every key of the table, sorted.
    static std::vector<std::string> Keys();

    /// Replaces the table with one parsed from text (the shipped files are read on first use), or with
    /// `merge` adds its labels to the table (a key already there is logged and kept as it was).
    /// False, with an error line naming the source, when the text is not a table of labels; entries
    /// that are not code -> text are logged and left out.
    static bool LoadFrom(std::string_view jsonText, const std::string& source, bool merge = false);
    /// Forgets the table, so that the next use reads the shipped file again.
    static void Reset();
};
