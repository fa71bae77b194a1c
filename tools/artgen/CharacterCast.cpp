// Who sings: the player's and partner's looks with the shop's skins, and every opponent.
#include "tools/artgen/CharacterArt.h"

namespace game::artgen {

// Supplies the table that CharacterArt::AddJobs walks, one row per singer and skin. A row gives
// the name, the skin, the look and the avatar name. An empty skin marks the default look, and an
// empty avatar means no portrait is painted, which is why the extra skins leave it blank. Name and
// skin together form the output paths, so a repeated pair would make two jobs write the same
// files. Only the boyfriend rows face left.
const std::vector<CharacterArt::Cast>& CharacterArt::Everyone() {
    // Shortens the rows below, where the look is filled by position: skin, hair, top, accent,
    // legs, shoes, eyes, then hair style, accessory, outfit and facing. The seven colours share
    // one type, so swapping two still compiles and shows only in the picture. A new field in
    // CharacterLook belongs at the end, or every row must be adjusted.
    const auto c = [](int r, int g, int b) { return Color::FromBytes(r, g, b); };
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the returned reference. The language guarantees that this first construction happens once
    // even if several threads arrive together.
    static const std::vector<Cast> cast = {
        {"boyfriend", "", {c(255, 214, 180), c(70, 140, 255), c(240, 240, 250), c(235, 50, 70), c(40, 70, 170), c(230, 50, 70), c(60, 130, 255), HairStyle::Cap, Accessory::None, Outfit::Tee, true}, ""},
        {"boyfriend", "Street", {c(240, 196, 160), c(40, 40, 60), c(40, 40, 50), c(255, 140, 30), c(60, 60, 70), c(240, 240, 240), c(120, 80, 40), HairStyle::Cap, Accessory::None, Outfit::Tee, true}, ""},
        {"boyfriend", "Neon", {c(255, 214, 180), c(0, 230, 200), c(170, 40, 255), c(0, 255, 160), c(30, 20, 80), c(0, 255, 160), c(255, 60, 200), HairStyle::Cap, Accessory::Headphones, Outfit::Tee, true}, ""},
        {"boyfriend", "Retro", {c(250, 205, 170), c(120, 70, 30), c(255, 200, 40), c(30, 150, 130), c(90, 50, 30), c(250, 250, 240), c(90, 60, 30), HairStyle::Slick, Accessory::Shades, Outfit::Tee, true}, ""},
        {"boyfriend", "Ocean", {c(220, 180, 145), c(240, 240, 250), c(30, 140, 200), c(255, 255, 255), c(20, 60, 110), c(40, 200, 230), c(40, 170, 220), HairStyle::Spiky, Accessory::None, Outfit::Tee, true}, ""},
        {"boyfriend", "Royal", {c(255, 214, 180), c(250, 200, 60), c(120, 20, 60), c(250, 200, 60), c(60, 20, 40), c(250, 200, 60), c(150, 40, 200), HairStyle::Slick, Accessory::Star, Outfit::Tee, true}, ""},
        {"girlfriend", "", {c(255, 220, 190), c(200, 30, 50), c(230, 30, 70), c(40, 40, 60), c(40, 40, 60), c(40, 40, 60), c(100, 60, 30), HairStyle::Long, Accessory::None, Outfit::Dress, false}, "gf"},
        {"girlfriend", "Party", {c(255, 220, 190), c(255, 210, 90), c(160, 60, 230), c(255, 210, 90), c(40, 40, 60), c(255, 210, 90), c(60, 160, 90), HairStyle::Long, Accessory::Star, Outfit::Dress, false}, ""},
        {"girlfriend", "Starry", {c(245, 210, 185), c(200, 210, 240), c(30, 40, 110), c(255, 230, 120), c(30, 30, 60), c(200, 210, 240), c(80, 120, 220), HairStyle::Long, Accessory::Star, Outfit::Dress, false}, ""},
        {"girlfriend", "Sunset", {c(255, 215, 180), c(255, 120, 40), c(255, 90, 110), c(255, 200, 80), c(60, 30, 50), c(255, 120, 40), c(200, 90, 40), HairStyle::Long, Accessory::None, Outfit::Dress, false}, ""},
        {"girlfriend", "Mint", {c(250, 222, 200), c(90, 220, 170), c(200, 250, 230), c(40, 160, 120), c(30, 60, 60), c(90, 220, 170), c(40, 160, 120), HairStyle::Long, Accessory::Headphones, Outfit::Dress, false}, ""},
        {"girlfriend", "Gothic", {c(240, 225, 230), c(40, 30, 50), c(60, 20, 70), c(200, 30, 60), c(20, 15, 25), c(200, 30, 60), c(200, 30, 60), HairStyle::Long, Accessory::Shades, Outfit::Dress, false}, ""},
        {"luna", "", {c(250, 225, 215), c(190, 160, 255), c(245, 245, 255), c(130, 90, 230), c(80, 60, 160), c(130, 90, 230), c(150, 90, 255), HairStyle::Long, Accessory::Star, Outfit::Dress, false}, "luna"},
        {"volt", "", {c(230, 190, 150), c(255, 225, 40), c(40, 200, 90), c(20, 30, 40), c(30, 40, 60), c(255, 225, 40), c(40, 200, 90), HairStyle::Spiky, Accessory::Headphones, Outfit::Tee, false}, "volt"},
        {"nitro", "", {c(205, 160, 120), c(30, 26, 40), c(250, 120, 30), c(30, 30, 40), c(40, 40, 50), c(250, 120, 30), c(200, 80, 20), HairStyle::Slick, Accessory::Shades, Outfit::Tee, false}, "nitro"},
        {"coral", "", {c(246, 208, 176), c(56, 196, 170), c(255, 150, 120), c(255, 236, 130), c(70, 140, 210), c(250, 240, 220), c(30, 140, 150), HairStyle::Wavy, Accessory::Flower, Outfit::CropTop, false}, "coral"},
        {"kai", "", {c(170, 112, 74), c(52, 34, 26), c(255, 176, 40), c(230, 52, 64), c(30, 160, 170), c(250, 220, 90), c(90, 60, 30), HairStyle::Dreads, Accessory::Headband, Outfit::Tank, false}, "kai"},
        {"sage", "", {c(240, 214, 188), c(112, 118, 58), c(134, 96, 62), c(112, 176, 84), c(82, 62, 44), c(96, 64, 42), c(90, 150, 60), HairStyle::Long, Accessory::LeafCrown, Outfit::Cloak, false}, "sage"},
        {"blaze", "", {c(246, 212, 190), c(236, 40, 40), c(46, 42, 52), c(220, 40, 56), c(34, 32, 44), c(50, 36, 36), c(220, 70, 40), HairStyle::Mohawk, Accessory::None, Outfit::Jacket, false}, "blaze"},
        {"nova", "", {c(236, 206, 186), c(236, 240, 250), c(236, 240, 250), c(70, 220, 255), c(196, 202, 222), c(140, 150, 186), c(70, 190, 255), HairStyle::Helmet, Accessory::None, Outfit::Suit, false}, "nova"},
    };
    // Rows come back in the order written, which is also the order in which AddJobs queues their
    // pictures.
    return cast;
}

}  // namespace game::artgen
