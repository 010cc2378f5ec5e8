// The entry points of one libFuzzer program; the build names its target.

#include "Targets.h"

#include "engine/base/Log.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // Readers log what they reject; a fuzzer that printed each of those would do little else.
    Engine::Log::SetSink([](Engine::Log::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PICTODUEL_FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
