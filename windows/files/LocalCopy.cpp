#include "windows/files/LocalCopy.h"

#include "core/errors/CError.h"
#include "core/io/IURI.h"
#include "core/io/StreamCopy.h"
#include "core/text/FormatText.h"
#include "data/filesystem/EntryURIs.h"
#include "data/filesystem/ICopyProgressListener.h"
#include "data/filesystem/IFileObject.h"
#include "data/filesystem/IFileSystemManager.h"
#include "data/filesystem/Messages.h"
#include "data/streams/IStreamManager.h"
#include "data/values/CMersenneTwisterRandomNumberGenerator.h"
#include "windows/files/FileOperations.h"
#include "windows/files/FileQueries.h"
#include "windows/files/LocalPath.h"
#include "windows/files/Names.h"
#include "windows/support/WideText.h"

#include <vector>

#include <windows.h>

namespace orlo::win32 {
namespace {

constexpr int kBlockSize = 65535;
constexpr DWORD kWaitForDataMs = 250;
/// How many waits in a row, of 10 s in all, a stream that neither ends nor gives data gets before it counts as stuck.
constexpr int kWaitsForData = 40;
constexpr std::uint32_t kNameNumbers = 100000;

constexpr Message kStuck{"orlo.CSystem.getLocalCopy.Stuck", "The stream of '%URI%' gives no data and does not end."};

/// A foreign file system may give any name; this one is that of a plain file in the folder it is put into.
String toLocalName(const String& foreignName)
{
    const String name = makeValidFileName(foreignName, L"_");
    return isPlainName(name) && !isDeviceName(WideText(name).view()) ? name : L"_" + name;
}

String withRandomNumber(const String& name)
{
    const StringPos lastDot = name->findLast(U'.');
    const std::uint32_t number = (getRandomNumberGenerator()->next() >> 1U) % kNameNumbers;
    const String extension = lastDot == StringPos::npos ? String() : name.substring(lastDot);
    return formatText("%s-%d%s", name.substring(StringPos::begin, name->find(U'.')), number, extension);
}

P<IURI> findFreePlace(const IURI& folder, const String& name)
{
    P<IURI> place = childURI(folder, name);
    while (fileExists(*place) || folderExists(*place))
        place = childURI(folder, withRandomNumber(name));
    return place;
}

/// False when the listener cancelled. Throws CError for a stream that gives no data for kWaitsForData waits in a row.
bool fetch(IInStream& in, IOutStream& out, const IURI& uri, const String& name, ICopyProgressListener* listener)
{
    std::vector<std::byte> block(kBlockSize);
    for (int waits = 0; !in.isEndOfStream();) {
        const int count = readBlock(in, block.data(), kBlockSize);
        if (count == 0) {
            if (++waits > kWaitsForData)
                throw CError(describe(kStuck, {{"%URI%", uri.toString()}}));
            Sleep(kWaitForDataMs);
        } else if (listener && !listener->onItemProgress(name, in.getPosition(), in.getSize())) {
            return false;
        } else {
            waits = 0;
            out.write(block.data(), count);
        }
    }
    return true;
}

/// Fetches into the copy, which goes again where that is cancelled or fails: a part of the file would pass for it.
bool fetchWhole(const FileOperations& files, IInStream& in, IOutStream& out, const IURI& uri, const IURI& copy,
                const String& name, ICopyProgressListener* listener)
{
    const auto discard = [&] {
        out.close();
        files.deleteFile(copy);
    };
    bool isWhole = false;
    try {
        isWhole = fetch(in, out, uri, name, listener);
    } catch (...) {
        discard();
        throw;
    }
    if (!isWhole)
        discard();
    return isWhole;
}

} // namespace

P<IURI> getLocalCopy(const FileOperations& files, const IURI& folder, const IURI& uri, ICopyProgressListener* listener)
{
    if (uri.getScheme() == kFileScheme)
        return uri.clone();

    files.createFolder(folder, false);
    const P<IFileObject> file = getFileSystemManager()->getFileObject(uri);
    if (!file)
        return nullptr;
    const String name = toLocalName(file->getName());
    const P<IURI> copy = findFreePlace(folder, name);

    const P<IInStream> in = getStreamManager()->tryOpenInStream(uri, StreamShareMode::read);
    if (!in)
        throw CError("could not open in stream for local filecopy: uri: " + uri.toASCIIString());
    const P<IOutStream> out =
        getStreamManager()->tryOpenOutStream(*copy, StreamShareMode::exclusive, StreamCreation::createAlways, false);
    if (!out)
        throw CError("could not open target out stream for local filecopy: uri: " + copy->toASCIIString());
    return fetchWhole(files, *in, *out, uri, *copy, name, listener) ? copy : nullptr;
}

} // namespace orlo::win32
