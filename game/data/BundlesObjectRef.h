// An authored bundle of charts, as the catalogue editor imports it.
#pragma once

#include <string>
#include <vector>

namespace game {

struct BundlesObjectRef {
    std::string bundleName;
    // The chart files, inside the packaged resources.
    std::vector<std::string> songs;
    // The bundle holds modified charts.
    bool ismod = false;
};

}  // namespace game
