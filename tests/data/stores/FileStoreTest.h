#pragma once

#include "data/stores/IValueStore.h"
#include "data/uri/CURI.h"
#include "tests/support/MemoryFiles.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace orlo {

/// One settings file in memory, and stores of the class `Store` over it.
template <class Store>
class FileStoreTest : public testing::Test {
protected:
    P<IValueStore> open(ValueStoreMode mode = ValueStoreMode::readWrite) const
    {
        return newObject<Store>(*m_uri, mode);
    }

    P<IValueStore> openWith(const std::string& bytes)
    {
        writeFile(bytes);
        return open();
    }

    std::string readFile() const { return m_files.read(*m_uri); }
    void writeFile(const std::string& bytes) { m_files.write(*m_uri, bytes); }
    void removeFile() { m_files.remove(*m_uri); }
    void failWritesAt(std::optional<std::uint64_t> failAt) { m_files.failWritesAt(failAt); }
    std::size_t fileCount() const { return m_files.count(); }

    /// Where a save is made to fail: at its first byte, in its middle, at its last byte.
    static std::vector<std::uint64_t> failuresIn(const std::string& saved)
    {
        return {0, saved.size() / 2, saved.size() - 1};
    }

private:
    const P<IURI> m_uri = newObject<CURI>("memory:/folder/settings");
    MemoryFiles m_files;
};

} // namespace orlo
