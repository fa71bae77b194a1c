// Makes the calibration popup, opened from the settings, on the settings' canvas above them.
#pragma once

#include "engine/core/GameObject.h"
#include "game/screens/calibration/PopupCalibration.h"

namespace game {

class CalibrationPopupBuilder {
public:
    // Title "CALIBRATION", the tap pad "TapPad", the last tap's error and the tap count, "APPLY"
    // (with the proposed offset once there is one) and a close button "X".
    static PopupCalibration& Build(engine::GameObject& canvas);
};

}  // namespace game
