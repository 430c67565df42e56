/*
 * Runs the same checks on two kinds of IMemoryBlock, one made directly as a CMemoryBlock and one
 * allocated by a memory manager, which must behave alike. The helper after builds a fresh block
 * from some bytes, applies an edit and returns the resulting content, so one line covers a whole
 * case. Errors are checked together with the content left behind, which must be the old one. The
 * exact capacities are tested for the heap block alone, because pooled blocks round theirs up.
 */
#include "core/errors/CEndOfStreamError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/memory/CMemoryBlock.h"
#include "core/memory/IMemoryManager.h"
#include "tests/support/CWire.h"

#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace orlo {
namespace {

std::string contentOf(const IMemoryBlock& block)
{
    // The range takes its length from the block, so a zero byte does not end the text.
    return {block.getData(), block.getData() + block.getSize()};
}

enum class Source { heap, pool };

class BothBlocks : public testing::TestWithParam<Source> {
protected:
    static P<IMemoryBlock> blockOf(std::string_view bytes)
    {
        const int size = static_cast<int>(bytes.size());
        if (GetParam() == Source::heap)
            return newObject<CMemoryBlock>(size, bytes.data());
        // No reference to the manager is kept after this line, so the block must stay usable
        // without one. It starts at size 0 and grows through write.
        P<IMemoryBlock> block = createMemoryManager()->allocate(0);
        block->write(bytes.data(), size);
        return block;
    }

