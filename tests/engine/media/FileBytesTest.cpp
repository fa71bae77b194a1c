// Whole-file reads for the decoders: the bytes as they are, and a clear error for what is no file.
#include "engine/media/FileBytes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/support/TempDir.h"

namespace {

// Writes small files to a temporary directory and checks that ReadFileBytes() returns them
// unchanged, or throws an error naming the path.
TEST(FileBytes, ReadsEveryByteOfAFileEmptyOrNot) {
    const testing_support::TempDir dir;
    // The length is given because the data holds a zero byte, where a plain C string would end
    // after the first letter.
    const std::string binary("a\0b\r\n\xff", 6);
    testing_support::WriteFile(dir.path() / "data.bin", binary);
    testing_support::WriteFile(dir.path() / "empty.bin", "");
    const auto bytes = engine::ReadFileBytes(dir.path() / "data.bin", "test file");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), binary);
    EXPECT_TRUE(engine::ReadFileBytes(dir.path() / "empty.bin", "test file").empty());
}

TEST(FileBytes, WhatIsNoReadableFileIsAnErrorNamingIt) {
    const testing_support::TempDir dir;
    // A directory exists but has no bytes to read, so it must fail just like a missing file.
    for (const auto& path : {dir.path() / "missing.png", dir.path()}) {
        try {
            engine::ReadFileBytes(path, "PNG file");
            ADD_FAILURE() << path << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot read PNG file " + path.string());
        }
    }
}

}  // namespace
