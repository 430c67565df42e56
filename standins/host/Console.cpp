/*
 * Writes lines to the standard streams and turns Ctrl-C into an exception at a point the program
 * chooses. All output goes through `write`, which looks up for each text whether its stream is a
 * terminal. The control handler only sets a flag, so `throwIfInterrupted` has an effect only after
 * `deferInterrupts`.
 */
#include "standins/host/Console.h"

#include "core/errors/CError.h"
#include "core/text/FormatText.h"
#include "core/text/StringConversions.h"
#include "windows/support/WideText.h"

#include <atomic>

#include <windows.h>

namespace host {

using namespace orlo;

namespace {

// Atomic because Windows runs the control handler in a thread of its own.
std::atomic<bool> isInterrupted = false;

BOOL WINAPI noteInterrupt(DWORD /*event*/)
{
    isInterrupted = true;
    // TRUE stops the search for further handlers; the default one would end the process.
    return TRUE;
}

bool isTerminal(DWORD stream)
{
    DWORD mode = 0;
    // The call fails for a file or a pipe, which tells them from a terminal.
    return GetConsoleMode(GetStdHandle(stream), &mode);
}

void write(DWORD stream, const String& text)
{
    DWORD written = 0;
    if (isTerminal(stream)) {
        const win32::WideText wide(text);
        WriteConsoleW(GetStdHandle(stream), wide.get(), wide.view().size(), &written, nullptr);
    } else {
        const String utf8 = toUTF8String(text);
        WriteFile(GetStdHandle(stream), utf8->getData(), utf8->getByteLength(), &written, nullptr);
    }
}

} // namespace

void printResult(const String& line)
{
    write(STD_OUTPUT_HANDLE, line + "\n");
}

void printMessage(const String& line)
{
    write(STD_ERROR_HANDLE, line + "\n");
}

void deferInterrupts()
{
    SetConsoleCtrlHandler(noteInterrupt, TRUE);
}

void throwIfInterrupted()
{
    if (isInterrupted)
        throw CError("interrupted");
}

ProgressLine::~ProgressLine()
{
    // The empty text padded to the width overwrites the line with blanks. The width stays 0 if
    // nothing was shown.
    if (m_width > 0)
        write(STD_ERROR_HANDLE, formatText("\r%*s\r", m_width, ""));
}

void ProgressLine::show(double secondsDone, double secondsInAll)
{
    if (!isTerminal(STD_ERROR_HANDLE))
        return;
    const String text = formatText("Reading: %.0f of %.0f s", secondsDone, secondsInAll);
    m_width = text->getLength();
    write(STD_ERROR_HANDLE, "\r" + text);
}

} // namespace host
