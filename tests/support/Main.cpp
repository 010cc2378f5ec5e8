/*
 * Runs the tests, with the log watch installed before they start.
 */
#include "support/LogWatch.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Testing::WatchLog();
    return RUN_ALL_TESTS();
}
