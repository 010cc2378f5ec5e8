#include "Targets.h"

#include <gtest/gtest.h>

namespace {

struct Finding {
    const char* what;
    void (*run)(std::string_view bytes);
    std::string_view bytes;
};

/// Inputs with which the fuzzers once broke a reader, one row each.
const Finding FINDINGS[] = {
    {"two keys that differ only in malformed UTF-8", Fuzz::JsonText, "{\"p\xfe\":1, \"p\xff\":2}"},
};

TEST(Fuzz, NoFindingComesBack) {
    for (const Finding& finding : FINDINGS) {
        EXPECT_NO_THROW(finding.run(finding.bytes)) << finding.what;
    }
}

} // namespace
