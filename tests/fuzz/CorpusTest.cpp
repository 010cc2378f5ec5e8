/*
 * Replays every file in the fuzz corpus through the target its folder is named after and expects
 * that none throws.
 */
#include "Targets.h"

#include "platform/files/ProgramFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

struct Target {
    const char* name;
    void (*run)(std::string_view bytes);
};

// Each name is also the name of a folder under fuzz-corpus; a folder that is missing makes
// directory_iterator throw and fails the test.
constexpr Target TARGETS[] = {{"JsonText", Fuzz::JsonText},
                              {"ServerReply", Fuzz::ServerReply},
                              {"CacheFile", Fuzz::CacheFile},
                              {"SaveBucket", Fuzz::SaveBucket},
                              {"Recording", Fuzz::Recording}};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

/// Each seed that the fuzzers start from, and whatever they have added to the corpus, still passes.
TEST(Fuzz, EverySeedPasses) {
    const std::filesystem::path corpus = Platform::ProgramFolder() / "fuzz-corpus";
    for (const Target& target : TARGETS) {
        int seeds = 0;
        for (const auto& entry : std::filesystem::directory_iterator(corpus / target.name)) {
            EXPECT_NO_THROW(target.run(ReadFile(entry.path()))) << entry.path();
            ++seeds;
        }
        // An empty folder would otherwise pass without checking anything.
        EXPECT_GT(seeds, 0) << target.name;
    }
}

} // namespace
