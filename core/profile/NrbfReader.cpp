/*
 * Turns the bytes of a .NET binary serialization stream into a User, in two passes. Parser walks
 * the records and files each object under its id; Mapper then starts at the root id, follows
 * references and checks names and types as it fills the profile. The passes are separate because a
 * reference may name an object that comes later in the stream. Refuse throws from any depth, and
 * ReadUser turns that into an empty result with a reason, so a half-filled User never gets out.
 */
#include "core/profile/NrbfReader.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/profile/NrbfFormat.h"

namespace {

using namespace nrbf;

// Object-array slots the whole message may declare. Null runs let a few bytes declare many slots,
// so this caps what a hostile file can make us allocate; a real profile uses a few hundred.
constexpr uint64_t kMaxSlots = 1u << 20;
// Nested objects recurse on the call stack through ParseObject and RecordValue, so the depth a
// file can ask for is bounded.
constexpr int kMaxDepth = 32;
constexpr int32_t kMaxRank = 32;

// A type of its own, so the catch in ReadUser takes refusals and nothing else.
struct Refusal {
    std::string why;
};
[[noreturn]] void Refuse(std::string why) { throw Refusal{std::move(why)}; }

// One member value or array element. Prim holds the raw bits, low byte first, with the type they
// were read as; Ref holds an object id that may not exist yet. A default Value is a null.
struct Value {
    enum class Kind : uint8_t { Null, Prim, Ref };
    Kind kind = Kind::Null;
    Primitive prim = Primitive::None;
    int32_t ref = 0;
    uint64_t bits = 0;
};

// bt decides which other fields mean anything: prim for Primitive and PrimitiveArray, name for
// SystemClass and Class, library for Class alone.
struct TypeSpec {
    BinaryType bt = BinaryType::Object;
    Primitive prim = Primitive::None;
    std::string name;  // SystemClass and Class
    int32_t library = 0;
};

// The layout of a class, shared by the objects that refer to it. types runs parallel to members,
// but is filled only when typed is true.
struct ClassMeta {
    std::string name;
    std::vector<std::string> members;
    bool typed = false;
    std::vector<TypeSpec> types;
    bool system = false;
    int32_t library = 0;
};

// One struct for three sorts of object; kind tells which group of fields is in use. For a class,
// meta is an index into the parser's metas and values runs parallel to that layout's members.
struct Obj {
    enum class Kind : uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    // Class
    size_t meta = 0;
    std::vector<Value> values;
    // String
    std::string text;
    // Array
    ArrayShape shape = ArrayShape::Single;
    std::vector<int32_t> lengths;
    std::vector<int32_t> lowerBounds;
    TypeSpec elem;
    std::vector<Value> elems;  // when the elements are records
    std::vector<uint8_t> raw;  // when they are primitives
};

// 0 is a signal, not a size: PrimitiveValue then handles the type by itself, and Array refuses it.
size_t PrimitiveSize(Primitive p) {
    switch (p) {
        case Primitive::Boolean:
        case Primitive::Byte:
        case Primitive::SByte: return 1;
        case Primitive::Int16:
        case Primitive::UInt16: return 2;
        case Primitive::Int32:
        case Primitive::UInt32:
        case Primitive::Single: return 4;
        case Primitive::Int64:
        case Primitive::UInt64:
        case Primitive::Double:
        case Primitive::TimeSpan:
        case Primitive::DateTime: return 8;
        default: return 0;  // variable size (Char, Decimal) or not a value type
    }
}

// Reads the stream front to back with a single cursor. Nothing marks where a record ends, so each
// one must consume exactly its own bytes, or everything after it is read out of step.
class Parser {
public:
    explicit Parser(std::span<const uint8_t> in) : in_(in) {}

    void Run() {
        if (U8() != static_cast<uint8_t>(Record::SerializedStreamHeader)) Refuse("no serialization header");
        // Only the id is known at this point; the root object itself is looked up after the whole
        // stream has been read.
        rootId_ = I32();
        I32();  // header id
        int32_t major = I32(), minor = I32();
        if (major != 1 || minor != 0) Refuse("unknown format version");
        for (;;) {
            auto r = static_cast<Record>(U8());
            if (r == Record::MessageEnd) return;
            if (r == Record::BinaryLibrary) {
                Library();
                continue;
            }
            if (!IsObjectRecord(r)) Refuse("unexpected record " + std::to_string(int(r)) + " between objects");
            // The returned id is not needed here, since an object between others is reached
            // through references to its id.
            ParseObject(r, 0);
        }
    }

