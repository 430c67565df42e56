/*
 * Stands in for a disk by registering a stream factory that keeps blocks of bytes under the text
 * of their URI. Tests use write, read and remove to reach the map directly, while the code under
 * test opens and replaces the same files through the stream manager. A name may be in the map with
 * a null block, which counts as a file that does not exist.
 */
#pragma once

#include "core/memory/CMemoryBlock.h"
#include "core/text/String.h"
#include "data/streams/CMemoryIOStream.h"
#include "data/streams/CStreamFactory.h"
#include "data/streams/IStreamManager.h"
#include "tests/support/Replacements.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

namespace orlo {

/// Files in memory, which the stream manager opens and replaces for as long as this object lives. For builds without a
/// disk.
class MemoryFiles {
public:
    MemoryFiles() { getStreamManager()->addFactory(m_factory); }
    MemoryFiles(const MemoryFiles&) = delete;
    MemoryFiles& operator=(const MemoryFiles&) = delete;
    ~MemoryFiles() { getStreamManager()->removeFactory(*m_factory); }

    void write(const IURI& file, const std::string& bytes)
    {
        m_factory->files[file.toString()] = newObject<CMemoryBlock>(static_cast<int>(bytes.size()), bytes.data());
    }

    /// Empty for a file that does not exist.
    std::string read(const IURI& file) const
    {
        const auto entry = m_factory->files.find(file.toString());
        const P<IMemoryBlock> block = entry != m_factory->files.end() ? entry->second : nullptr;
        return block ? std::string(block->getData(), block->getData() + block->getSize()) : std::string();
    }

    void remove(const IURI& file) { m_factory->files.erase(file.toString()); }

    /// Makes every replacement from now on fail at the byte `failAt`, or, given nothing, none.
    void failWritesAt(std::optional<std::uint64_t> failAt) { m_factory->failAt = failAt; }

    /// How many files there are.
    std::size_t count() const
    {
        // Null blocks are skipped, since merely trying to open a missing file leaves one behind.
        const auto exists = [](const auto& file) { return file.second != nullptr; };
        return static_cast<std::size_t>(std::ranges::count_if(m_factory->files, exists));
    }

private:
    struct CFactory final : CStreamFactory, IReplacementFactory {
        P<IReplacementStream> tryOpenReplacement(const IURI& target, bool overwrite) override
        {
            const String name = target.toString();
            // Opening a replacement changes nothing. The file gets its new content when the stream
            // hands over its block, and only then is an existing file refused if overwriting is
            // not allowed. The callback copies the name and the flag but uses the factory by its
            // address, so the factory must still exist at that time.
            P<IReplacementStream> stream = newObject<CMemoryReplacement>(target, [=, this](P<IMemoryBlock> block) {
                if (!overwrite && files.contains(name) && files[name])
                    throw CError("The file exists.");
                files[name] = std::move(block);
            });
            // Tests whether a limit is set, not its value, so a limit of 0 also gives a failing
            // stream.
            return failAt ? newObject<CFailingReplacement>(stream, *failAt) : stream;
        }

        P<IStreamBase> tryOpen(const StreamRequest& request) override
        {
            // The lookup adds a null block for an unknown name. The reference lets createAlways
            // put an empty block straight into the map, in place of any old content.
            P<IMemoryBlock>& block = files[request.uri.toString()];
            if (request.creation == StreamCreation::createAlways)
                block = newObject<CMemoryBlock>();
            return block ? newObject<CMemoryIOStream>(block, &request.uri) : nullptr;
        }

        std::map<String, P<IMemoryBlock>> files;
        std::optional<std::uint64_t> failAt;
    };

    P<CFactory> m_factory = newObject<CFactory>();
};

} // namespace orlo
