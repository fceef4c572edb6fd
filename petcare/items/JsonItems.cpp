/*
 * Keeps a room's item prices as one flat list, "coins", cut into tabs by "offset", and stores it
 * as a JSON file per room. Open is the way in: it takes the saved file if it fits the shipped
 * seed, then the last good copy, then a list rebuilt from the seed with paid items carried over. A
 * price of 0 marks an item as paid for or free, and the recovery steps work to preserve those
 * zeros. ItemSeed caches the seed, so several lists can share one read.
 */
#include "JsonItems.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"

namespace {

using engine::Log;

std::string CopyName(const std::string& filename) { return "Items" + filename; }

// Takes the whole array or reports failure: one entry that isn't an integer, such as 3.0 or "5",
// rejects it, and so does 3000000000, which is too big for 32 bits. On failure out may be partly
// filled, so the caller must drop it.
bool ReadArray(const nlohmann::json& j, const char* key, std::vector<int32_t>& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return false;
    out.clear();
    out.reserve(it->size());
    for (const auto& v : *it) {
        if (!v.is_number_integer()) return false;
        auto n = v.get<int64_t>();
        if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return false;
        out.push_back(static_cast<int32_t>(n));
    }
    return true;
}

}  // namespace

std::string JsonItems::SavedPath(const std::string& filename) {
    return engine::files::Join(engine::paths::PersistentDataPath(), CopyName(filename) + ".json");
}

std::string JsonItems::ToJson() const {
    // The ordered type keeps "coins" ahead of "offset" in the file; the plain type would sort the
    // keys by name.
    nlohmann::ordered_json j;
    j["coins"] = coins;
    j["offset"] = offset;
    return j.dump(4);
}

std::optional<JsonItems> JsonItems::FromJson(const std::string& text) {
    // The false turns exceptions off: broken text comes back as a discarded value, which the next
    // line tests.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    JsonItems items;
    if (!ReadArray(j, "coins", items.coins) || !ReadArray(j, "offset", items.offset)) return std::nullopt;
    if (!items.IsWellFormed()) return std::nullopt;
    return items;
}

// Offsets may not fall and may not pass the end of coins. Equal neighbours are allowed and mean an
// empty tab; no offsets at all means no tabs.
bool JsonItems::IsWellFormed() const {
    int32_t previous = 0;
    for (int32_t o : offset) {
        if (o < previous || size_t(o) > coins.size()) return false;
        previous = o;
    }
    return true;
}

// A tab runs up to the next tab's offset, the last one up to the end of coins. With 14 coins and
// offsets 0, 6, 6 the sizes are 6, 0 and 8. A tab that doesn't exist has size 0, which makes Price
// and SetPrice refuse it.
int JsonItems::TabSize(int tab) const {
    if (tab < 0 || size_t(tab) >= offset.size()) return 0;
    size_t end = size_t(tab) + 1 < offset.size() ? size_t(offset[size_t(tab) + 1]) : coins.size();
    size_t begin = size_t(offset[size_t(tab)]);
    return end > begin && end <= coins.size() ? int(end - begin) : 0;
}

std::optional<int32_t> JsonItems::Price(int tab, int index) const {
    // An item of one tab never reads the next tab's entry: the tab's own length bounds it.
    if (index < 0 || index >= TabSize(tab)) return std::nullopt;
    return coins[size_t(offset[size_t(tab)]) + size_t(index)];
}

bool JsonItems::SetPrice(int tab, int index, int32_t value) {
    if (index < 0 || index >= TabSize(tab)) return false;
    coins[size_t(offset[size_t(tab)]) + size_t(index)] = value;
    return true;
}

// A saved list may have more tabs or longer tabs than the seed, but not fewer or shorter. Prices
// aren't compared, since buying changes them.
bool JsonItems::Fits(const JsonItems& seed) const {
    if (!IsWellFormed() || offset.size() < seed.offset.size()) return false;
    for (size_t s = 0; s < seed.offset.size(); ++s)
        if (TabSize(int(s)) < seed.TabSize(int(s))) return false;
    return true;
}