    int32_t rootId() const { return rootId_; }
    const std::unordered_map<int32_t, Obj>& objects() const { return objects_; }
    const std::vector<ClassMeta>& metas() const { return metas_; }

private:
    // ---- bytes
    void Need(size_t n) const {
        // pos_ never passes the end, so the subtraction cannot wrap; comparing the remainder with
        // n also avoids an overflow in pos_ + n.
        if (in_.size() - pos_ < n) Refuse("the file ends inside a record");
    }
    size_t Remaining() const { return in_.size() - pos_; }
    uint8_t U8() {
        Need(1);
        return in_[pos_++];
    }
    // Little-endian, whatever the host: the bytes 2C 01 00 00 give 300. With n = 0 it reads
    // nothing and returns 0, which PrimitiveValue relies on for one-byte characters.
    uint64_t Le(size_t n) {
        Need(n);
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) v |= uint64_t(in_[pos_ + i]) << (8 * i);
        pos_ += n;
        return v;
    }
    int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(Le(4))); }
    // For numbers that are later cast to unsigned sizes, where a negative one would turn into a
    // huge length.
    int32_t Count(const char* what) {
        int32_t n = I32();
        if (n < 0) Refuse(std::string("negative ") + what);
        return n;
    }
    // The length comes first, seven bits to a byte with the lowest group in front, and a set high
    // bit means another byte follows. AC 02 is 0x2C + (2 << 7) = 44 + 256 = 300.
    std::string Str() {
        uint32_t len = 0;
        for (int i = 0;; ++i) {
            if (i == 5) Refuse("string length too long");
            uint8_t b = U8();
            // Four bytes have supplied 28 bits, so the fifth may add three to reach 31. The mask
            // refuses higher bits and the continuation bit alike, which keeps the length within a
            // positive 32-bit integer.
            if (i == 4 && (b & 0xF8)) Refuse("string length too long");
            len |= uint32_t(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
        }
        // Checked before the string is built, so a false length cannot cause a large allocation.
        Need(len);
        std::string s(reinterpret_cast<const char*>(in_.data() + pos_), len);
        pos_ += len;
        return s;
    }

    // ---- records
    static bool IsObjectRecord(Record r) {
        // Must list the same records as the cases of ParseObject. Nulls, references and libraries
        // are left out because they create no object.
        switch (r) {
            case Record::ClassWithId:
            case Record::SystemClassWithMembers:
            case Record::ClassWithMembers:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes:
            case Record::BinaryObjectString:
            case Record::BinaryArray:
            case Record::ArraySinglePrimitive:
            case Record::ArraySingleObject:
            case Record::ArraySingleString: return true;
            default: return false;
        }
    }

    void Library() {
        int32_t id = I32();
        std::string name = Str();
        if (!libraries_.emplace(id, std::move(name)).second) Refuse("library id used twice");
    }

    // Ids are unique over the whole stream and 0 is barred. The returned reference stays valid
    // when more objects are added, as an unordered_map does not move its elements.
    Obj& NewObject(int32_t id) {
        if (id == 0) Refuse("object id 0");
        auto [it, fresh] = objects_.try_emplace(id);
        if (!fresh) Refuse("object id " + std::to_string(id) + " used twice");
        return it->second;
    }

    Primitive PrimitiveCode() {
        uint8_t p = U8();
        // 0 must not get through, because None is used here to mean "not a primitive"; 4 has no
        // type. Null and String pass this test and are refused where a real value or element size
        // is needed.
        if (p == 0 || p == 4 || p > 18) Refuse("unknown primitive type " + std::to_string(p));
        return static_cast<Primitive>(p);
    }

    // Reads what follows a type code. The types under default carry nothing extra, so no byte may
    // be consumed for them.
    TypeSpec AdditionalInfo(BinaryType bt) {
        TypeSpec t;
        t.bt = bt;
        switch (bt) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                t.prim = PrimitiveCode();
                if (t.prim == Primitive::Null || t.prim == Primitive::String) Refuse("string or null as a primitive");
                break;
            case BinaryType::SystemClass: t.name = Str(); break;
            case BinaryType::Class:
                t.name = Str();
                t.library = I32();
                break;
            default: break;
        }
        return t;
    }

    BinaryType BinaryTypeCode() {
        uint8_t b = U8();
        if (b > 7) Refuse("unknown member type " + std::to_string(b));
        return static_cast<BinaryType>(b);
    }

    void RequireLibrary(int32_t id) {
        if (!libraries_.count(id)) Refuse("class names library " + std::to_string(id) + " before its record");
    }

    // The record byte has already been read by the caller. Returns the id of the object, so that
    // the value which contains it can be stored as a plain reference.
    int32_t ParseObject(Record r, int depth) {
        if (depth > kMaxDepth) Refuse("objects nested too deeply");
        switch (r) {
            case Record::ClassWithId: {
                int32_t id = I32();
                int32_t metaId = I32();
                // An object of a class already described carries only its own id and the id of the
                // object that brought the layout. A second ItemState, for instance, does not
                // repeat the class name and members.
                auto m = metaById_.find(metaId);
                if (m == metaById_.end()) Refuse("class refers to unknown metadata " + std::to_string(metaId));
                ClassValues(id, m->second, depth);
                return id;
            }
            case Record::SystemClassWithMembers:
            case Record::ClassWithMembers:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes: {
                ClassMeta meta;
                int32_t id = I32();
                meta.name = Str();
                int32_t n = Count("member count");
                // Each name takes at least its length byte, so a count above the remaining bytes
                // cannot be true; testing that first bounds the reserve below.
                if (size_t(n) > Remaining()) Refuse("member count does not fit the file");
                meta.members.reserve(n);
                for (int32_t i = 0; i < n; ++i) meta.members.push_back(Str());
                meta.typed = r == Record::SystemClassWithMembersAndTypes || r == Record::ClassWithMembersAndTypes;
                meta.system = r == Record::SystemClassWithMembers || r == Record::SystemClassWithMembersAndTypes;
                if (meta.typed) {
                    std::vector<BinaryType> bts;
                    bts.reserve(n);
                    // The type codes of all members come first and their extra information after
                    // them, hence two loops.
                    for (int32_t i = 0; i < n; ++i) bts.push_back(BinaryTypeCode());
                    meta.types.reserve(n);
                    for (BinaryType bt : bts) meta.types.push_back(AdditionalInfo(bt));
                }
                // System classes have no library id in the stream; reading one would swallow the
                // start of the first value.
                if (!meta.system) {
                    meta.library = I32();
                    RequireLibrary(meta.library);
                }
                // The layout is registered before the values are read, because an object nested in
                // them may already refer to it by this id.
                metas_.push_back(std::move(meta));
                size_t index = metas_.size() - 1;
                if (!metaById_.emplace(id, index).second) Refuse("object id " + std::to_string(id) + " used twice");
                ClassValues(id, index, depth);
                return id;
            }
            case Record::BinaryObjectString: {
                int32_t id = I32();
                std::string text = Str();
                Obj& o = NewObject(id);
                o.kind = Obj::Kind::String;
                o.text = std::move(text);
                return id;
            }
            case Record::ArraySinglePrimitive: {
                int32_t id = I32();
                int32_t len = Count("array length");
                TypeSpec elem;
                // This record implies primitive elements and gives only the primitive code, so bt
                // is filled in by hand to let Array treat both array forms alike.
                elem.bt = BinaryType::Primitive;
                elem.prim = PrimitiveCode();
                return Array(id, ArrayShape::Single, {len}, {}, elem, depth);
            }
            case Record::ArraySingleObject:
            case Record::ArraySingleString: {
                int32_t id = I32();
                int32_t len = Count("array length");
                TypeSpec elem;
                elem.bt = r == Record::ArraySingleString ? BinaryType::String : BinaryType::Object;
                return Array(id, ArrayShape::Single, {len}, {}, elem, depth);
            }
            case Record::BinaryArray: {
                int32_t id = I32();
                uint8_t shape = U8();
                if (shape > 5) Refuse("unknown array shape");
                int32_t rank = I32();
                // Bounds the loops that read one length, and for some shapes one lower bound, per
                // dimension.
                if (rank < 1 || rank > kMaxRank) Refuse("array rank out of range");
                std::vector<int32_t> lengths, lower;
                for (int32_t i = 0; i < rank; ++i) lengths.push_back(Count("array length"));
                auto s = static_cast<ArrayShape>(shape);
                // Lower bounds are present in the stream only for the three offset shapes.
                if (s == ArrayShape::SingleOffset || s == ArrayShape::JaggedOffset || s == ArrayShape::RectangularOffset)
                    for (int32_t i = 0; i < rank; ++i) lower.push_back(I32());
                TypeSpec elem = AdditionalInfo(BinaryTypeCode());
                if (elem.bt == BinaryType::Class) RequireLibrary(elem.library);
                return Array(id, s, std::move(lengths), std::move(lower), elem, depth);
            }
            default: Refuse("record " + std::to_string(int(r)) + " is not an object");
        }
    }

    void ClassValues(int32_t id, size_t metaIndex, int depth) {
        // Read the values before creating the object: nested objects may be added meanwhile.
        const size_t n = metas_[metaIndex].members.size();
        std::vector<Value> values;
        values.reserve(std::min(n, Remaining()));  // every value takes at least one byte
        for (size_t i = 0; i < n; ++i) {
            const ClassMeta& meta = metas_[metaIndex];  // metas_ may grow while reading nested objects
            // A primitive member is stored as bare bytes with no record byte in front; any other
            // member begins with one. The choice decides how many bytes are consumed, so a wrong
            // type here would misread the rest of the stream.
            Primitive raw = meta.typed ? (meta.types[i].bt == BinaryType::Primitive ? meta.types[i].prim : Primitive::None)
                                       : KnownPrimitive(meta, meta.members[i]);
            if (raw != Primitive::None)
                values.push_back(PrimitiveValue(raw));
            else
                values.push_back(RecordValue(static_cast<Record>(U8()), depth));
        }
        Obj& o = NewObject(id);
        o.kind = Obj::Kind::Class;
        o.meta = metaIndex;
        o.values = std::move(values);
    }

    // A record without member types leaves the reader to know them from the class, as .NET does by
    // reflection; these are the primitive members of the classes a profile holds.
    static Primitive KnownPrimitive(const ClassMeta& meta, std::string_view member) {
        static const std::unordered_map<std::string_view, Primitive> user = {
            {"Money", Primitive::Int32},          {"slothPlayed", Primitive::Boolean},
            {"catPlayed", Primitive::Boolean},    {"unicornPlayed", Primitive::Boolean},
            {"cardsUnlocked", Primitive::Int32},  {"puzzlesAvailable", Primitive::Int32},
            {"starsAmount", Primitive::Int32},    {"FirstTime", Primitive::Boolean},
            {"Muted", Primitive::Boolean},        {"Advertisment", Primitive::Boolean},
            {"lastDayConected", Primitive::Int32}, {"lastDate", Primitive::DateTime},
            {"currStreak", Primitive::Int32},
        };
        // A member not in the table, such as Name or Items, yields None and is read as a record.
        if (meta.name == "User") {
            auto it = user.find(member);
            return it == user.end() ? Primitive::None : it->second;
        }
        // .NET keeps the number of an enum in a field called value__.
        if (meta.name == "ItemState" && member == "value__") return Primitive::Int32;
        // _items is not named here because it is an array, which is written as a record.
        if (meta.system && meta.name.starts_with(kStringListPrefix) && (member == "_size" || member == "_version"))
            return Primitive::Int32;
        return Primitive::None;
    }

    Value PrimitiveValue(Primitive p) {
        Value v;
        v.kind = Value::Kind::Prim;
        v.prim = p;
        if (size_t size = PrimitiveSize(p)) {
            v.bits = Le(size);
        } else if (p == Primitive::Char) {
            uint8_t lead = U8();
            // The character is UTF-8 and its lead byte tells how many bytes follow: E2 means two
            // more. The bytes are packed into bits as they stand, not decoded.
            size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
            v.bits = lead | (Le(extra) << 8);
        } else if (p == Primitive::Decimal) {
            Str();  // kept as text in the file; no member of the profile is a decimal
        } else {
            Refuse("primitive type " + std::to_string(int(p)) + " has no value");
        }
        return v;
    }

    // A value written as a record of its own: a member that is not a primitive, or an array element.
    Value RecordValue(Record r, int depth) {
        // A library record may come in front of the value that needs it. It is not a value itself,
        // so reading goes on until one turns up.
        while (r == Record::BinaryLibrary) {
            Library();
            r = static_cast<Record>(U8());
        }
        Value v;
        switch (r) {
            case Record::ObjectNull: return v;
            case Record::MemberReference:
                v.kind = Value::Kind::Ref;
                // Not looked up yet, as the object may come later; Mapper::Get refuses an id that
                // never appeared.
                v.ref = I32();
                return v;
            case Record::MemberPrimitiveTyped: {
                Primitive p = PrimitiveCode();
                return PrimitiveValue(p);
            }
            default:
                if (!IsObjectRecord(r)) Refuse("unexpected record " + std::to_string(int(r)) + " as a value");
                v.kind = Value::Kind::Ref;
                // The nested object goes into the object table and only its id stays here, so
                // inline objects and back references look the same to Mapper.
                v.ref = ParseObject(r, depth + 1);
                return v;
        }
    }

    int32_t Array(int32_t id, ArrayShape shape, std::vector<int32_t> lengths, std::vector<int32_t> lower,
                  const TypeSpec& elem, int depth) {
        uint64_t total = 1;
        for (int32_t n : lengths) {
            total *= uint64_t(n);
            if (total > (uint64_t(1) << 40)) Refuse("array too large");  // no overflow below
        }
        Obj o;
        o.kind = Obj::Kind::Array;
        o.shape = shape;
        o.lengths = std::move(lengths);
        o.lowerBounds = std::move(lower);
        o.elem = elem;
        if (elem.bt == BinaryType::Primitive) {
            size_t size = PrimitiveSize(elem.prim);
            if (size == 0) Refuse("array of variable-size primitives");
            // Limits the copy to bytes that are really in the file. For 10 Int32 elements, 40
            // bytes must remain.
            if (total * size > Remaining()) Refuse("array does not fit the file");
            o.raw.assign(in_.begin() + pos_, in_.begin() + pos_ + total * size);
            pos_ += total * size;
        } else {
            // Summed over every record array in the stream, not per array, and tested before the
            // reserve. Many small arrays therefore meet the same limit as one large one.
            slots_ += total;
            if (slots_ > kMaxSlots) Refuse("arrays too large");
            o.elems.reserve(total);
            while (o.elems.size() < total) {
                auto r = static_cast<Record>(U8());
                uint64_t nulls = 0;
                if (r == Record::ObjectNullMultiple256) nulls = U8();
                else if (r == Record::ObjectNullMultiple) nulls = uint64_t(Count("null run"));
                if (r == Record::ObjectNullMultiple256 || r == Record::ObjectNullMultiple) {
                    // An empty run is refused because it adds no element. The subtraction cannot
                    // wrap, since the loop runs only while elements are still missing.
                    if (nulls == 0 || nulls > total - o.elems.size()) Refuse("null run past the end of its array");
                    // The added slots are default Values, which are nulls. In an array of 4 with
                    // one string read, a run of 3 completes it.
                    o.elems.resize(o.elems.size() + nulls);
                } else {
                    // Any other record fills exactly one slot, a single null included.
                    o.elems.push_back(RecordValue(r, depth));
                }
            }
        }
        // Entered after its elements, so objects nested in it are in the table first. An element
        // may still refer to this id, because references are resolved later.
        NewObject(id) = std::move(o);
        return id;
    }

    std::span<const uint8_t> in_;
    size_t pos_ = 0;
    int32_t rootId_ = 0;
    uint64_t slots_ = 0;
    std::unordered_map<int32_t, std::string> libraries_;
    std::unordered_map<int32_t, Obj> objects_;
    // Object id to index in metas_. Indexes are used because metas_ grows during parsing and would
    // invalidate pointers.
    std::unordered_map<int32_t, size_t> metaById_;
    std::vector<ClassMeta> metas_;
};

