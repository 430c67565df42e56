#include "windows/support/DebugOutput.h"

#include "core/errors/CException.h"
#include "windows/support/WideText.h"

#include <exception>

namespace orlo::win32 {

String describeCurrentException()
{
    try {
        throw;
    } catch (const CException& error) {
        return error.getDescription();
    } catch (const std::exception& error) {
        return String::fromCodePage(error.what());
    } catch (...) {
        return L"unknown exception";
    }
}

void reportCurrentException(const String& happening)
{
    outputDebugString(WideText(happening + L": " + describeCurrentException() + L"\n").get());
}

} // namespace orlo::win32
