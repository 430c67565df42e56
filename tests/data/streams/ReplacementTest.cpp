/*
 * Tests that replacing a file takes effect at the commit and not before. The new content is
 * written to a replacement stream while the target keeps its old bytes. Two situations are
 * covered: a factory that can only open files, and one that supports replacing itself. Factories
 * are registered with the process-wide stream manager, through which the replacement finds the
 * target.
 */
#include "core/errors/CFileError.h"
#include "core/errors/CFileNotFoundError.h"
#include "core/errors/CStreamClosedError.h"
#include "data/streams/IReplacementStream.h"
#include "data/uri/CURI.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/StreamBytes.h"

#include <gtest/gtest.h>

namespace orlo {
namespace {

/// Files of the scheme "plain", which it opens but cannot replace.
class CPlainFiles final : public CStreamFactory {
public:
    // Opens its own stream on the stored block, so looking at a file does not go through the
    // manager.
    std::string read(const IURI& file) { return contentOf(*newObject<CMemoryIOStream>(files[file.toString()])); }

    std::map<String, P<IMemoryBlock>> files;

private:
    P<IStreamBase> tryOpen(const StreamRequest& request) override
    {
        // Null means "not mine" and leaves the request to other factories; a missing file of this
        // scheme is an exception instead.
        if (!request.uri.isScheme("plain"))
            return nullptr;
        // A reference into the map: an unknown name gets a null entry, and assigning a new block
        // below stores the file.
        P<IMemoryBlock>& block = files[request.uri.toString()];
        if (request.creation == StreamCreation::createAlways)
            block = newObject<CMemoryBlock>();
        if (!block)
            throw CFileNotFoundError(request.uri);
        // The stream shares the block with the map, so what is written to it is at once the
        // content of the file.
        return newObject<CMemoryIOStream>(block);
    }
};

TEST(Replacement, TouchesATargetThatItsFactoryCannotReplaceOnlyAtItsCommit)
{
    const auto plain = newObject<CPlainFiles>();
    getStreamManager()->addFactory(plain);
    const CURI file("plain:/f");
    plain->files[file.toString()] = newObject<CMemoryBlock>(3, "old");

    // The temporary is destroyed at the end of this statement without a commit, so its text must
    // never reach the file.
    writeBytes(*openReplacement(file, true), "lost");
    const P<IReplacementStream> closed = openReplacement(file, true);
    writeBytes(*closed, "lost");
    // Closing is not committing: it gives up the chance to commit, and the target stays "old".
    closed->close();
    EXPECT_THROW(closed->commit(), CStreamClosedError);
    EXPECT_EQ(plain->read(file), "old");

    const P<IReplacementStream> replacement = openReplacement(file, true);
    writeBytes(*replacement, "new");
    EXPECT_EQ(plain->read(file), "old");
    replacement->commit();
    EXPECT_EQ(plain->read(file), "new");

    const CURI other("plain:/g");
    // With false, an existing target may not be overwritten. The file appears only after this
    // call, so the conflict has to be noticed at the commit, which must leave "other" alone.
    const P<IReplacementStream> refused = openReplacement(other, false);
    writeBytes(*refused, "newer");
    plain->files[other.toString()] = newObject<CMemoryBlock>(5, "other");
    EXPECT_THROW(refused->commit(), CFileError);
    EXPECT_EQ(plain->read(other), "other");
    const P<IReplacementStream> created = openReplacement(CURI("plain:/h"), false);
    writeBytes(*created, "h");
    created->commit();
    EXPECT_EQ(plain->read(CURI("plain:/h")), "h");
    // The manager outlives the test, so this factory would otherwise go on answering for its
    // scheme in later tests.
    getStreamManager()->removeFactory(*plain);
}

TEST(Replacement, LeavesTheReplacingToAFactoryThatCan)
{
    MemoryFiles files;
    const CURI file("memory:/f");

    const P<IReplacementStream> replacement = openReplacement(file, false);
    writeBytes(*replacement, "new");
    // Not even an empty or temporary file shows up in the factory before the commit.
    EXPECT_EQ(files.count(), 0U);
    replacement->commit();
    EXPECT_EQ(files.read(file), "new");

    // The target exists by now, yet opening succeeds; the refusal comes with the commit.
    const P<IReplacementStream> refused = openReplacement(file, false);
    writeBytes(*refused, "newer");
    EXPECT_THROW(refused->commit(), CError);
    EXPECT_EQ(files.read(file), "new");
}

} // namespace
} // namespace orlo