// ---- from the object graph to the profile

class Mapper {
public:
    // Keeps only a reference, so the parser must outlive the mapper and have finished Run.
    explicit Mapper(const Parser& p) : p_(p) {}

    // Members are found by name, so their order in the stream does not matter. A member that is
    // absent refuses the whole profile, while a null string, list or array gives a default.
    User Map() {
        const Obj& root = Get(p_.rootId(), "root");
        if (root.kind != Obj::Kind::Class || Meta(root).name != "User") Refuse("the root is not a User");
        User u;
        u.Name = String(Member(root, "Name")).value_or("");
        u.Language = String(Member(root, "Language")).value_or("en");
        u.Money = Int(root, "Money");
        List(Member(root, "UnlockedGames"), u);
        u.slothPlayed = Bool(root, "slothPlayed");
        u.catPlayed = Bool(root, "catPlayed");
        u.unicornPlayed = Bool(root, "unicornPlayed");
        Items(Member(root, "Items"), u.Items);
        u.bathConsumables = Ints(Member(root, "bathConsumables"), "bathConsumables");
        u.lakeConsumables = Ints(Member(root, "lakeConsumables"), "lakeConsumables");
        u.foodConsumables = Ints(Member(root, "foodConsumables"), "foodConsumables");
        u.ninjaFruitAds = Bools(Member(root, "ninjaFruitAds"), "ninjaFruitAds");
        u.cardsUnlocked = Int(root, "cardsUnlocked");
        u.puzzlesAvailable = Int(root, "puzzlesAvailable");
        u.consumibleAds = Bools(Member(root, "consumibleAds"), "consumibleAds");
        u.starsAmount = Int(root, "starsAmount");
        u.FirstTime = Bool(root, "FirstTime");
        u.Muted = Bool(root, "Muted");
        u.Advertisment = Bool(root, "Advertisment");
        u.lastDayConected = Int(root, "lastDayConected");
        u.lastDate = Date(root, "lastDate");
        u.currStreak = Int(root, "currStreak");
        return u;
    }

private:
    // Meaningful only for class objects: other kinds leave meta at 0, so callers test the kind
    // first.
    const ClassMeta& Meta(const Obj& o) const { return p_.metas()[o.meta]; }

