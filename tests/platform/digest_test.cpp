/*
 * Compares SHA-256 and MD5 digests with known results through their hex form, then checks that a
 * zero byte does not end the input and that both letter cases of the hex form work.
 */
#include "platform/digest.h"

#include <gtest/gtest.h>

namespace {

using platform::Digest;

struct Vector {
    const char* input;
    const char* sha256;
    const char* md5;
};

// Published test vectors of both algorithms.
const Vector kVectors[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855", "d41d8cd98f00b204e9800998ecf8427e"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", "900150983cd24fb0d6963f7d28e17f72"},
    {"The quick brown fox jumps over the lazy dog",
     "d7a8fbb307d7809469ca9abcb0082e4f8d5651e46d3cdb762d02d0bf37c9e592", "9e107d9d372bb6826bd81d3542a419d6"},
};

TEST(DigestTest, KnownVectorsInLowerCaseHex) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.input);
        auto sha = Digest::Sha256(v.input);
        auto md5 = Digest::Md5(v.input);
        ASSERT_TRUE(sha.has_value());
        ASSERT_TRUE(md5.has_value());
        EXPECT_EQ(Digest::ToHex(*sha, false), v.sha256);
        EXPECT_EQ(Digest::ToHex(*md5, false), v.md5);
    }
}

TEST(DigestTest, HashesEveryByteIncludingZerosAndUpperCaseHex) {
    // The explicit length 3 keeps the zero and the b; from the literal alone the string would end
    // after the a.
    std::string withZero("a\0b", 3);
    auto full = Digest::Sha256(withZero);
    // A hash that stopped at the first zero byte would give this same digest for both inputs.
    auto cut = Digest::Sha256("a");
    ASSERT_TRUE(full && cut);
    EXPECT_NE(*full, *cut);
    const std::uint8_t bytes[] = {0x00, 0x0F, 0xA0, 0xFF};
    EXPECT_EQ(Digest::ToHex(bytes, true), "000FA0FF");
    EXPECT_EQ(Digest::ToHex(bytes, false), "000fa0ff");
}

} // namespace
