/*
 * Turns a city skin and an era into a filled-in style record of wall and roof kinds, colours and
 * proportions. The public function at the end picks one of three local builders by skin. One
 * builder changes nearly the whole look with the era, while the other two keep a fixed look and
 * vary a few fields. Each call builds a fresh value, so callers can alter theirs without affecting
 * others.
 */
#include "content/art/Styles.h"

#include "content/art/Sprites.h"

namespace content::art {

namespace {

Style classic(int era) {
    // Values shared by the eras are set first, and the switch then overwrites some of them.
    // Assignments moved below the switch would undo the special accent, mortar and foundation
    // colours of the later eras.
    Style s;
    s.ink = ink();
    s.ornament = era;
    s.accent = hex(0xc23b3b);
    s.gold = hex(0xe9b949);
    s.foundation = hex(0x8e887c);
    s.mortar = hex(0x5e574f);
    switch (era) {
        case 0:  // Village: log huts under thatch
            s.wall = Wall::Logs;
            s.wallColor = hex(0x9a653a);
            s.trim = hex(0x5b3a21);
            s.roof = Roof::Thatch;
            s.roofColor = hex(0xdcae4c);
            s.ridge = hex(0x9b7a30);
            s.window = Win::Shutter;
            s.glass = hex(0xffc95e);
            s.frame = hex(0x5b3a21);
            s.door = hex(0x7a4b2a);
            s.steep = 0.95f;
            break;
        case 1:  // Town: timber frame and clay tiles
            s.wall = Wall::Timber;
            s.wallColor = hex(0xf1e3c4);
            s.trim = hex(0x5c3b26);
            s.roof = Roof::Tiles;
            s.roofColor = hex(0xc7573a);
            s.ridge = hex(0x8e3424);
            s.window = Win::Square;
            s.glass = hex(0xffd36b);
            s.frame = hex(0x6b4430);
            s.door = hex(0x6e4228);
            s.steep = 1.1f;
            break;
        case 2:  // Castle: grey stone and slate
            s.wall = Wall::Stone;
            s.wallColor = hex(0xa7a49b);
            s.trim = hex(0x7c776e);
            s.roof = Roof::Slate;
            s.roofColor = hex(0x4f6a8f);
            s.ridge = hex(0x2f405a);
            s.window = Win::Arched;
            s.glass = hex(0xffcf66);
            s.frame = hex(0x5d564e);
            s.door = hex(0x6a4226);
            s.accent = hex(0x2f5fb3);
            s.steep = 1.15f;
            break;
        // Also catches any era outside 0 to 2, so an unexpected number gets this look. It replaces
        // the shared mortar and foundation, which would be too dark beside pale walls.
        default:  // Sanctuary: white stone, teal and gold
            s.wall = Wall::Marble;
            s.wallColor = hex(0xf5f0e6);
            s.trim = hex(0xd9cdb4);
            s.mortar = hex(0xcfc6b5);
            s.foundation = hex(0xd8d0c0);
            s.roof = Roof::Metal;
            s.roofColor = hex(0x2fa3b4);
            s.ridge = hex(0xe9b949);
            s.window = Win::Arched;
            s.glass = hex(0x9fe6ff);
            s.frame = hex(0xd4a93e);
            s.door = hex(0x8a5a2e);
            s.cap = Cap::Dome;
            s.accent = hex(0xe9b949);
            s.steep = 1.0f;
            s.chimney = false;
            break;
    }
    return s;
}

Style gothic(int era) {
    Style s;
    s.ink = hex(0x161220);
    s.ornament = era;
    s.wall = Wall::Stone;
    s.wallColor = hex(0x5d566b);
    s.mortar = hex(0x2c2836);
    s.trim = hex(0x3d3848);
    s.foundation = hex(0x4a4556);
    s.roof = Roof::Slate;
    s.roofColor = hex(0x3a3350);
    s.ridge = hex(0x201b2c);
    s.window = Win::Pointed;
    // The windows change from teal to violet at era 2. Apart from this, only the ornament level
    // and the roof pitch depend on the era.
    s.glass = era >= 2 ? hex(0xc08cff) : hex(0x7de8d8);
    s.frame = hex(0x2b2636);
    s.door = hex(0x4a2f3a);
    s.accent = hex(0xd04a7a);
    s.gold = hex(0xb9a6d9);
    s.cap = Cap::Spire;
    // Gives 1.45, 1.5, 1.55 and 1.6 for eras 0 to 3, steeper than any roof in the other two skins.
    // The era isn't clamped, so larger numbers keep raising the pitch.
    s.steep = 1.45f + 0.05f * float(era);
    s.chimney = false;
    return s;
}

Style castle(int era) {
    Style s;
    s.ink = hex(0x2b2018);
    s.ornament = era;
    s.wall = Wall::Stone;
    s.wallColor = hex(0xcdb98f);
    s.mortar = hex(0x7c6a4d);
    s.trim = hex(0xa8946c);
    s.foundation = hex(0x8d7d62);
    s.roof = Roof::Tiles;
    s.roofColor = era >= 2 ? hex(0x3c5fa8) : hex(0xa8402f);
    // Derived from the roof colour, so it must come after that assignment. This way the ridge
    // follows the change from red to blue at era 2.
    s.ridge = darken(s.roofColor, 0.4f);
    s.window = Win::Arched;
    s.glass = hex(0xffcf66);
    s.frame = hex(0x6d5a40);
    s.door = hex(0x6a4226);
    // Uses the same threshold as the roof, so the accent and the tiles switch from red to blue
    // together.
    s.accent = era >= 2 ? hex(0x2f5fb3) : hex(0xb3262e);
    s.gold = hex(0xe9b949);
    s.cap = Cap::Cone;
    s.steep = 1.2f;
    s.chimney = false;
    s.flatRoofs = true;
    return s;
}

}  // namespace

Style cityStyle(CitySkin skin, int era) {
    switch (skin) {
        case CitySkin::Gothic: return gothic(era);
        case CitySkin::Castle: return castle(era);
        // Covers the classic skin and any value without a case of its own, so a newly added skin
        // looks classic until it gets one.
        default: return classic(era);
    }
}

}  // namespace content::art
