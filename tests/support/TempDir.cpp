// Temporary folders and small file helpers for tests.
#include "tests/support/TempDir.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace testing_support {

// Gives each test a folder of its own, plus whole-file reads and writes in binary, so bytes
// compare exactly. The constructor tries up to 100 names made of the process id and a random
// number, and takes the first it manages to create.
TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("game-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        // False means the folder already exists, so another run's folder is never adopted and
        // later deleted.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::filesystem::path SourceDir() { return GAME_SOURCE_DIR; }

}  // namespace testing_support
