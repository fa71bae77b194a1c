// The advertising settings' file layout: one key per field under "adsSettings".
#include "game/ads/AdsSettingsLoader.h"

#include "game/ads/AdsEnumNames.h"

#include <string>

namespace game {

AdsSettings AdsSettingsLoader::LoadPackaged() { return Load(AssetDocument::OpenPackaged(kFileName)); }

// The visitor walks the fields and reads each one from the "adsSettings" object, so a new setting
// needs only its member and a line in VisitFields.
AdsSettings AdsSettingsLoader::Load(const AssetDocument& document) {
    const JsonFieldReader fields = document.Root().Object("adsSettings");
    AdsSettings settings;
    AdsSettings::VisitFields(settings, [&fields](std::string_view name, auto& field) {
        // For an lvalue decltype gives a reference type, so it is stripped before Required is
        // asked for a value.
        field = fields.Required<std::remove_reference_t<decltype(field)>>(name);
    });
    if (settings.autoRetryMax < 0) fields.Fail("autoRetryMax", "must not be negative");
    return settings;
}

}  // namespace game
