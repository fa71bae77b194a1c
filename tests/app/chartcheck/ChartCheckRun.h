// Runs the real chartcheck, found beside the test binary, and collects what it prints.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace chartcheck_test {

// Runs a program through the shell and hands back its exit status and standard output. Check
// quotes the binary's path itself but pastes the arguments in as given, so callers pass paths
// through Quoted first. A status of -1 means the pipe did not open or the shell did not exit
// normally.
struct CheckRun {
    int status = -1;
    std::string out;
};

inline std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    // A quote closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline CheckRun Check(const std::string& arguments) {
    const auto binary = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "chartcheck";
    CheckRun run;
    FILE* pipe = ::popen((Quoted(binary.string()) + " " + arguments).c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace chartcheck_test
