#pragma once
// One activity's price list: an entry per item, all tabs together (0 free, above 0 a price in stars,
// below 0 held back behind a rewarded advert), and where each tab starts. The shipped seed fills it the
// first time; from then on the saved copy "Items" + name + ".json" beside the profile is the list.
//
// Opening a list:
//
//     ItemSeed seed("ItemsCook");                       // one parse, shared by the lists it seeds
//     JsonItems candy = JsonItems::Open("CandyFood", seed);
//
// Open reads the saved copy, checks it against the seed and mends it (see Open), so that a bad file
// never costs the child an item already paid for and never leaves a button without its entry.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Files.h"

class ItemSeed;

struct JsonItems {
    std::vector<int32_t> coins;
    std::vector<int32_t> offset;

    /// Writes the record to its saved copy (replacing it whole, atomically) after the log line
    /// "File content(json): " + the text. False, with an error line, when the file cannot be written.
    bool Save(const std::string& filename) const;
    /// The saved copy's new contents, for a save made together with the profile (a purchase); logs
    /// the file's name and size.
    engine::files::FileWrite SaveWrite(const std::string& filename) const;
    /// The entries of "coins" still readable in a damaged file's text, in order; an entry that is not
    /// a whole number is unknown.
    static std::vector<std::optional<int32_t>> Salvage(const std::string& text);
    /// The saved copy of `filename`: none, with the error "File <Items{filename}> not found. LOAD", when
    /// there is none; none, with an error line, when it is not a list (unparsable, an array missing or
    /// not of whole numbers). Logs the path first and "LOAD COMPLETED" on success.
    static std::optional<JsonItems> Load(const std::string& filename);
    /// The shipped seed `filename` (logs "Loading items from Res: " + filename); none, with the error
    /// "File <{filename}> not found. RESOURCE LOAD", when it is missing or not a list.
    static std::optional<JsonItems> LoadFromResources(const std::string& filename);

    /// The list `name`: its saved copy when that fits the seed; otherwise the seed, saved at once, with
    /// the zeros of items the saved copy had already bought. A copy that cannot be read is kept aside
    /// as ".bad"; its last good copy is used when there is one, else the seed with the zeros still
    /// readable in it. With neither a copy nor a seed the list lives in memory only, empty, so every
    /// item is free (logged; never saved).
    static JsonItems Open(const std::string& name, ItemSeed& seed);
    static JsonItems Open(const std::string& name, const std::string& seedResource);

    /// The entry of item `index` of tab `tab`; none when tab or item lies outside the list.
    std::optional<int32_t> Price(int tab, int index) const;
    /// Sets that entry; false (nothing changed) when it lies outside the list.
    bool SetPrice(int tab, int index, int32_t value);
    /// Number of items of a tab (from its offset to the next tab's, or to the end); 0 outside.
    int TabSize(int tab) const;
    /// Offsets ascending and inside `coins`.
    bool IsWellFormed() const;
    /// Every tab of `seed` is here with at least as many items.
    bool Fits(const JsonItems& seed) const;

    /// The pretty-printed JSON text: `coins` then `offset`, one value per line.
    std::string ToJson() const;
    /// The record from JSON text; none unless it is an object with both arrays of 32-bit whole numbers.
    /// Other keys are ignored.
    static std::optional<JsonItems> FromJson(const std::string& text);
    /// Where the saved copy of `filename` lives.
    static std::string SavedPath(const std::string& filename);

    friend bool operator==(const JsonItems&, const JsonItems&) = default;
};

/// A seed resource parsed at most once, shared by every list it seeds; each list gets its own copy.
class ItemSeed {
public:
    explicit ItemSeed(std::string resource) : resource_(std::move(resource)) {}
    const std::string& resource() const { return resource_; }
    /// The seed for checking a saved copy against (read quietly).
    const std::optional<JsonItems>& Peek();
    /// A copy of the seed for a list that is seeded from it: LoadFromResources, logged once.
    std::optional<JsonItems> Take();

private:
    std::string resource_;
    bool read_ = false, logged_ = false;
    std::optional<JsonItems> record_;
};
