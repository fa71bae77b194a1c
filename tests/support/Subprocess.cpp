// Child processes through posix_spawn, their output collected through temporary files.
#include "tests/support/Subprocess.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <stdexcept>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

// Starts child processes directly, without a shell, and hands their results back as plain values.
// RunProgram points the child's output at two unnamed temporary files, waits for it to end and
// only then reads them, so the text is complete. FindProgram supplies the full path RunProgram
// needs as args[0], because posix_spawn does not search PATH.
extern char** environ;

namespace testing_support {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The rewind matters after a child has written: its duplicated descriptor shares the file offset
// with ours, which is left at the end of the output.
std::string ReadAll(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file)) text.append(buffer, n);
    return text;
}

}  // namespace

std::optional<std::filesystem::path> FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const auto end = rest.find(':');
        const std::filesystem::path candidate = std::filesystem::path(rest.substr(0, end)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        // "/bin:/usr/bin" leaves "/usr/bin" for the next turn; with no colon left, the view
        // empties and the loop ends.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return std::nullopt;
}

ProgramRun RunProgram(const std::vector<std::string>& args) {
    ProgramRun run;
    // Files rather than pipes: a chatty child can never block on a full pipe while we wait.
    const File out(std::tmpfile());
    const File err(std::tmpfile());
    // Every early return hands back the default run: status -1 and no text.
    if (!out || !err || args.empty()) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ::fileno(out.get()), 1);
    posix_spawn_file_actions_adddup2(&actions, ::fileno(err.get()), 2);
    std::vector<char*> argv;
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    // A child killed by a signal keeps status -1, yet what it printed before is still collected
    // below.
    if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    run.out = ReadAll(out.get());
    run.err = ReadAll(err.get());
    return run;
}

long ExitedProcessId() {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and stdio buffers copied from the parent, which would
    // otherwise run or be flushed twice.
    if (child == 0) ::_exit(0);
    if (child < 0) throw std::runtime_error("cannot start a child process");
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

}  // namespace testing_support
