/*
 * Encodes an object tree as an [MS-NRBF] stream in a single run. The root is written first with
 * its inner objects in place, while each array leaves a reference and waits in a queue that is
 * drained afterwards. A root with a library, a string and an integer array takes id 1, its library
 * 2, the string 3 and the array 4, whose body follows the root. The queue points into the caller's
 * tree, which must stay unchanged until the end.
 */
#include <deque>
#include <map>

#include "engine/storage/Nrbf.h"
#include "engine/storage/NrbfRecords.h"

namespace engine::nrbf {
namespace {

// Mirrors the class names that the reader gives to items, so a list that was read is written with
// the same item type.
BinaryType TypeOf(const ClassName& type) {
    if (type.name.empty()) return BinaryType::Object;
    if (type.name == StringClass) return BinaryType::String;
    return type.library.empty() ? BinaryType::SystemClass : BinaryType::Class;
}

// Null and Array count as Object, a slot that can hold any record.
BinaryType TypeOf(const Value& value) {
    if (value.As<int32_t>() || value.As<float>()) return BinaryType::Primitive;
    if (value.As<std::string>()) return BinaryType::String;
    if (value.As<IntArray>()) return BinaryType::PrimitiveArray;
    if (const auto* object = value.As<Object>()) return TypeOf(object->type);
    return BinaryType::Object;
}

// Also gives the item type of an IntArray, which is Int32.
PrimitiveType PrimitiveOf(const Value& value) {
    return value.As<float>() ? PrimitiveType::Single : PrimitiveType::Int32;
}

/// Writes objects where they stand. Arrays may only stand at the top level, so they are linked and follow the root.
class Writer {
public:
    std::string WriteStream(const Object& root) {
        constexpr int32_t RootId = 1, NoHeader = -1, MajorVersion = 1, MinorVersion = 0;
        Write(RecordType::StreamHeader, RootId, NoHeader, MajorVersion, MinorVersion);
        _lastId = RootId;
        WriteObject(root, RootId);
        // Writing an array may queue further ones, so the loop runs until none is left.
        for (; !_arrays.empty(); _arrays.pop_front()) WriteArray(*_arrays.front().second, _arrays.front().first);
        Write(RecordType::MessageEnd);
        return std::move(_bytes);
    }

private:
    // Appends the raw bytes of each value, left to right. The argument's type sets the width,
    // which is why sizes are cast to int32_t first.
    template <class... T>
    void Write(T... values) {
        (_bytes.append(reinterpret_cast<const char*>(&values), sizeof(T)), ...);
    }

    // A length of 300 is written as AC 02: the low seven bits with the top bit set, then 300 >> 7
    // = 2.
    void WriteText(std::string_view text) {
        size_t length = text.size();
        for (; length >= 128; length >>= 7) Write(uint8_t(length | 128));
        Write(uint8_t(length));
        _bytes += text;
    }

    // Writes a whole record, so it must be called before the record that needs the library is
    // begun.
    void DeclareLibrary(const ClassName& type) {
        if (type.library.empty() || _libraries.contains(type.library)) return;
        Write(RecordType::Library, _libraries[type.library] = ++_lastId);
        WriteText(type.library);
    }

    void WriteTypeDetails(const ClassName& type) {
        const BinaryType binary = TypeOf(type);
        if (binary == BinaryType::SystemClass || binary == BinaryType::Class) WriteText(type.name);
        if (binary == BinaryType::Class) Write(_libraries.at(type.library));
    }

    // The value must be an int32_t or a float.
    void WriteNumber(const Value& value) {
        if (const auto* whole = value.As<int32_t>()) return Write(*whole);
        Write(*value.As<float>());
    }

    void WriteRecord(const Value& value) {
        if (value.As<std::monostate>()) {
            Write(RecordType::ObjectNull);
        } else if (TypeOf(value) == BinaryType::Primitive) {
            Write(RecordType::MemberPrimitiveTyped, PrimitiveOf(value));
            WriteNumber(value);
        } else if (const auto* text = value.As<std::string>()) {
            Write(RecordType::ObjectString, ++_lastId);
            WriteText(*text);
        } else if (const auto* object = value.As<Object>()) {
            WriteObject(*object, ++_lastId);
        } else {
            // The id is given out now and the array is written under it later.
            Write(RecordType::MemberReference, ++_lastId);
            _arrays.emplace_back(_lastId, &value);
        }
    }

    void WriteObject(const Object& object, int32_t id) {
        DeclareLibrary(object.type);
        // The type details below name the libraries of inner objects before those objects are
        // written, so they are declared ahead.
        for (const auto& [name, value] : object.members) {
            if (const auto* inner = value.As<Object>()) DeclareLibrary(inner->type);
        }

        const bool system = object.type.library.empty();
        Write(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        WriteText(object.type.name);
        Write(int32_t(object.members.size()));
        for (const auto& [name, value] : object.members) WriteText(name);
        // All types, then all details, then the library id: the order in which ReadLayout takes
        // them.
        for (const auto& [name, value] : object.members) Write(TypeOf(value));
        for (const auto& [name, value] : object.members) {
            if (TypeOf(value) == BinaryType::Primitive || value.As<IntArray>()) Write(PrimitiveOf(value));
            if (const auto* inner = value.As<Object>()) WriteTypeDetails(inner->type);
        }
        if (!system) Write(_libraries.at(object.type.library));

        for (const auto& [name, value] : object.members) {
            TypeOf(value) == BinaryType::Primitive ? WriteNumber(value) : WriteRecord(value);
        }
    }

    void WriteArray(const Value& value, int32_t id) {
        if (const auto* numbers = value.As<IntArray>()) {
            Write(RecordType::ArraySinglePrimitive, id, int32_t(numbers->size()), PrimitiveType::Int32);
            for (const int32_t number : *numbers) Write(number);
            return;
        }
        const Array& array = *value.As<Array>();
        constexpr int32_t Rank = 1;
        DeclareLibrary(array.itemType);
        Write(RecordType::BinaryArray, id, ArrayShape::Single, Rank, int32_t(array.items.size()));
        Write(TypeOf(array.itemType));
        WriteTypeDetails(array.itemType);
        // Items are full records even when they are numbers, since TypeOf of a class name does not
        // yield Primitive.
        for (const Value& item : array.items) WriteRecord(item);
    }

    std::string _bytes;
    // Libraries, objects, strings and arrays share this one sequence, so no two get the same id.
    int32_t _lastId = 0;
    std::map<std::string, int32_t> _libraries;
    std::deque<std::pair<int32_t, const Value*>> _arrays;
};

}  // namespace

std::string Encode(const Object& root) {
    return Writer().WriteStream(root);
}

}  // namespace engine::nrbf