    static std::string after(std::string_view bytes, const std::function<void(IMemoryBlock&)>& edit)
    {
        const P<IMemoryBlock> block = blockOf(bytes);
        edit(*block);
        return contentOf(*block);
    }
};

INSTANTIATE_TEST_SUITE_P(Memory, BothBlocks, testing::Values(Source::heap, Source::pool));

TEST_P(BothBlocks, EditTheirContent)
{
    EXPECT_EQ(after("", [](auto& block) { block.append("abc", 3); }), "abc");
    EXPECT_EQ(after("", [](auto& block) { block.append(nullptr, 0); }), "");
    EXPECT_EQ(after("abcdef", [](auto& block) { block.write("xy", 2); }), "xy");
    EXPECT_EQ(after("abcde", [](auto& block) { block.remove(1, 2); }), "ade");
    // A range may end exactly at the end of the block: 2 + 3 is 5. With 3 bytes, remove(2, 2)
    // would reach 4 and is refused below.
    EXPECT_EQ(after("abcde", [](auto& block) { block.remove(2, 3); }), "ab");
    EXPECT_EQ(after("abc", [](auto& block) { block.fill('z'); }), "zzz");
    EXPECT_EQ(after("abc", [](auto& block) { block.reserve(5000); }), "abc");
    EXPECT_EQ(after("abcde", [](auto& block) { block.reallocate(2); }), "ab");
}

// The source lies in the block's own buffer, which append may have to replace as it grows; the
// bytes must be copied before the old buffer goes. In the write case source and target overlap,
// shifted by one byte.
TEST_P(BothBlocks, TakeTheirOwnBytes)
{
    EXPECT_EQ(after("abc", [](auto& block) { block.append(block); }), "abcabc");
    EXPECT_EQ(after("abc", [](auto& block) { block.append(block.getData() + 1, 2); }), "abcbc");
    EXPECT_EQ(after("abcde", [](auto& block) { block.write(block.getData() + 1, 4); }), "bcde");
}

TEST_P(BothBlocks, RefuseBadSizesAndStayAsTheyWere)
{
    constexpr int kLargest = std::numeric_limits<int>::max();
    // In the last case 1 + kLargest does not fit an int, so a range check that adds position and
    // count would overflow.
    const std::function<void(IMemoryBlock&)> misuses[] = {
        [](auto& block) { block.setSize(-1); },         [](auto& block) { block.reallocate(-1); },
        [](auto& block) { block.write("x", -1); },      [](auto& block) { block.append("x", -1); },
        [](auto& block) { block.remove(-1, 1); },       [](auto& block) { block.remove(2, 2); },
        [](auto& block) { block.remove(1, kLargest); },
    };
    // EXPECT_THROW catches the exception inside the edit, so after still returns the content for
    // comparison.
    for (const auto& misuse : misuses)
        EXPECT_EQ(after("abc", [&](auto& block) { EXPECT_THROW(misuse(block), CInvalidArgError); }), "abc");
    // The count itself is valid, but 3 + kLargest exceeds an int. The failure must come before any
    // copying, as the source holds far fewer bytes than the count says.
    EXPECT_EQ(after("abc", [](auto& block) { EXPECT_THROW(block.append("x", kLargest), std::bad_alloc); }), "abc");
}

TEST_P(BothBlocks, CompareBySizeFirstAndEqualTheirPrefixes)
{
    // The sizes decide first and their difference is the result, 5 - 3 = 2, although 'a' sorts
    // before 'z'.
    EXPECT_EQ(blockOf("aaaaa")->compare(*blockOf("zzz")), 2);
    // Bytes compare as unsigned: 0x80 is above 0x01, while as a signed char it would be negative.
    EXPECT_EQ(blockOf("a\x80")->compare(*blockOf("a\x01")), 1);
    EXPECT_EQ(blockOf("az")->compare(*blockOf("za")), -1);
    EXPECT_EQ(blockOf("")->compare(*blockOf("")), 0);

    // The relation is one-sided: a block equals a shorter one that it begins with, but not a
    // longer one.
    EXPECT_TRUE(blockOf("abc")->equals(*blockOf("ab")));
    EXPECT_FALSE(blockOf("ab")->equals(*blockOf("abc")));
    EXPECT_FALSE(blockOf("abc")->equals(*blockOf("abd")));
}

TEST(MemoryBlock, GrowsToTheExactSizeAndShrinksOnlyWhenTold)
{
    const P<IMemoryBlock> block = newObject<CMemoryBlock>(0);
    EXPECT_EQ(block->getData(), nullptr);
    block->append("abc", 3);
    EXPECT_EQ(block->getCapacity(), 3);
    block->setSize(10);
    block->setSize(2);
    EXPECT_EQ(block->getCapacity(), 10);
    // Unlike setSize, reallocate gives up spare room; at 0 the buffer goes altogether and getData
    // is null again.
    block->reallocate(0);
    EXPECT_EQ(block->getSize(), 0);
    EXPECT_EQ(block->getData(), nullptr);
}

TEST_P(BothBlocks, SerialiseAsSizeAndBytes)
{
    const P<CWire> wire = newObject<CWire>();
    blockOf("abcde")->serialize(*wire);
    EXPECT_EQ(wire->transcript(), "5iabcde");
    EXPECT_EQ(after("x", [&](auto& block) { EXPECT_TRUE(block.deserialize(*wire)); }), "abcde");

    // Long enough to arrive in several pieces.
    std::string bytes(200'000, 'a');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i % 251);
    blockOf(bytes)->serialize(*wire);
    EXPECT_EQ(after("x", [&](auto& block) { EXPECT_TRUE(block.deserialize(*wire)); }), bytes);
}

TEST_P(BothBlocks, RefuseADamagedSerialisedForm)
{
    const P<IMemoryBlock> block = blockOf("abc");
    EXPECT_THROW(block->deserialize(*newObject<CWire>("-1ixyz")), CInvalidArgError);
    EXPECT_EQ(contentOf(*block), "abc");
    // The size promises 4 bytes but 3 follow. The same block serves all the cases, so a partial
    // read would also spoil the later checks.
    EXPECT_THROW(block->deserialize(*newObject<CWire>("4ixyz")), CEndOfStreamError);
    EXPECT_EQ(contentOf(*block), "abc");
    EXPECT_THROW(block->deserialize(*newObject<CWire>("2i")), CEndOfStreamError);
    EXPECT_EQ(contentOf(*block), "abc");
    // A size that the stream does not hold is no size to make room for.
    EXPECT_THROW(block->deserialize(*newObject<CWire>("2000000000ixyz")), CEndOfStreamError);
    EXPECT_EQ(contentOf(*block), "abc");
}

} // namespace
} // namespace orlo
