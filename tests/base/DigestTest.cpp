/*
 * Checks SHA-256 against published digests, and the hex form of raw bytes.
 */
#include "base/Digest.h"

#include <gtest/gtest.h>

namespace {

TEST(DigestTest, Sha256HexOfKnownTexts) {
  EXPECT_EQ(base::Digest::Sha256Hex(""),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(base::Digest::Sha256Hex("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(base::Digest::Sha256("abc")->size(), 32u);
  // The explicit length 3 keeps the leading zero byte from ending the string.
  EXPECT_EQ(base::Digest::ToHex(std::string("\x00\xff\x10", 3)), "00ff10");
}

}  // namespace
