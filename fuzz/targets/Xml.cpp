// Any file gives a store or a parse error, and what a setter accepts comes back from the file with all that was there.

#include "core/containers/Enumeration.h"
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CParseError.h"
#include "core/text/StringConversions.h"
#include "core/text/UTF8Bytes.h"
#include "data/stores/CXmlValueStore.h"
#include "data/uri/CURI.h"
#include "fuzz/Fuzz.h"
#include "tests/support/MemoryFiles.h"

#include <set>

namespace orlo {
namespace {

/// Appends the values and keys of a store, all the way down.
void describe(IValueStore& store, std::vector<String>& lines)
{
    for (const String& name : stringsOf(store.getValueNames()))
        lines.insert(lines.end(), {name, store.getString(name, "?")});

    // Keys of one name all open as the first, and visiting that for each of them would take exponential time.
    std::set<String> seen;
    for (const String& name : stringsOf(store.getKeyNames())) {
        lines.push_back(name);
        if (const P<IValueStore> key = store.openKey(name, ValueStoreMode::read); key && seen.insert(name).second)
            describe(*key, lines);
        lines.emplace_back("/");
    }
}

std::vector<String> describe(IValueStore& store)
{
    std::vector<String> lines;
    describe(store, lines);
    return lines;
}

void readAsOtherTypes(const IValueStore& store, const String& name)
{
    store.loadBinary(name, nullptr);
    try {
        store.getDouble(name, 0);
        store.getInt64(name, 0);
        store.getInt32(name, 0);
    } catch (const CParseError&) {
    }
}

} // namespace

void fuzz(FuzzedDataProvider& input)
{
    const P<IURI> file = newObject<CURI>("file:///fuzz.xml");
    MemoryFiles files;
    files.write(*file, input.ConsumeRandomLengthString());

    // An input that is all file gives the name "a", so that the file is written too.
    const String value = toWCharString(fromUTF8Bytes(input.ConsumeRandomLengthString()));
    const String prefix = input.ConsumeBool() ? String() : String(L"a");
    const String name = prefix + fromUTF8Bytes(input.ConsumeRemainingBytesAsString());

    P<IValueStore> store;
    try {
        store = newObject<CXmlValueStore>(*file, ValueStoreMode::readWrite);
        store->setString(name, value);
    } catch (const CParseError&) {
        return;
    } catch (const CInvalidArgError&) {
        return;
    }

    const std::vector<String> before = describe(*store);
    store->reload();
    require(store->getString(name, null) == value);
    require(describe(*store) == before);
    readAsOtherTypes(*store, name);
}

} // namespace orlo
