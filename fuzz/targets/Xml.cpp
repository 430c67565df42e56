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

namespace orlo {
namespace {

/// The values of a store, and the names of its keys.
String describe(const IValueStore& store)
{
    String text;
    for (const String& name : stringsOf(store.getValueNames()))
        text += name + "=" + store.getString(name, "?") + "\n";
    for (const String& name : stringsOf(store.getKeyNames()))
        text += name + "/\n";
    return text;
}

} // namespace

void fuzz(FuzzedDataProvider& input)
{
    const String name = toWCharString(fromUTF8Bytes(input.ConsumeRandomLengthString()));
    const String value = toWCharString(fromUTF8Bytes(input.ConsumeRandomLengthString()));
    const P<IURI> file = newObject<CURI>("file:///fuzz.xml");
    MemoryFiles files;
    files.write(*file, input.ConsumeRemainingBytesAsString());

    P<IValueStore> store;
    try {
        store = newObject<CXmlValueStore>(*file, ValueStoreMode::readWrite);
        store->setString(name, value);
    } catch (const CParseError&) {
        return;
    } catch (const CInvalidArgError&) {
        return;
    }

    const String before = describe(*store);
    store->reload();
    require(store->getString(name, null) == value);
    require(describe(*store) == before);
}

} // namespace orlo
