#pragma once

#include <map>

#include "engine/storage/Archive.h"
#include "engine/storage/Nrbf.h"

// Carries any record that an `Archive` can carry to and from [MS-NRBF], by its field names.

namespace engine::nrbf {

/// What a record's own fields do not tell: the class names under which it is stored.
struct Schema {
    ClassName root;
    /// By field name: the class of an enumeration, or of a list's items. Lists that are not named hold integers.
    std::map<std::string, ClassName, std::less<>> fields;
};

/// Fields that are missing, null or of another kind keep their defaults, and unknown ones are passed over. False when
/// the stream cannot be read or holds another class than the schema's, whose library does not matter.
bool ReadRecord(std::string_view bytes, const Schema& schema, const Archivable& record);

std::string WriteRecord(const Schema& schema, const Archivable& record);

}  // namespace engine::nrbf