    const Obj& Get(int32_t id, std::string_view what) const {
        auto it = p_.objects().find(id);
        if (it == p_.objects().end()) Refuse(std::string(what) + " refers to a missing object");
        return it->second;
    }

    // The type must match exactly and nothing is widened: an Int16 where an Int32 belongs is
    // refused.
    static const Value& Prim(const Value& v, Primitive p, std::string_view what) {
        if (v.kind != Value::Kind::Prim || v.prim != p) Refuse(std::string(what) + " has the wrong type");
        return v;
    }

    const Value& Member(const Obj& o, std::string_view name) const {
        const ClassMeta& m = Meta(o);
        for (size_t i = 0; i < m.members.size(); ++i)
            if (m.members[i] == name) return o.values[i];
        Refuse(m.name + " has no member " + std::string(name));
    }

    int32_t Int(const Obj& o, std::string_view name) const {
        // Going through uint32_t restores the sign: the bits FFFFFFFF become -1.
        return static_cast<int32_t>(static_cast<uint32_t>(Prim(Member(o, name), Primitive::Int32, name).bits));
    }
    bool Bool(const Obj& o, std::string_view name) const {
        return Prim(Member(o, name), Primitive::Boolean, name).bits != 0;
    }
    engine::DateTime Date(const Obj& o, std::string_view name) const {
        uint64_t bits = Prim(Member(o, name), Primitive::DateTime, name).bits;
        engine::DateTime d;
        d.ticks = static_cast<int64_t>(bits & kTicksMask);
        // 62 bits can hold about 4.6e18, more than the largest date of about 3.16e18, so the mask
        // alone is not enough.
        if (d.ticks > kMaxTicks) Refuse(std::string(name) + " is past the largest date");
        uint64_t kind = bits >> 62;
        d.kind = kind == 0 ? engine::DateTime::Kind::Unspecified
                 : kind == 1 ? engine::DateTime::Kind::Utc
                             : engine::DateTime::Kind::Local;  // 3 is local time in a repeated hour
        return d;
    }

