// Runs the built game binary as a child and watches it: its log lines as they come, and its peak memory.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// The game beside the benchmark in the build folder.
inline std::filesystem::path GameBinary() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "game";
}

struct GameRun {
    // Milliseconds from the start to the first log line containing each awaited text.
    std::vector<std::optional<double>> seen;
    double peakMiB = 0.0;
    bool exitedCleanly = false;
};

// Starts the game with `args` and `environment` (NAME=VALUE, added to this process's own), a
// fresh data folder, and reads its log until every text in `awaited` was seen, the game ends,
// or `limit` passes; then it is stopped. `keepRunning` lets a run go on to its end instead.
inline GameRun RunGame(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                       const std::vector<std::string>& awaited, std::chrono::seconds limit, bool keepRunning = false) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("bench-game-data-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[1], STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::setenv("GAME_DATA_DIR", data.c_str(), 1);
        ::setenv("ALSOFT_LOGLEVEL", "0", 1);
        for (const std::string& setting : environment) ::putenv(const_cast<char*>(setting.c_str()));
        const std::string game = GameBinary().string();
        std::vector<char*> argv{const_cast<char*>(game.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(game.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    GameRun run;
    run.seen.resize(awaited.size());
    std::string pending;
    const auto elapsedMs = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    };
    const auto allSeen = [&] {
        for (const auto& at : run.seen)
            if (!at) return false;
        return true;
    };
    bool open = true;
    while (open && (keepRunning || !allSeen()) && elapsedMs() < std::chrono::duration<double, std::milli>(limit).count()) {
        pollfd wait{pipeFds[0], POLLIN, 0};
        if (::poll(&wait, 1, 50) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0) {
            open = false;
            continue;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const std::string line = pending.substr(0, end);
            for (std::size_t i = 0; i < awaited.size(); ++i)
                if (!run.seen[i] && line.find(awaited[i]) != std::string::npos) run.seen[i] = elapsedMs();
        }
    }
    if (open) ::kill(child, SIGTERM);
    ::close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.exitedCleanly = !open && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    fs::remove_all(data);
    return run;
}

inline bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

}  // namespace bench
