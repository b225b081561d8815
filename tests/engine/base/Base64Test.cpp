/*
 * Encodes and decodes texts that need zero, one or two padding signs, allows a line break at the
 * end, and expects no result for wrong padding or foreign characters.
 */
#include "engine/base/Base64.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Base64, WritesAndReadsEachLengthOfPaddingAndRefusesBrokenText)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\0\x80", 4}, "+/8AgA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text + "\n"), bytes);
    }
    for (const char* broken : {"Zg=", "Z===", "Z=g=", "Zm9!"})
        EXPECT_FALSE(DecodeBase64(broken)) << broken;
}
