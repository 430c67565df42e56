/*
 * Checks Base64 encoding and decoding through two helpers that turn strings into bytes and back.
 * Whole text must survive both directions, while damaged text still decodes to something and
 * raises no error.
 */
#include "core/errors/CInvalidArgError.h"
#include "core/text/Base64Text.h"
#include "tests/support/Text.h"

#include <vector>

#include <gtest/gtest.h>

namespace orlo {
namespace {

String encode(std::string_view text)
{
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return base64Encode(bytes.data(), static_cast<int>(bytes.size()));
}

std::string decode(std::string_view text, IMemoryManager* manager = nullptr)
{
    const P<IMemoryBlock> block = base64Decode(text.data(), static_cast<int>(text.size()), manager);
    return {block->getData(), block->getData() + block->getSize()};
}

TEST(Base64Text, MatchesTheVectorsOfRfc4648)
{
    for (const auto& [bytes, text] : {std::pair{"", ""},
                                      {"f", "Zg=="},
                                      {"fo", "Zm8="},
                                      {"foo", "Zm9v"},
                                      {"foob", "Zm9vYg=="},
                                      {"fooba", "Zm9vYmE="},
                                      {"foobar", "Zm9vYmFy"},
                                      {"\x14\xFB\x9C\x03\xD9\x7E", "FPucA9l+"},
                                      {"\xFF\xFF", "//8="}}) {
        EXPECT_EQ(encode(bytes), text);
        EXPECT_EQ(decode(text), bytes);
    }
}

TEST(Base64Text, DecodesDamagedTextWithoutComplaint)
{
    // The last group lacks its padding and is dropped, which leaves the three bytes of the first.
    EXPECT_EQ(decode("Zm9vYmE"), "foo");
    // Padding ends its own group and not the text, so the three groups give f, fo and foo.
    EXPECT_EQ(decode("Zg==Zm8=Zm9v"), "ffofoo");
    // Characters outside the alphabet still yield three bytes for a group of four.
    EXPECT_EQ(decode("\xE9***"), "\xFF\xFF\xBF");
}

TEST(Base64Text, DecodesIntoAManagersBlock)
{
    const P<IMemoryManager> manager = createMemoryManager();
    EXPECT_EQ(decode("Zm9vYg==", manager.get()), "foob");
    // The helper has released its block by now. The 4 cached bytes show that it came from this
    // manager, with a capacity of 8.
    EXPECT_EQ(manager->getCachedBytes(), 4U);
}

TEST(Base64Text, RefusesNegativeLengths)
{
    EXPECT_THROW(base64Encode(nullptr, -1), CInvalidArgError);
    EXPECT_THROW(base64Decode("Zm9v", -1), CInvalidArgError);
}

} // namespace
} // namespace orlo
