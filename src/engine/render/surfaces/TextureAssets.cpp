/*
 * Holds a table from id to paint function and painted texture, so that an archive can carry the id
 * in place of the picture. `Field` goes through `IdOf` to write and through `Find` to read, which
 * paints on first use.
 */
#include "engine/render/surfaces/TextureAssets.h"

#include <map>

#include "engine/storage/Archive.h"

namespace engine::TextureAssets {
namespace {

struct Entry {
    std::function<TexturePtr()> paint;
    TexturePtr texture;
};

std::map<std::string, Entry, std::less<>>& Listed() {
    static std::map<std::string, Entry, std::less<>> listed;
    return listed;
}

}  // namespace

void Register(std::string id, std::function<TexturePtr()> paint) {
    Listed().try_emplace(std::move(id), Entry{std::move(paint), nullptr});
}

TexturePtr Find(std::string_view id) {
    const auto found = Listed().find(id);
    if (found == Listed().end()) return nullptr;
    Entry& entry = found->second;
    // A paint function that returns null leaves the entry unpainted, so the next `Find` calls it
    // again.
    if (!entry.texture) entry.texture = entry.paint();
    return entry.texture;
}

std::string IdOf(const TexturePtr& texture) {
    if (!texture) return {};
    // Matches by pointer; unpainted entries hold null, which the check above has already excluded.
    for (const auto& [id, entry] : Listed())
        if (entry.texture == texture) return id;
    return {};
}

void Field(Archive& archive, const char* key, TexturePtr& texture) {
    std::string id = archive.IsReading() ? std::string() : IdOf(texture);
    archive(key, id);
    if (archive.IsReading()) texture = id.empty() ? nullptr : Find(id);
}

}  // namespace engine::TextureAssets
