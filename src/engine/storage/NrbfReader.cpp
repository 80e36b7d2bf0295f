/*
 * Decodes an [MS-NRBF] stream into one tree of values, in two passes. The first walks the records
 * in order and files those that have an id, keeping references as bare ids because their targets
 * may come later. The second starts at the root id from the header and copies what it reaches, so
 * a record that is linked twice appears twice. Input that fails a check throws Malformed, which
 * Decode turns into an empty result. Both passes limit memory and nesting, since counts and ids
 * come from the stream.
 */
#include <bit>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/storage/Nrbf.h"
#include "engine/storage/NrbfRecords.h"

namespace engine::nrbf {
namespace {

// Read copies stored bytes straight into numbers, and the format is little-endian.
static_assert(std::endian::native == std::endian::little);

// Depth counts from 0, so 32 is still accepted and 33 is refused. This bounds the recursion of
// ReadNode and of Resolve.
constexpr int MaxDepth = 32;

// A run of nulls or a shared reference makes a few bytes stand for many values, so each pass pays for what it builds
// out of an allowance that grows with the stream.
constexpr size_t BaseAllowance = 4 << 20;
// A stream of 1000 bytes gives each pass 4194304 + 1000 * 8 = 4202304 bytes.
constexpr size_t AllowancePerByte = 8;

struct Malformed {};

void Require(bool condition) {
    if (!condition) throw Malformed{};
}

/// The bytes of memory that one pass may still use.
class Allowance {
public:
    explicit Allowance(size_t streamSize) : _left(BaseAllowance + streamSize * AllowancePerByte) {}

    // Dividing what is left, instead of multiplying the count, keeps a huge count from overflowing
    // past the check. With 10 bytes left and 4 for each, a count of 2 passes and 3 throws.
    void Spend(size_t count, size_t bytesEach = 1) {
        Require(count <= _left / bytesEach);
        _left -= count * bytesEach;
    }

private:
    size_t _left;
};

/// How a member or an array item is stored.
struct SlotType {
    // The default matters: a class record without type information leaves its members as Object,
    // so each is read as a full record.
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;
    ClassName className;
};

/// The members of a class, declared by its first instance and shared by the later ones.
struct Layout {
    ClassName type;
    std::vector<std::string> names;
    std::vector<SlotType> types;
};

/// The id of another record, which may come later in the stream.
struct Link {
    int32_t id;
};

using Slot = std::variant<Value, Link>;

/// A record with an id: an object (it has a layout), an array of slots, or a finished value.
struct Node {
    std::shared_ptr<const Layout> layout;
    // Being set is what marks an array, even if the class name in it is empty.
    std::optional<ClassName> itemType;
    std::vector<Slot> slots;
    Value value;
};

/// Reads all records of a stream, then follows the links from its root.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes), _reading(bytes.size()), _linking(bytes.size()) {}

    // Nothing is resolved before MessageEnd, as a link may point to a record further on. Bytes
    // after MessageEnd are not looked at.
    Value ReadStream() {
        Require(Read<RecordType>() == RecordType::StreamHeader);
        const auto root = Read<int32_t>();
        Read<int32_t>();  // the header id
        // The major and minor version: 1.0 is accepted and nothing else.
        Require(Read<int32_t>() == 1);
        Require(Read<int32_t>() == 0);
        for (RecordType record; (record = NextRecord()) != RecordType::MessageEnd;) ReadNode(record, 0);
        return Resolve(Link{root}, 0);
    }

private:
    // The view points into the caller's bytes, which must outlive the Reader.
    std::string_view Take(size_t count) {
        Require(count <= _rest.size());
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    // An enum read this way may hold a code without a name, so the switches over them end in a
    // throw.
    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
        return value;
    }

    size_t ReadCount() {
        const auto count = Read<int32_t>();
        Require(count >= 0);
        return size_t(count);
    }

