/*
 * Serialises a User into one byte vector, record by record, through a single-use Writer that
 * appends to an Out buffer. Root writes the profile's own values but only references to its list
 * and arrays, and each reference reserves an id in a field. The methods that run afterwards write
 * the referenced objects under those ids, so Root has to come first and List has to precede
 * ListItems. All ids after the library's come from one counter, and equal strings share one id
 * across the whole message.
 */
#include "core/profile/NrbfWriter.h"

#include <map>
#include <string>
#include <string_view>

#include "core/profile/NrbfFormat.h"

namespace {

using namespace nrbf;

// Takes id 2, which is why object ids start at 3. The root, the Items member and the ItemState
// records all name their library by this number.
constexpr int32_t kLibraryId = 2;

class Out {
public:
    std::vector<uint8_t> bytes;

    void U8(uint8_t v) { bytes.push_back(v); }
    void Rec(Record r) { U8(static_cast<uint8_t>(r)); }
    // Low byte first: 1000 (0x3E8) becomes E8 03 00 00. Going through uint32_t makes the shifts
    // act on the plain bit pattern, so -1 gives four FF bytes.
    void I32(int32_t v) {
        auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(u >> (8 * i)));
    }
    void U64(uint64_t v) {
        for (int i = 0; i < 8; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void Bool(bool v) { U8(v ? 1 : 0); }
    // The length counts bytes, not characters. 300 is written as AC 02: the low seven bits are
    // 0x2C, with 0x80 added because more follows, then 2.
    void Str(std::string_view s) {
        // Length as 7-bit groups, low group first.
        auto n = static_cast<uint32_t>(s.size());
        // The test comes last so that an empty string still gets its one length byte, 0.
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            U8(n ? (b | 0x80) : b);
        } while (n);
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
};

// One row of the root's type table. Which of the two optional fields gets written depends on type,
// in Root's switch; String rows need neither.
struct Member {
    const char* name;
    BinaryType type;
    Primitive prim = Primitive::None;  // Primitive and PrimitiveArray
    std::string_view className = {};   // SystemClass and Class
};

// The 22 members in file order, with the type information the root record carries.
const Member kMembers[] = {
    {"Name", BinaryType::String},
    {"Language", BinaryType::String},
    {"Money", BinaryType::Primitive, Primitive::Int32},
    {"UnlockedGames", BinaryType::SystemClass, Primitive::None, kStringListTypeName},
    {"slothPlayed", BinaryType::Primitive, Primitive::Boolean},
    {"catPlayed", BinaryType::Primitive, Primitive::Boolean},
    {"unicornPlayed", BinaryType::Primitive, Primitive::Boolean},
    {"Items", BinaryType::Class, Primitive::None, "ItemState[]"},
    {"bathConsumables", BinaryType::PrimitiveArray, Primitive::Int32},
    {"lakeConsumables", BinaryType::PrimitiveArray, Primitive::Int32},
    {"foodConsumables", BinaryType::PrimitiveArray, Primitive::Int32},
    {"ninjaFruitAds", BinaryType::PrimitiveArray, Primitive::Boolean},
    {"cardsUnlocked", BinaryType::Primitive, Primitive::Int32},
    {"puzzlesAvailable", BinaryType::Primitive, Primitive::Int32},
    {"consumibleAds", BinaryType::PrimitiveArray, Primitive::Boolean},
    {"starsAmount", BinaryType::Primitive, Primitive::Int32},
    {"FirstTime", BinaryType::Primitive, Primitive::Boolean},
    {"Muted", BinaryType::Primitive, Primitive::Boolean},
    {"Advertisment", BinaryType::Primitive, Primitive::Boolean},
    {"lastDayConected", BinaryType::Primitive, Primitive::Int32},
    {"lastDate", BinaryType::Primitive, Primitive::DateTime},
    {"currStreak", BinaryType::Primitive, Primitive::Int32},
};

class Writer {
public:
    // Keeps only a reference, so the User must outlive the Writer. WriteUser does both within one
    // expression.
    explicit Writer(const User& u) : u_(u) {}

    // Good for one call per Writer, since the buffer is moved out at the end. With distinct Name
    // and Language the ids run: strings 3 and 4, the seven references from Root 5 to 11, the
    // list's item array 12, then the Items elements from 13 on, negated.
    std::vector<uint8_t> Run() {
        Header();
        out_.Rec(Record::BinaryLibrary);
        out_.I32(kLibraryId);
        out_.Str(kLibraryName);
        Root();
        List();
        Items();
        IntArray(bathId_, u_.bathConsumables);
        IntArray(lakeId_, u_.lakeConsumables);
        IntArray(foodId_, u_.foodConsumables);
        BoolArray(fruitsId_, u_.ninjaFruitAds);
        BoolArray(adsId_, u_.consumibleAds);
        ListItems();
        out_.Rec(Record::MessageEnd);
        return std::move(out_.bytes);
    }

private:
    void Header() {
        out_.Rec(Record::SerializedStreamHeader);
        out_.I32(1);   // root id
        out_.I32(-1);  // header id
        out_.I32(1);   // major version
        out_.I32(0);   // minor version
    }

    void Root() {
        out_.Rec(Record::ClassWithMembersAndTypes);
        out_.I32(1);
        out_.Str("User");
        out_.I32(static_cast<int32_t>(std::size(kMembers)));
        // Names, type bytes and extra type information are three separate runs over the table, not
        // one group per member. The values further down carry no names, so their order and width
        // must match kMembers exactly; adding or moving a member means changing both places.
        for (const Member& m : kMembers) out_.Str(m.name);
        for (const Member& m : kMembers) out_.U8(static_cast<uint8_t>(m.type));
        for (const Member& m : kMembers) {
            switch (m.type) {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray: out_.U8(static_cast<uint8_t>(m.prim)); break;
                case BinaryType::SystemClass: out_.Str(m.className); break;
                case BinaryType::Class: out_.Str(m.className); out_.I32(kLibraryId); break;
                default: break;
            }
        }
        out_.I32(kLibraryId);

        next_ = 3;  // 1 is the root, 2 the library
        String(u_.Name);
        String(u_.Language);
        out_.I32(u_.Money);
        Reference(listId_);
        out_.Bool(u_.slothPlayed);
        out_.Bool(u_.catPlayed);
        out_.Bool(u_.unicornPlayed);
        Reference(itemsId_);
        Reference(bathId_);
        Reference(lakeId_);
        Reference(foodId_);
        Reference(fruitsId_);
        out_.I32(u_.cardsUnlocked);
        out_.I32(u_.puzzlesAvailable);
        Reference(adsId_);
        out_.I32(u_.starsAmount);
        out_.Bool(u_.FirstTime);
        out_.Bool(u_.Muted);
        out_.Bool(u_.Advertisment);
        out_.I32(u_.lastDayConected);
        uint64_t ticks = static_cast<uint64_t>(u_.lastDate.ticks) & kTicksMask;
        // The kind sits in bits 62 and 63, above the masked ticks. A kind of 1, for example, adds
        // 0x4000000000000000.
        out_.U64(ticks | (static_cast<uint64_t>(u_.lastDate.kind) << 62));
        out_.I32(u_.currStreak);
    }

    // A string is written once; a later equal string refers to the first.
    void String(const std::string& s) {
        // The map covers Name, Language and the unlocked games alike. A repeat uses up no new id:
        // if Language equals Name, it is written as a reference to 3 and the list gets id 4
        // instead of 5.
        if (auto it = strings_.find(s); it != strings_.end()) {
            out_.Rec(Record::MemberReference);
            out_.I32(it->second);
            return;
        }
        int32_t id = next_++;
        strings_.emplace(s, id);
        out_.Rec(Record::BinaryObjectString);
        out_.I32(id);
        out_.Str(s);
    }

    // Reserves the next id and stores it in the caller's field before the object itself exists in
    // the output. The method that later writes the object must use that same field, or the
    // reference points nowhere.
    void Reference(int32_t& id) {
        id = next_++;
        out_.Rec(Record::MemberReference);
        out_.I32(id);
    }

    // Five games give 8, and four give exactly 4. ListItems fills the difference with nulls.
    int32_t Capacity() const {
        // As a list grows by adding: 0, then 4, doubling.
        size_t n = u_.UnlockedGames.size();
        if (n == 0) return 0;
        size_t cap = 4;
        while (cap < n) cap *= 2;
        return static_cast<int32_t>(cap);
    }

    void List() {
        out_.Rec(Record::SystemClassWithMembersAndTypes);
        out_.I32(listId_);
        out_.Str(kStringListTypeName);
        out_.I32(3);
        out_.Str("_items");
        out_.Str("_size");
        out_.Str("_version");
        out_.U8(static_cast<uint8_t>(BinaryType::StringArray));
        out_.U8(static_cast<uint8_t>(BinaryType::Primitive));
        out_.U8(static_cast<uint8_t>(BinaryType::Primitive));
        out_.U8(static_cast<uint8_t>(Primitive::Int32));
        out_.U8(static_cast<uint8_t>(Primitive::Int32));
        Reference(listItemsId_);
        // The number of real entries, which may be smaller than the length of the _items array; it
        // tells where the unused slots begin.
        out_.I32(static_cast<int32_t>(u_.UnlockedGames.size()));
        out_.I32(u_.unlockedGamesVersion);
    }

    void Items() {
        out_.Rec(Record::BinaryArray);
        out_.I32(itemsId_);
        out_.U8(static_cast<uint8_t>(ArrayShape::Single));
        out_.I32(1);
        out_.I32(static_cast<int32_t>(u_.Items.size()));
        out_.U8(static_cast<uint8_t>(BinaryType::Class));
        out_.Str("ItemState");
        out_.I32(kLibraryId);
        // Zero can mean "no element written yet" because the element ids are all negative.
        int32_t metadataId = 0;
        for (ItemState s : u_.Items) {
            // Uses the shared counter, so the number without its sign is not used by another
            // object either.
            int32_t id = -(next_++);
            // The first element carries the full class description, and later ones only point back
            // to its id. If the first is -13, the second is written as -14 with metadata id -13.
            // With no Items, the description is not written at all.
            if (metadataId == 0) {
                metadataId = id;
                out_.Rec(Record::ClassWithMembersAndTypes);
                out_.I32(id);
                out_.Str("ItemState");
                out_.I32(1);
                out_.Str("value__");
                out_.U8(static_cast<uint8_t>(BinaryType::Primitive));
                out_.U8(static_cast<uint8_t>(Primitive::Int32));
                out_.I32(kLibraryId);
            } else {
                out_.Rec(Record::ClassWithId);
                out_.I32(id);
                out_.I32(metadataId);
            }
            out_.I32(static_cast<int32_t>(s));
        }
    }

    void IntArray(int32_t id, const std::vector<int32_t>& v) {
        out_.Rec(Record::ArraySinglePrimitive);
        out_.I32(id);
        out_.I32(static_cast<int32_t>(v.size()));
        out_.U8(static_cast<uint8_t>(Primitive::Int32));
        for (int32_t x : v) out_.I32(x);
    }

    void BoolArray(int32_t id, const std::vector<bool>& v) {
        out_.Rec(Record::ArraySinglePrimitive);
        out_.I32(id);
        out_.I32(static_cast<int32_t>(v.size()));
        out_.U8(static_cast<uint8_t>(Primitive::Boolean));
        // Each flag takes a whole byte in the file, although vector<bool> packs them in memory.
        for (bool x : v) out_.Bool(x);
    }

    void ListItems() {
        int32_t capacity = Capacity();
        out_.Rec(Record::ArraySingleString);
        out_.I32(listItemsId_);
        out_.I32(capacity);
        for (const std::string& s : u_.UnlockedGames) String(s);
        int32_t nulls = capacity - static_cast<int32_t>(u_.UnlockedGames.size());
        // The shortest record that can hold the run is chosen. Five games leave 3 nulls, written
        // with a one-byte count; 513 games have capacity 1024 and leave 511, which needs the
        // four-byte count. A full or empty list writes none.
        if (nulls == 1) {
            out_.Rec(Record::ObjectNull);
        } else if (nulls > 1 && nulls < 256) {
            out_.Rec(Record::ObjectNullMultiple256);
            out_.U8(static_cast<uint8_t>(nulls));
        } else if (nulls >= 256) {
            out_.Rec(Record::ObjectNullMultiple);
            out_.I32(nulls);
        }
    }

    const User& u_;
    Out out_;
    int32_t next_ = 3;
    std::map<std::string, int32_t> strings_;
    // Zero until Reference fills them in: these seven during Root, listItemsId_ during List.
    int32_t listId_ = 0, itemsId_ = 0, bathId_ = 0, lakeId_ = 0, foodId_ = 0, fruitsId_ = 0, adsId_ = 0;
    int32_t listItemsId_ = 0;
};

}  // namespace

std::vector<uint8_t> NrbfWriter::WriteUser(const User& user) { return Writer(user).Run(); }
