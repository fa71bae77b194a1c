// The configuration's file layout: one key per configuration field.
#include "game/data/ConfigAssetLoader.h"

namespace game {
namespace {

struct FieldLoader {
    const JsonFieldReader& fields;

    template <class T>
    void operator()(std::string_view name, T& field) const {
        field = fields.Required<T>(name);
    }
    // An attribution event is written as its token.
    void operator()(std::string_view name, AttributionEvent& event) const {
        event.token = fields.Required<std::string>(name);
    }
};

}  // namespace

ConfigAsset ConfigAssetLoader::LoadPackaged() { return Load(AssetDocument::OpenPackaged(kFileName)); }

ConfigAsset ConfigAssetLoader::Load(const AssetDocument& document) {
    const JsonFieldReader fields = document.Root().Object("gameConfig");
    ConfigAsset asset;
    asset.gameConfig.VisitFields(FieldLoader{fields});
    return asset;
}

}  // namespace game