    // The length comes first, seven bits to a byte and the lowest group first; a set top bit means
    // that more follow. The bytes AC 02 give 44 + (2 << 7) = 300. A sixth byte is refused.
    std::string ReadText() {
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            Require(shift <= 28);
            const auto byte = Read<uint8_t>();
            length |= size_t(byte & 127) << shift;
            if (byte < 128) break;
        }
        return std::string(Take(length));
    }

    // A whole number that does not fit int32_t becomes a float and may lose precision: the UInt32
    // 4294967295 comes out as 4294967296.
    template <class T>
    Value ReadWhole() {
        const T whole = Read<T>();
        if (std::in_range<int32_t>(whole)) return int32_t(whole);
        return float(whole);
    }

    /// One UTF-8 sequence.
    std::string ReadCharacter() {
        Require(!_rest.empty());
        // The leading one bits of the first byte give the length: E2 is 11100010, so three bytes.
        // ASCII has none, hence the minimum of one.
        return std::string(Take(std::max(1, std::countl_one(uint8_t(_rest[0])))));
    }

    Value ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte: return ReadWhole<uint8_t>();
            case PrimitiveType::SByte: return ReadWhole<int8_t>();
            case PrimitiveType::Int16: return ReadWhole<int16_t>();
            case PrimitiveType::UInt16: return ReadWhole<uint16_t>();
            case PrimitiveType::Int32: return ReadWhole<int32_t>();
            case PrimitiveType::UInt32: return ReadWhole<uint32_t>();
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime: return ReadWhole<int64_t>();
            case PrimitiveType::UInt64: return ReadWhole<uint64_t>();
            case PrimitiveType::Single: return Read<float>();
            case PrimitiveType::Double: return float(Read<double>());
            case PrimitiveType::Char: return ReadCharacter();
            case PrimitiveType::Decimal: return ReadText();
        }
        throw Malformed{};
    }

    /// The type of the next record, after any libraries that are declared before it.
    RecordType NextRecord() {
        // Libraries may also stand between the members of an object, so ReadSlots comes through
        // here as well.
        RecordType record;
        while ((record = Read<RecordType>()) == RecordType::Library) {
            const auto id = Read<int32_t>();
            _libraries[id] = ReadText();
        }
        return record;
    }

    // An undeclared id gives an empty name instead of a failure. The name is charged because a
    // four-byte id can repeat a long one many times.
    std::string ReadLibrary() {
        const auto found = _libraries.find(Read<int32_t>());
        if (found == _libraries.end()) return {};
        _reading.Spend(found->second.size());
        return found->second;
    }

    // Reads what follows a BinaryType byte, which for some types is nothing. String gets a class
    // name all the same, so that a list of strings can be told from one of plain objects.
    void ReadTypeDetails(SlotType& type) {
        switch (type.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: type.primitive = Read<PrimitiveType>(); return;
            case BinaryType::SystemClass: type.className = {ReadText(), {}}; return;
            // Braces evaluate from left to right, so the name is read before the library id.
            case BinaryType::Class: type.className = {ReadText(), ReadLibrary()}; return;
            case BinaryType::String: type.className = {std::string(StringClass), {}}; return;
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: return;
        }
        throw Malformed{};
    }

    std::shared_ptr<const Layout> ReadLayout(bool typed, bool hasLibrary) {
        auto layout = std::make_shared<Layout>();
        layout->type.name = ReadText();
        const size_t count = ReadCount();
        // Each name takes at least its length byte, so a larger count must be wrong. This is
        // checked before memory is taken for it.
        Require(count <= _rest.size());
        _reading.Spend(count, sizeof(std::string) + sizeof(SlotType));
        for (size_t i = 0; i < count; ++i) layout->names.push_back(ReadText());
        layout->types.resize(count);
        if (typed) {
            // The stream holds the types of all members first and then the details of all, so the
            // two loops cannot be merged.
            for (SlotType& type : layout->types) type.binary = Read<BinaryType>();
            for (SlotType& type : layout->types) ReadTypeDetails(type);
        }
        if (hasLibrary) layout->type.library = ReadLibrary();
        return layout;
    }

    /// Reads slots until there are `count`; `typeOf` tells how the slot of an index is stored.
    std::vector<Slot> ReadSlots(size_t count, auto typeOf, int depth) {
        // Charged up front for all slots, because a run of nulls can ask for millions of them in
        // five bytes.
        _reading.Spend(count, sizeof(Slot));
        std::vector<Slot> slots;
        while (slots.size() < count) {
            const SlotType& type = typeOf(slots.size());
            // A primitive slot is a bare value with no record type before it.
            if (type.binary == BinaryType::Primitive) {
                slots.emplace_back(ReadPrimitive(type.primitive));
                continue;
            }
            size_t nulls = 0;
            switch (const RecordType record = NextRecord()) {
                case RecordType::ObjectNull: nulls = 1; break;
                case RecordType::ObjectNullMultiple256: nulls = Read<uint8_t>(); break;
                case RecordType::ObjectNullMultiple: nulls = ReadCount(); break;
                case RecordType::MemberPrimitiveTyped: slots.emplace_back(ReadPrimitive(Read<PrimitiveType>())); break;
                case RecordType::MemberReference: slots.emplace_back(Link{Read<int32_t>()}); break;
                // A nested record is filed under its own id like a top-level one, and the slot
                // keeps a link to it.
                default: slots.emplace_back(ReadNode(record, depth + 1));
            }
            // With 3 slots left, a run of 4 nulls throws. This keeps the size from passing the
            // count, on which the subtraction relies.
            Require(nulls <= count - slots.size());
            slots.resize(slots.size() + nulls);
        }
        return slots;
    }

    Node ReadObject(int32_t id, std::shared_ptr<const Layout> layout, int depth) {
        // Registered before the members are read, since one of them may be of the same class and
        // refer to this layout by id.
        _layouts.emplace(id, layout);
        const auto typeOf = [&](size_t index) -> const SlotType& { return layout->types[index]; };
        return {.layout = layout, .slots = ReadSlots(layout->types.size(), typeOf, depth)};
    }

    Node ReadItems(size_t count, const SlotType& type, int depth) {
        if (type.binary == BinaryType::Primitive && type.primitive == PrimitiveType::Int32) {
            // Each number takes four bytes of the stream, so the array cannot outgrow it and needs
            // no charge.
            Require(count <= _rest.size() / sizeof(int32_t));
            IntArray numbers(count);
            for (int32_t& number : numbers) number = Read<int32_t>();
            return {.value = std::move(numbers)};
        }
        const auto typeOf = [&](size_t) -> const SlotType& { return type; };
        return {.itemType = type.className, .slots = ReadSlots(count, typeOf, depth)};
    }

    // For a primitive array this reads the item type from the stream; for objects and strings
    // nothing more is stored.
    Node ReadSingleArray(BinaryType itemType, int depth) {
        const size_t count = ReadCount();
        SlotType type{.binary = itemType};
        ReadTypeDetails(type);
        return ReadItems(count, type, depth);
    }

    // All dimensions are flattened into one list: lengths 2 and 3 give 6 items.
    Node ReadGeneralArray(int depth) {
        const auto shape = Read<ArrayShape>();
        Require(shape <= ArrayShape::RectangularOffset);
        const size_t rank = ReadCount();
        size_t count = 1;
        for (size_t i = 0; i < rank; ++i) {
            count *= ReadCount();
            // Checked after each factor, so both factors stay below 2^31 and their product fits 64
            // bits.
            Require(std::in_range<int32_t>(count));
        }
        if (shape >= ArrayShape::SingleOffset) Take(rank * sizeof(int32_t));  // the lower bounds
        SlotType type{.binary = Read<BinaryType>()};
        ReadTypeDetails(type);
        return ReadItems(count, type, depth);
    }

    Node ReadBody(RecordType record, int32_t id, int depth) {
        switch (record) {
            case RecordType::ClassWithId: {
                // This id names an earlier object rather than a class. Each object registers its
                // layout, so any earlier one of the class will do.
                const auto layout = _layouts.find(Read<int32_t>());
                Require(layout != _layouts.end());
                return ReadObject(id, layout->second, depth);
            }
            case RecordType::SystemClassWithMembers: return ReadObject(id, ReadLayout(false, false), depth);
            case RecordType::ClassWithMembers: return ReadObject(id, ReadLayout(false, true), depth);
            case RecordType::SystemClassWithMembersAndTypes: return ReadObject(id, ReadLayout(true, false), depth);
            case RecordType::ClassWithMembersAndTypes: return ReadObject(id, ReadLayout(true, true), depth);
            case RecordType::ObjectString: return {.value = ReadText()};
            case RecordType::BinaryArray: return ReadGeneralArray(depth);
            case RecordType::ArraySinglePrimitive: return ReadSingleArray(BinaryType::Primitive, depth);
            case RecordType::ArraySingleObject: return ReadSingleArray(BinaryType::Object, depth);
            case RecordType::ArraySingleString: return ReadSingleArray(BinaryType::String, depth);
            // MessageEnd inside an object and a null at the top level end up here too.
            default: throw Malformed{};
        }
    }

    Link ReadNode(RecordType record, int depth) {
        Require(depth <= MaxDepth);
        const auto id = Read<int32_t>();
        // The body is read first, so nested records are filed before their parent. A repeated id
        // throws.
        Require(_nodes.emplace(id, ReadBody(record, id, depth)).second);
        return {id};
    }

    // Charged for each copy, as a text that is stored once can be linked many times.
    Value Copy(const Value& value) {
        if (const auto* text = value.As<std::string>()) _linking.Spend(text->size());
        if (const auto* numbers = value.As<IntArray>()) _linking.Spend(numbers->size(), sizeof(int32_t));
        return value;
    }

    ClassName Copy(const ClassName& type) {
        _linking.Spend(type.name.size() + type.library.size());
        return type;
    }

    /// A cycle ends here as nesting that is too deep.
    Value Resolve(const Slot& slot, int depth) {
        if (const auto* value = std::get_if<Value>(&slot)) return Copy(*value);
        const auto found = _nodes.find(std::get<Link>(slot).id);
        Require(found != _nodes.end() && depth <= MaxDepth);
        const Node& node = found->second;

        // The depth limit alone would not do: 32 nested arrays that each link twice to the next
        // would ask for 2^32 copies.
        _linking.Spend(node.slots.size(), sizeof(Member));
        if (node.layout) {
            Object object{Copy(node.layout->type), {}};
            for (size_t i = 0; i < node.slots.size(); ++i) {
                // There is a name for each slot, because ReadSlots returns exactly as many slots
                // as the layout has types.
                _linking.Spend(node.layout->names[i].size());
                object.members.push_back({node.layout->names[i], Resolve(node.slots[i], depth + 1)});
            }
            return object;
        }
        if (node.itemType) {
            Array array{Copy(*node.itemType), {}};
            for (const Slot& item : node.slots) array.items.push_back(Resolve(item, depth + 1));
            return array;
        }
        return Copy(node.value);
    }

    std::string_view _rest;
    Allowance _reading, _linking;
    std::unordered_map<int32_t, std::string> _libraries;
    std::unordered_map<int32_t, std::shared_ptr<const Layout>> _layouts;
    std::unordered_map<int32_t, Node> _nodes;
};

}  // namespace

// The first of several members with the same name is found. The pointer holds while the members
// are left unchanged.
const Value* Object::Find(std::string_view name) const {
    for (const Member& member : members) {
        if (member.name == name) return &member.value;
    }
    return nullptr;
}

// Spelt out, since Clang 14 crashes on defaulted comparisons of types that contain each other.
bool Object::operator==(const Object& other) const {
    return type == other.type && members == other.members;
}

bool Array::operator==(const Array& other) const {
    return itemType == other.itemType && items == other.items;
}

// Other exceptions, such as std::bad_alloc, pass through to the caller.
std::optional<Value> Decode(std::string_view bytes) {
    try {
        return Reader(bytes).ReadStream();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

}  // namespace engine::nrbf