    // Nothing means a null reference, which is distinct from an empty string; the caller picks the
    // default.
    std::optional<std::string> String(const Value& v) const {
        if (v.kind == Value::Kind::Null) return std::nullopt;
        if (v.kind != Value::Kind::Ref) Refuse("a string member has the wrong type");
        const Obj& o = Get(v.ref, "a string");
        if (o.kind != Obj::Kind::String) Refuse("a string member has the wrong type");
        return o.text;
    }

    // A single-dimension array with zero lower bound, or nothing for a null member.
    const Obj* Array(const Value& v, std::string_view name) const {
        if (v.kind == Value::Kind::Null) return nullptr;
        if (v.kind != Value::Kind::Ref) Refuse(std::string(name) + " has the wrong type");
        const Obj& o = Get(v.ref, name);
        if (o.kind != Obj::Kind::Array) Refuse(std::string(name) + " is not an array");
        bool single = o.lengths.size() == 1 &&
                      (o.shape == ArrayShape::Single ||
                       (o.shape == ArrayShape::SingleOffset && o.lowerBounds.size() == 1 && o.lowerBounds[0] == 0));
        if (!single) Refuse(std::string(name) + " is not a single-dimension array");
        return &o;
    }

    // A null member comes through as nullptr, which Ints and Bools turn into an empty list.
    const Obj* PrimArray(const Value& v, Primitive p, std::string_view name) const {
        const Obj* o = Array(v, name);
        if (o && (o->elem.bt != BinaryType::Primitive || o->elem.prim != p))
            Refuse(std::string(name) + " has the wrong element type");
        return o;
    }

