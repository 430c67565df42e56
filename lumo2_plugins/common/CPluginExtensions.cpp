/*
 * Keeps extensions in the order they arrive; add lowers their case and refuses duplicates, while
 * deserialize does neither.
 */
#include "lumo2_plugins/common/CPluginExtensions.h"

#include "core/io/IDataInStream.h"
#include "core/io/IDataOutStream.h"
#include "core/text/StringConversions.h"

#include <algorithm>

namespace lumo2::common {

using namespace orlo;

bool CPluginExtensions::add(const String& extension)
{
    // Lowered before the search, which compares exactly: once "mp3" is held, "MP3" is refused.
    const String entry = toWCharString(extension.toLower());
    if (contains(entry))
        return false;
    m_entries.push_back(entry);
    return true;
}

bool CPluginExtensions::contains(const String& extension) const
{
    return std::ranges::find(m_entries, extension) != m_entries.end();
}

int CPluginExtensions::getCount() const
{
    return static_cast<int>(m_entries.size());
}

String CPluginExtensions::get(int index) const
{
    // The index must lie from 0 to getCount() - 1.
    return m_entries[index];
}

void CPluginExtensions::serialize(IDataOutStream& writer) const
{
    writer.writeInt32(getCount());
    for (const String& entry : m_entries)
        writer.writeString(entry);
}

bool CPluginExtensions::deserialize(IDataInStream& reader)
{
    // Entries already held stay in front, and a count of zero or less adds none.
    for (int left = reader.readInt32(); left > 0; --left)
        m_entries.push_back(reader.readString());
    return true;
}

} // namespace lumo2::common
