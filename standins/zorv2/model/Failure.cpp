/*
 * Keeps the last error of each thread and gives texts for codes. setLastError builds the whole
 * message in a buffer of the thread, and messageOf returns that buffer or a fixed summary. Neither
 * allocates memory, so even a failure for want of memory can be recorded.
 */
#include "standins/zorv2/model/Failure.h"

#include <algorithm>
#include <array>

namespace zorv2 {
namespace {

constexpr std::size_t kLongestMessage = 1023;

/// Has no destructor, which a thread could otherwise run after the library was unloaded.
struct LastError {
    Error code;
    std::array<wchar_t, kLongestMessage + 1> message;
};

thread_local LastError lastError;

// A caller of the library may pass any number as a code; one without a case reaches the last
// return.
const wchar_t* summaryOf(Error code)
{
    switch (code) {
    case Error::none:
        return L"No error";
    case Error::invalidHandle:
        return L"Unknown handle";
    case Error::invalidArgument:
        return L"Invalid argument";
    case Error::invalidState:
        return L"Call out of order";
    case Error::noDisc:
        return L"The disc is not in the drive";
    case Error::noSuchTrack:
        return L"No such audio track";
    case Error::noSuchEntry:
        return L"No such entry on the disc";
    case Error::badDriveList:
        return L"Bad list of drives";
    case Error::badSheet:
        return L"Bad CUE sheet";
    case Error::badImage:
        return L"Bad disc image";
    case Error::readFailed:
        return L"Could not read the disc";
    case Error::injected:
        return L"Injected failure";
    case Error::internal:
        return L"Internal error";
    }
    return L"Unknown error";
}

} // namespace

void setLastError(Error code, std::wstring_view detail) noexcept
{
    lastError.code = code;
    const std::array<std::wstring_view, 3> pieces{summaryOf(code), detail.empty() ? L"" : L": ", detail};
    std::size_t length = 0;
    // Joins summary and detail, as in "Invalid argument: there is no drive 3". copy stops at the
    // room left, so length never passes kLongestMessage and the terminator fits.
    for (const std::wstring_view piece : pieces)
        length += piece.copy(lastError.message.data() + length, kLongestMessage - length);
    lastError.message[length] = L'\0';
}

Error lastErrorCode()
{
    return lastError.code;
}

// The buffer is reused: a text with detail changes with the next setLastError on the same thread.
const wchar_t* messageOf(Error code)
{
    return code != Error::none && code == lastError.code ? lastError.message.data() : summaryOf(code);
}

std::wstring widen(std::string_view text)
{
    std::wstring wide(text.size(), L'\0');
    // Goes through unsigned char, since a negative char would be sign-extended: byte 0xE9 must
    // become U+00E9.
    std::ranges::transform(text, wide.begin(), [](unsigned char c) { return static_cast<wchar_t>(c); });
    return wide;
}

} // namespace zorv2
