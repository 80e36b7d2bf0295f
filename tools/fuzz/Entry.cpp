#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>

#include "engine/core/Log.h"
#include "fuzz/Readers.h"

// What libFuzzer calls. It owns the command line, so the reader is named by KORVEL_READER.

namespace {

const fuzz::Reader& ChosenReader() {
    const char* name = std::getenv("KORVEL_READER");
    for (const fuzz::Reader& reader : fuzz::Readers()) {
        if (name && reader.name == name) return reader;
    }
    fmt::print(stderr, "korvel-fuzz: set KORVEL_READER to the name of a folder of tests/fixtures/fuzz.\n");
    std::exit(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const fuzz::Reader& reader = ChosenReader();
    engine::Log::SetConsoleLevel(engine::Log::Level::Silent);
    reader.feed({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
