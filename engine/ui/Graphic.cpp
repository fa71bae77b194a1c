// Base of everything a canvas draws: colour, whether it catches the pointer, and the draw hook.
#include "engine/ui/Graphic.h"

namespace engine {

bool Graphic::HitsLocalPoint(Vector2 local, const Rect& rect) const { return rect.Contains(local); }

}  // namespace engine
