/*
 * Checks that ASCII text survives CString's conversion to Unicode and back.
 */
#include "platform/CString.h"

#include <gtest/gtest.h>

TEST(CString, AsciiRoundTrip) {
    CString s("class");
    EXPECT_EQ(s.GetLength(), 5);
    EXPECT_EQ(CString::FromUnicode(s.ToUnicode()), s);
}
