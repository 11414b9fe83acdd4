// The platform's strain: the creak of timber near a game-over angle, and the crash of the city
// sliding off its platform.
#include <algorithm>
#include <cmath>

#include "content/sound/Effects.h"

namespace content::sound {

namespace {

float secs(size_t i) { return float(i) / float(kRate); }

void fadeOut(Track& t, float ms) {
    size_t n = std::min(t.size(), size_t(ms * 0.001f * float(kRate)));
    for (size_t i = 0; i < n; ++i) t.s[t.size() - 1 - i] *= float(i) / float(n);
}

}  // namespace

Track creak(float seconds) {
    // A slow run of stick-slip ticks through a wooden body: the pitch sags as the beam bends.
    Track t(seconds);
    Noise n(71);
    Svf body, body2;
    float next = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        float s = secs(i);
        float rate = 38.f + 26.f * std::sin(s * 5.f) - s * 14.f;  // ticks per second
        float pulse = 0;
        if (s >= next) {
            pulse = 1.f;
            next = s + 1.f / std::max(rate, 12.f);
        }
        float env = std::min(1.f, s * 12.f) * std::exp(-std::max(0.f, s - seconds * 0.6f) * 9.f);
        float x = pulse * 1.6f + n.next() * 0.04f;
        body.run(x, 420.f - s * 90.f, 0.08f);
        body2.run(x, 1150.f - s * 200.f, 0.12f);
        t.s[i] = (body.band * 0.8f + body2.band * 0.35f) * env;
    }
    fadeOut(t, 30.f);
    return t;
}

Track collapse(float seconds) {
    // A long groan, the whoosh of the fall, and a heavy crash with rubble at the end.
    Track t(seconds);
    Noise n(83);
    OnePole lp, rumble;
    Svf groan, air;
    for (size_t i = 0; i < t.size(); ++i) {
        float s = secs(i);
        float g = n.next();
        groan.run(g, 160.f + 60.f * std::sin(s * 7.f) - s * 40.f, 0.05f);
        float groanEnv = std::min(1.f, s * 6.f) * std::exp(-s * 2.2f);
        air.run(n.next(), 500.f + 1800.f * std::min(1.f, s / 0.7f), 0.4f);
        float airEnv = std::sin(std::clamp(s / 0.8f, 0.f, 1.f) * 3.14159f) * 0.5f;
        float hit = s > 0.72f ? std::exp(-(s - 0.72f) * 5.f) : 0.f;
        float crash = rumble.lowpass(lp.lowpass(n.next(), 900.f), 260.f) * 5.f * hit + n.next() * hit * hit * 0.35f;
        t.s[i] = groan.band * groanEnv * 1.4f + air.band * airEnv + crash;
    }
    fadeOut(t, 120.f);
    return t;
}

}  // namespace content::sound