// Prepares the path and text without writing, so a caller can do the writing itself; Save is the
// direct route.
engine::files::FileWrite JsonItems::SaveWrite(const std::string& filename) const {
    std::string text = ToJson();
    // The name and size, not the text: a long list copied into every line would fill the log.
    Log::Info("File content(json): " + CopyName(filename) + ".json, " + std::to_string(text.size()) + " bytes");
    return {SavedPath(filename), std::move(text)};
}

bool JsonItems::Save(const std::string& filename) const {
    engine::files::FileWrite w = SaveWrite(filename);
    if (!engine::files::WriteKeepingLast(w.path, w.bytes)) {
        Log::Error("File <" + CopyName(filename) + "> could not be written. SAVE");
        return false;
    }
    return true;
}

// Positions matter more than values here, because Open matches entry i to coin i of the seed. From
// [0, 50, x, 0, 12 with the end cut off it returns 0, 50, unknown, 0.
std::vector<std::optional<int32_t>> JsonItems::Salvage(const std::string& text) {
    // What a cut or damaged file still says: the entries of "coins" up to where it stops making sense,
    // an entry that is not a whole number left unknown.
    std::vector<std::optional<int32_t>> out;
    size_t key = text.find("\"coins\"");
    if (key == std::string::npos) return out;
    size_t at = text.find('[', key);
    if (at == std::string::npos) return out;
    ++at;
    while (at < text.size()) {
        size_t end = text.find_first_of(",]", at);
        std::string token = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        size_t b = token.find_first_not_of(" \t\r\n"), e = token.find_last_not_of(" \t\r\n");
        token = b == std::string::npos ? "" : token.substr(b, e - b + 1);
        if (end == std::string::npos) break;  // cut in the middle of an entry: that one is lost
        std::optional<int32_t> value;
        if (!token.empty()) {
            int64_t n = 0;
            auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), n);
            // The number must fill the whole token, so 12abc or 1.5 counts as unknown and isn't
            // read as 12 or 1.
            if (ec == std::errc() && p == token.data() + token.size() && n >= std::numeric_limits<int32_t>::min() &&
                n <= std::numeric_limits<int32_t>::max())
                value = int32_t(n);
        }
        // An empty place before a comma still takes up a position, as an unknown. An empty place
        // before the closing bracket is an empty array or a trailing comma and adds nothing.
        if (!token.empty() || text[end] == ',') out.push_back(value);
        if (text[end] == ']') break;
        at = end + 1;
    }
    return out;
}

// A missing file and an unreadable one both return nothing and differ only in the log, so Open
// reads the text itself to tell them apart.
std::optional<JsonItems> JsonItems::Load(const std::string& filename) {
    const std::string path = SavedPath(filename);
    Log::Info(path);
    auto text = engine::files::ReadText(path);
    if (!text) {
        Log::Error("File <" + CopyName(filename) + "> not found. LOAD");
        return std::nullopt;
    }
    auto items = FromJson(*text);
    if (!items) {
        Log::Error("File <" + CopyName(filename) + "> is not a list of items. LOAD");
        return std::nullopt;
    }
    Log::Info("LOAD COMPLETED");
    return items;
}

std::optional<JsonItems> JsonItems::LoadFromResources(const std::string& filename) {
    Log::Info("Loading items from Res: " + filename);
    std::optional<JsonItems> items;
    if (auto text = engine::resources::LoadText(filename)) items = FromJson(*text);
    if (!items) Log::Error("File <" + filename + "> not found. RESOURCE LOAD");
    return items;
}

const std::optional<JsonItems>& ItemSeed::Peek() {
    if (!read_) {
        // Set before the read, so a missing or broken seed isn't tried again. Peek logs nothing
        // itself; Take reports the outcome.
        read_ = true;
        if (auto text = engine::resources::LoadText(resource_)) record_ = JsonItems::FromJson(*text);
    }
    return record_;
}

