/*
 * Carries records to and from the binary object format, with JSON in the middle. ReadRecord
 * decodes the bytes, checks the root's class name, turns the objects into JSON and lets
 * TryReadJson fill the record. WriteRecord goes the other way, and takes classes from the schema,
 * since JSON has none. The schema is searched by field name alone, whichever object holds the
 * field.
 */
#include "engine/storage/NrbfArchive.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace engine::nrbf {
namespace {

using Json = nlohmann::ordered_json;

// An enumeration is stored as an object with one member, and a list as an array with spare room and a count.
constexpr char EnumValue[] = "value__";
constexpr char ListItems[] = "_items", ListSize[] = "_size", ListVersion[] = "_version";
constexpr char CoreLibrary[] = "mscorlib";

Json ToJson(const Value& value);

Json ListToJson(const Value& items, const Value& size) {
    Json list = ToJson(items);
    if (!list.is_array() || !size.As<int32_t>()) return nullptr;
    // An array of 8 items with a size of 3 loses its last 5. The clamp keeps a negative or too
    // large size from reaching outside the array.
    const auto count = std::clamp<ptrdiff_t>(*size.As<int32_t>(), 0, std::ssize(list));
    list.erase(list.begin() + count, list.end());
    return list;
}

Json ObjectToJson(const Object& object) {
    // An enumeration is reduced to its bare number, the form in which an Archive reads one.
    if (const Value* number = object.Find(EnumValue)) return ToJson(*number);
    const Value *items = object.Find(ListItems), *size = object.Find(ListSize);
    if (items && size) return ListToJson(*items, *size);

    Json record = Json::object();
    // Appended without a look for repeats, which would take quadratic time on a hostile class.
    auto& fields = record.get_ref<Json::object_t&>();
    for (const auto& [name, member] : object.members) fields.emplace_back(name, ToJson(member));
    return record;
}

Json ToJson(const Value& value) {
    if (const auto* whole = value.As<int32_t>()) return *whole;
    if (const auto* number = value.As<float>()) return *number;
    if (const auto* text = value.As<std::string>()) return *text;
    if (const auto* numbers = value.As<IntArray>()) return *numbers;
    if (const auto* object = value.As<Object>()) return ObjectToJson(*object);
    const auto* array = value.As<Array>();
    // Only the empty value is left by now.
    if (!array) return nullptr;
    Json list = Json::array();
    for (const Value& item : array->items) list.push_back(ToJson(item));
    return list;
}

Object MakeList(const ClassName& itemType, Value items, int32_t count) {
    // For whole numbers the name becomes System.Collections.Generic.List`1[[System.Int32,
    // mscorlib]].
    const std::string name = fmt::format("System.Collections.Generic.List`1[[{}, {}]]", itemType.name,
                                         itemType.library.empty() ? CoreLibrary : itemType.library);
    return {{name, {}}, {{ListItems, std::move(items)}, {ListSize, count}, {ListVersion, 0}}};
}

/// `type` is the class that the schema gives the field, if any.
Value FromJson(const Json& json, const ClassName* type, const Schema& schema) {
    if (json.is_string()) return json.get<std::string>();
    // Must come before the other numbers: is_number holds for floats as well, and 2.5 would be cut
    // to 2.
    if (json.is_number_float()) return json.get<float>();
    // A whole number whose field has a class in the schema is an enumeration.
    if (json.is_number() && type) return Object{*type, {{EnumValue, json.get<int32_t>()}}};
    if (json.is_number() || json.is_boolean()) return json.get<int32_t>();

    const auto count = int32_t(json.size());
    // Without a class the items are taken for whole numbers, so a list of texts or records needs
    // an entry in the schema, or get throws.
    if (json.is_array() && !type) return MakeList({"System.Int32", {}}, json.get<IntArray>(), count);
    if (json.is_array()) {
        Array array{*type, {}};
        // The schema gives a list field the class of its items, and each item is built with it.
        for (const Json& item : json) array.items.push_back(FromJson(item, type, schema));
        return MakeList(*type, std::move(array), count);
    }
    // Null, and an object whose field has no class, become the empty value.
    if (!json.is_object() || !type) return {};

    Object object{*type, {}};
    for (const auto& [name, member] : json.items()) {
        const auto named = schema.fields.find(name);
        object.members.push_back(
            {name, FromJson(member, named == schema.fields.end() ? nullptr : &named->second, schema)});
    }
    return object;
}

}  // namespace

bool ReadRecord(std::string_view bytes, const Schema& schema, const Archivable& record) {
    const std::optional<Value> root = Decode(bytes);
    const Object* object = root ? root->As<Object>() : nullptr;
    // The library is not compared, only the name.
    if (!object || object->type.name != schema.root.name) return false;
    // Keys that ObjectToJson let through twice are refused when this text is parsed.
    return TryReadJson(ObjectToJson(*object).dump(-1, ' ', false, Json::error_handler_t::replace), record);
}

std::string WriteRecord(const Schema& schema, const Archivable& record) {
    // The root must come out as an Object, as a record does; for a bare text std::get would throw.
    return Encode(std::get<Object>(FromJson(Json::parse(WriteJson(record)), &schema.root, schema)));
}

}  // namespace engine::nrbf
