// Writes a replacement of the file named by its argument, and ends before it is put in place, as a process that
// crashes or is killed would.

#include "data/streams/IReplacementStream.h"
#include "data/streams/IStreamManager.h"
#include "windows/system/IPathes.h"

#include <windows.h>

namespace {

constexpr UINT kEndedHalfway = 3;

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 1;
    const orlo::P<orlo::IReplacementStream> replacement = orlo::openReplacement(*orlo::pathToURI(argv[1]), true);
    replacement->write("new", 3);
    replacement->flush();
    TerminateProcess(GetCurrentProcess(), kEndedHalfway);
    return 0;
}
