#include "windows/files/LocalCopy.h"

#include "core/errors/CError.h"
#include "core/io/IURI.h"
#include "core/io/StreamCopy.h"
#include "core/text/FormatText.h"
#include "data/filesystem/EntryURIs.h"
#include "data/filesystem/ICopyProgressListener.h"
#include "data/filesystem/IFileObject.h"
#include "data/filesystem/IFileSystemManager.h"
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
constexpr std::uint32_t kNameNumbers = 100000;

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

/// False when the listener cancelled.
bool fetch(IInStream& in, IOutStream& out, const String& name, ICopyProgressListener* listener)
{
    std::vector<std::byte> block(kBlockSize);
    while (!in.isEndOfStream()) {
        const int count = readBlock(in, block.data(), kBlockSize);
        if (count == 0)
            Sleep(kWaitForDataMs);
        else if (listener && !listener->onItemProgress(name, in.getPosition(), in.getSize()))
            return false;
        else
            out.write(block.data(), count);
    }
    return true;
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
    return fetch(*in, *out, name, listener) ? copy : nullptr;
}

} // namespace orlo::win32
