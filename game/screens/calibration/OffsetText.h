// How an offset in milliseconds reads on a label: "+15 ms", "-40 ms", "0 ms".
#pragma once

#include <string>

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The number with its sign; none for 0.
std::string SignedMs(int ms);
// The number with its sign and the unit of the current language, kept in it from then on.
void ShowOffset(engine::Text& label, int ms);

}  // namespace game
