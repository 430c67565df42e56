#pragma once

#include "core/text/String.h"

namespace host {

/// Writes a line to the standard output: as characters to a terminal, as UTF-8 to anything else.
void printResult(const orlo::String& line);

/// The same to the standard error.
void printMessage(const orlo::String& line);

/// From now on Ctrl-C is only noted. Left to Wine, it would end the program with the status of success.
void deferInterrupts();

/// Throws CError once Ctrl-C has been pressed.
void throwIfInterrupted();

/// A line on the standard error that says how far the work is, and goes when this object does. It shows only on a
/// terminal.
class ProgressLine {
public:
    ProgressLine() = default;
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
    ~ProgressLine();

    void show(double secondsDone, double secondsInAll);

private:
    int m_width = 0;
};

} // namespace host
