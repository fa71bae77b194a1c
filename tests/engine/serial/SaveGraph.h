// The save-shaped test graphs, built the same way as interop/SaveGraph.cs builds them in C#.
#pragma once

#include "engine/serial/NrbfValue.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::test {

// The library of the game's own types in these tests, as a Unity-built game names it.
inline constexpr std::string_view kGameLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

class SaveGraph {
public:
    // "fresh", "lists", "long", "extremes", "floats", "strings" (GameData roots) and "mixed"
    // (the record kinds a save does not use): the same cases as the C#.
    static const std::vector<std::string>& Cases();
    static NrbfValue Build(std::string_view name);
    // The SaveData entry the C# builds for this index.
    static NrbfValue Entry(int index);

    // One line per value in member order, with strings, objects and arrays numbered on first
    // sight and shown as "ref N" after: the same text the C# program prints.
    static std::string Dump(const NrbfValue& root);

    // The BinaryFormatter-written copy of a case under tests/fixtures/nrbf, and the C# program;
    // found from this source file, so they do not depend on the test's environment.
    static std::filesystem::path Fixture(const std::string& name);
    static std::filesystem::path InteropSource();
};

}  // namespace engine::test
