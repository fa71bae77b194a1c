// Writing the preference store after a settings widget changed a value.
#pragma once

#include <string_view>

namespace game {

class WidgetStore {
public:
    // Saves the store; a failure is logged with the widget's tag and the reason.
    static void Flush(std::string_view tag);
};

}  // namespace game