std::optional<JsonItems> ItemSeed::Take() {
    if (!logged_) {
        logged_ = true;
        // The seed is read once; the lines say so once, however many lists it seeds.
        Log::Info("Loading items from Res: " + resource_);
        Peek();
        if (!record_) Log::Error("File <" + resource_ + "> not found. RESOURCE LOAD");
    }
    return record_;
}

JsonItems JsonItems::Open(const std::string& name, const std::string& seedResource) {
    ItemSeed seed(seedResource);
    return Open(name, seed);
}

// Returns a usable list in every case, even when writing it back fails, as the results of Save
// aren't checked here.
JsonItems JsonItems::Open(const std::string& name, ItemSeed& seed) {
    const std::string path = SavedPath(name);
    const std::string last = engine::files::LastGood(path);
    const std::optional<JsonItems>& shipped = seed.Peek();
    // With no readable seed there is nothing to measure against, so a list that can be read is
    // accepted as it is.
    auto fits = [&](const std::optional<JsonItems>& list) { return list && (!shipped || list->Fits(*shipped)); };

    std::optional<JsonItems> saved;
    std::vector<std::optional<int32_t>> salvaged;
    std::optional<std::string> text = engine::files::ReadText(path);
    if (!text && engine::files::Exists(last)) {
        Log::Error("File <" + CopyName(name) + "> not found. LOAD; using its last good copy");
    } else {
        saved = Load(name);
        if (fits(saved)) return *saved;
    }
    if (text && !saved) {
        // Unreadable: kept aside for a person to look at; its last good copy, or what can still be
        // read of it, keeps what was bought.
        salvaged = Salvage(*text);
        std::string bad = path + ".bad";
        // Looks for a free name, .bad, then .bad2, .bad3 and so on, so an earlier damaged file
        // isn't overwritten. The move comes before any Save below writes to the same path.
        for (int n = 2; engine::files::Exists(bad); ++n) bad = path + ".bad" + std::to_string(n);
        if (engine::files::Rename(path, bad)) Log::Error("File <" + CopyName(name) + "> kept as " + engine::files::FileName(bad));
        else Log::Error("File <" + CopyName(name) + "> could not be moved aside");
    }
    // The last good copy is used only when the file itself gave no list. A list that was read but
    // doesn't fit is newer, and goes on to be merged with the seed.
    if (!saved) {
        if (auto t = engine::files::ReadText(last); t && fits(FromJson(*t))) {
            JsonItems previous = *FromJson(*t);
            Log::Warning("Items" + name + " restored from its last good copy");
            previous.Save(name);
            return previous;
        }
    }

    std::optional<JsonItems> fresh = seed.Take();
    if (!fresh) {
        // Nothing to charge against: the room still plays, and nothing half-known is written.
        Log::Warning("Items" + name + " kept in memory: every item free");
        return {};
    }
    // Goes tab by tab, so a purchase stays with its item even if an earlier tab has grown. An item
    // the saved list lacks has no price, which isn't equal to 0, and keeps the seed's price.
    if (saved) {
        // An item paid for stays paid, whatever became of the rest of the file.
        for (int s = 0; s < int(fresh->offset.size()); ++s)
            for (int i = 0; i < fresh->TabSize(s); ++i)
                if (saved->Price(s, i) == 0) fresh->SetPrice(s, i, 0);
        Log::Warning("Items" + name + " does not fit " + seed.resource() + ": rebuilt from it");
    } else if (!salvaged.empty()) {
        // Without usable offsets, entries are matched by plain position. Salvaged 0, 50, unknown,
        // 0 against a seed of 0, 80, 60, 90 gives 0, 80, 60, 0 and a count of 1, as the first item
        // was already free.
        int kept = 0;
        for (size_t i = 0; i < salvaged.size() && i < fresh->coins.size(); ++i)
            if (salvaged[i] == 0 && fresh->coins[i] != 0) {
                fresh->coins[i] = 0;
                ++kept;
            }
        Log::Warning("Items" + name + " rebuilt from " + seed.resource() + " with the " + std::to_string(kept) +
                     " bought items still readable");
    }
    fresh->Save(name);
    return *fresh;
}
