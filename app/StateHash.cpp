/*
 * Reduces a game to one 64-bit number by feeding bytes into a running hash: first the text of the
 * dump, then the scene's objects in the order the scene lists them. Order counts, so the same
 * objects listed differently give another hash.
 */
#include "app/StateHash.h"

#include <cstdio>
#include <cstring>

#include "app/Dump.h"
#include "app/Game.h"

namespace {

// 64-bit FNV-1a: simple, and the same on every platform.
class Fnv {
public:
    void Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 0x100000001b3ull;
    }
    void Text(const std::string& s) { Bytes(s.c_str(), s.size() + 1); }  // the end mark keeps "ab"+"c" from "a"+"bc"
    void Float(float f) {
        // Hashes the bit pattern, lowest byte first whatever the machine's byte order, so 0.0 and
        // -0.0 count as different.
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        unsigned char b[4] = {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                              static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
        Bytes(b, 4);
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t StateHash(Game& game) {
    Fnv h;
    h.Text(DumpState(game).dump());
    for (const auto& o : game.engine().scene.objects()) {
        // An object marked destroyed may still be listed; skipping it keeps the moment of its
        // removal out of the hash.
        if (o->isDestroyed()) continue;
        h.Text(o->name);
        h.Text(o->tag);
        unsigned char active = o->activeSelf() ? 1 : 0;
        h.Bytes(&active, 1);
        const auto& t = o->transform;
        for (float f : {t.localPosition().x, t.localPosition().y, t.localPosition().z, t.localRotation(), t.localScale().x, t.localScale().y})
            h.Float(f);
    }
    return h.value();
}

std::string StateHashHex(Game& game) {
    // Sixteen digits and the closing zero.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(StateHash(game)));
    return buf;
}
