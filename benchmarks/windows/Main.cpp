// Times the tree delete and the folder replacement of the file-system manager and of the system object under Wine, as
// the product runs. Each operation is timed against making its tree in the same run, since the time alone says little
// on a shared machine or under an emulator; the ratio is the figure to compare between builds.
//
// tree_benchmark [--folders=N] [--files=N] [--rounds=N] takes trees of N folders of N files each (by default 100 and
// 100), in a new folder of the temporary one, and prints a Markdown table with a row for each operation and round. It
// fails when an operation fails or leaves other than it should.

#include "benchmarks/windows/Trees.h"
#include "core/io/IURI.h"
#include "data/filesystem/IFileSystemManager.h"
#include "windows/support/WideText.h"
#include "windows/system/ISystem.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string_view>

#include <windows.h>

#include <objbase.h>

namespace benchmarks {
namespace {

using orlo::IURI;
using orlo::P;

constexpr TreeShape kUsualShape{100, 100};

/// Of a tree, and of the folder that it replaces, or empty where it replaces none.
using Run = std::function<void(const IURI& tree, const IURI& target)>;

struct Operation {
    const char* name;
    bool replaces;
    Run run;
};

struct Options {
    TreeShape shape = kUsualShape;
    int rounds = 1;
};

void require(bool answer, const char* operation)
{
    if (!answer)
        throw std::runtime_error(std::string(operation) + " answered false");
}

std::vector<Operation> operations()
{
    orlo::IFileSystemManager& manager = *orlo::getFileSystemManager();
    orlo::ISystem& system = *orlo::getSystem();
    return {
        {"the manager's deleteTree", false,
         [&](const IURI& tree, const IURI&) { require(manager.deleteTree(tree, false), "deleteTree"); }},
        {"the system's deleteTree", false,
         [&](const IURI& tree, const IURI&) { require(system.deleteTree(tree), "deleteTree"); }},
        {"the manager's moveFolder over a tree", true,
         [&](const IURI& tree, const IURI& target) { require(manager.moveFolder(tree, target, true), "moveFolder"); }},
        {"the system's moveFolder over a tree", true,
         [&](const IURI& tree, const IURI& target) { system.moveFolder(tree, target, true); }},
    };
}

P<IURI> folderURI(const std::wstring& path)
{
    return orlo::getSystem()->pathToURI(orlo::win32::fromWideText(path + L"\\"));
}

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Makes the trees of one operation in a folder of their own, runs it, checks what it left and removes the folder.
void measure(const Operation& operation, int round, const std::wstring& place, TreeShape shape)
{
    const std::wstring tree = place + L"\\tree";
    const std::wstring target = place + L"\\target";
    makeFolder(place);
    if (operation.replaces)
        makeTree(target, shape, 'o');
    const double making = secondsOf([&] { makeTree(tree, shape, 'n'); });
    const double taking = secondsOf([&] { operation.run(*folderURI(tree), *folderURI(target)); });

    const std::vector<std::wstring> left = namesIn(place);
    if (left != (operation.replaces ? std::vector<std::wstring>{L"target"} : std::vector<std::wstring>{}))
        throw std::runtime_error(std::string(operation.name) + " left other entries than it should");
    if (operation.replaces)
        requireTree(target, shape, 'n');
    removeTree(place);
    std::printf("| %s | %d | %.3f s | %.3f s | %.2f |\n", operation.name, round, making, taking, taking / making);
    std::fflush(stdout);
}

/// The value of `--name=N` where the argument is one; throws std::invalid_argument for another value than a number
/// above 0.
bool takeNumber(std::string_view argument, std::string_view name, int& value)
{
    if (!argument.starts_with(name))
        return false;
    const std::string_view text = argument.substr(name.size());
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || stop != text.data() + text.size() || value < 1)
        throw std::invalid_argument(std::string(name) + " takes a number above 0");
    return true;
}

Options readOptions(int count, char** arguments)
{
    Options options;
    for (int at = 1; at < count; ++at) {
        const std::string_view argument = arguments[at];
        if (!takeNumber(argument, "--folders=", options.shape.folders)
            && !takeNumber(argument, "--files=", options.shape.filesPerFolder)
            && !takeNumber(argument, "--rounds=", options.rounds))
            throw std::invalid_argument("unknown option " + std::string(argument));
    }
    return options;
}

} // namespace
} // namespace benchmarks

int main(int count, char** arguments)
{
    using namespace benchmarks;
    try {
        const Options options = readOptions(count, arguments);
        // The shell, which some of the operations may call, wants COM on its thread.
        if (FAILED(CoInitialize(nullptr)))
            throw std::runtime_error("COM cannot start");
        wchar_t temp[MAX_PATH + 1];
        if (GetTempPathW(MAX_PATH + 1, temp) == 0)
            throw std::runtime_error("no temporary folder");
        const std::wstring base = temp + (L"trees-" + std::to_wstring(GetCurrentProcessId()));
        makeFolder(base);

        std::printf("Trees of %d files in %d folders, in %ls\n\n", options.shape.files(), options.shape.folders,
                    base.c_str());
        std::printf("| operation | round | making the tree | the operation | ratio |\n|---|---:|---:|---:|---:|\n");
        int place = 0;
        for (int round = 1; round <= options.rounds; ++round) {
            for (const Operation& operation : operations())
                measure(operation, round, base + L"\\" + std::to_wstring(++place), options.shape);
        }
        removeTree(base);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", arguments[0], error.what());
        return 1;
    }
}
