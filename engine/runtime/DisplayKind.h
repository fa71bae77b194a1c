// Where frames go: a desktop window, or an off-screen surface for tests and headless runs.
#pragma once

namespace engine {

enum class DisplayKind { Window, Headless };

}  // namespace engine