    std::vector<int32_t> Ints(const Value& v, std::string_view name) const {
        std::vector<int32_t> out;
        if (const Obj* o = PrimArray(v, Primitive::Int32, name)) {
            // Array stored exactly four bytes per element, so the division leaves no remainder.
            out.resize(o->raw.size() / 4);
            for (size_t i = 0; i < out.size(); ++i) {
                const uint8_t* b = &o->raw[4 * i];
                // Assembled byte by byte so that the result does not depend on the host's byte
                // order.
                out[i] = static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                                              uint32_t(b[3]) << 24);
            }
        }
        return out;
    }

    std::vector<bool> Bools(const Value& v, std::string_view name) const {
        std::vector<bool> out;
        if (const Obj* o = PrimArray(v, Primitive::Boolean, name))
            for (uint8_t b : o->raw) out.push_back(b != 0);
        return out;
    }

    // Each element is a reference to an object of its own, whose value__ holds the number; 3
    // becomes Unblocked.
    void Items(const Value& v, std::vector<ItemState>& out) const {
        const Obj* o = Array(v, "Items");
        if (!o) return;
        if (o->elem.bt != BinaryType::Class || o->elem.name != "ItemState")
            Refuse("Items has the wrong element type");
        out.reserve(o->elems.size());
        for (const Value& e : o->elems) {
            // An empty slot is refused, unlike a null name in UnlockedGames, because an item
            // always has a state.
            if (e.kind != Value::Kind::Ref) Refuse("an item is not an ItemState");
            const Obj& item = Get(e.ref, "an item");
            if (item.kind != Obj::Kind::Class || Meta(item).name != "ItemState") Refuse("an item is not an ItemState");
            out.push_back(static_cast<ItemState>(Int(item, "value__")));
        }
    }

    void List(const Value& v, User& u) const {
        if (v.kind == Value::Kind::Null) return;
        if (v.kind != Value::Kind::Ref) Refuse("UnlockedGames has the wrong type");
        const Obj& list = Get(v.ref, "UnlockedGames");
        if (list.kind != Obj::Kind::Class || !Meta(list).name.starts_with(kStringListPrefix))
            Refuse("UnlockedGames is not a list of strings");
        // A .NET list may own a longer array than it uses. With _size 2 and four slots in _items,
        // only the first two are names and the rest is spare room.
        int32_t size = Int(list, "_size");
        u.unlockedGamesVersion = Int(list, "_version");
        const Obj* items = Array(Member(list, "_items"), "UnlockedGames");
        // With a null _items the capacity is 0, so only a _size of 0 passes the test below and the
        // loop never touches the missing array.
        size_t capacity = items ? items->elems.size() : 0;
        if (items && items->elem.bt != BinaryType::String && items->elem.bt != BinaryType::Object)
            Refuse("UnlockedGames has the wrong element type");
        if (size < 0 || size_t(size) > capacity) Refuse("UnlockedGames counts more names than its array holds");
        // A null name becomes an empty string, which keeps the count and the positions of the
        // others.
        for (int32_t i = 0; i < size; ++i) u.UnlockedGames.push_back(String(items->elems[i]).value_or(""));
    }

    const Parser& p_;
};

}  // namespace

// error may be null and is written only on a refusal, so text the caller put there beforehand
// survives a successful read.
std::optional<User> NrbfReader::ReadUser(std::span<const uint8_t> bytes, std::string* error) {
    try {
        Parser parser(bytes);
        parser.Run();
        return Mapper(parser).Map();
    } catch (const Refusal& r) {
        if (error) *error = r.why;
        return std::nullopt;
    }
}
