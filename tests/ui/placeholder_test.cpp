/*
 * Registers one test that passes whenever this source compiles and links.
 */
#include <gtest/gtest.h>
TEST(UiPlaceholder, Builds) { SUCCEED(); }
