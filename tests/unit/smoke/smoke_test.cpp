/*
 * A test that always passes, so running it shows the test binary built and linked.
 */
#include <gtest/gtest.h>

TEST(Build, CoreLinks) { SUCCEED(); }
