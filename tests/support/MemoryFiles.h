#pragma once

#include "core/memory/CMemoryBlock.h"
#include "core/text/String.h"
#include "data/streams/CMemoryIOStream.h"
#include "data/streams/CStreamFactory.h"
#include "data/streams/IStreamManager.h"

#include <map>
#include <string>

namespace orlo {

/// Files in memory, which the stream manager opens for as long as this object lives. For builds without a disk.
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
        const P<IMemoryBlock> block = m_factory->files[file.toString()];
        return block ? std::string(block->getData(), block->getData() + block->getSize()) : std::string();
    }

    void remove(const IURI& file) { m_factory->files.erase(file.toString()); }

private:
    struct CFactory final : CStreamFactory {
        P<IStreamBase> tryOpen(const StreamRequest& request) override
        {
            P<IMemoryBlock>& block = files[request.uri.toString()];
            if (request.creation == StreamCreation::createAlways)
                block = newObject<CMemoryBlock>();
            return block ? newObject<CMemoryIOStream>(block, &request.uri) : nullptr;
        }

        std::map<String, P<IMemoryBlock>> files;
    };

    P<CFactory> m_factory = newObject<CFactory>();
};

} // namespace orlo
