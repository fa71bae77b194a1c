// Runs another program from a test or benchmark without a shell, capturing what it prints.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct ProgramRun {
    // The exit status; -1 when the program could not be started or did not exit normally.
    int status = -1;
    std::string out;
    std::string err;
};

// The first executable of that name on PATH.
std::optional<std::filesystem::path> FindProgram(const std::string& name);

// args[0] is the program's path; standard input is empty.
ProgramRun RunProgram(const std::vector<std::string>& args);

// The id of a child process that has already exited and been reaped: an id no process runs under.
long ExitedProcessId();

}  // namespace testing_support
