/*
 * Keeps the table of sound clips and renders them by name. The table is built on the first lookup
 * and stays unchanged afterwards. A clip has one of two recipes: a function that renders a whole
 * effect at once, or a score for the long loops, which can be rendered whole or streamed into a
 * sink. Lookups go through one search, and an unknown name gives an empty clip, false or zero
 * length instead of an error. Both recipes are brought to the sample count that follows from the
 * clip's length.
 */
#include <cmath>
#include <functional>
#include <unordered_map>

#include "content/sound/Effects.h"
#include "content/sound/Music.h"
#include "content/sound/Sound.h"

namespace content {

namespace {

using namespace content::sound;

struct Clip {
    // The score defaults to empty so that effects can leave it out; the loops pass a null make.
    // MakeClip relies on one of the two being set.
    Clip(std::string name, float seconds, std::function<engine::Pcm(float)> make, std::function<LoopScore()> score = nullptr)
        : name(std::move(name)), seconds(seconds), make(std::move(make)), score(std::move(score)) {}
    std::string name;
    float seconds;
    std::function<engine::Pcm(float)> make;
    std::function<LoopScore()> score;  // the long ones: made a block at a time
};

// Rounds instead of cutting, so a float product just under a whole number does not lose a sample.
size_t Samples(const Clip& clip) { return size_t(std::lround(clip.seconds * float(kRate))); }

// Adapts a plain effect function to the table. The winds need a seed as well, so they have their
// own lambdas.
std::function<engine::Pcm(float)> fx(Track (*f)(float)) {
    return [f](float s) { return toPcm(f(s), 0.85f, size_t(std::lround(s * float(kRate)))); };
}

struct Catalog {
    std::vector<Clip> clips;
    std::unordered_map<std::string, size_t> index;
    std::vector<std::string> names;

    Catalog() {
        clips = {
            {"theme_menu", kMenuSeconds, nullptr, menuTheme},
            {"theme_game", kGameSeconds, nullptr, gameTheme},
            {"danger_loop", kDangerLoopSeconds, nullptr, dangerLoop},
            {"tap", 0.12f, fx(tap)},
            {"button_click", 0.12f, fx(buttonClick)},
            {"refuse", 0.3f, fx(refuse)},
            {"hit_0", 0.35f, fx(hitFlying)},
            {"hit_1", 0.5f, fx(hitSlender)},
            {"hit_2", 0.45f, fx(hitSlug)},
            {"hit_3", 0.5f, fx(hitPortal)},
            // The weather picks its wind by the event's length: 10, 6 and 4 seconds.
            {"wind_0", 10.f, [](float s) { return toPcm(wind(s, 1), 0.7f, size_t(std::lround(s * float(kRate)))); }},
            {"wind_1", 6.f, [](float s) { return toPcm(wind(s, 2), 0.7f, size_t(std::lround(s * float(kRate)))); }},
            {"wind_2", 4.f, [](float s) { return toPcm(wind(s, 3), 0.7f, size_t(std::lround(s * float(kRate)))); }},
            {"danger", 2.4f, fx(danger)},
            {"death", 2.6f, fx(death)},
            {"coin", 0.5f, fx(coin)},
            {"crystal", 0.8f, fx(crystal)},
            {"attack", 0.3f, fx(attack)},
            {"spawn_flying", 0.8f, fx(spawnFlying)},
            {"spawn_slender", 1.2f, fx(spawnSlender)},
            {"spawn_slug", 0.7f, fx(spawnSlug)},
            {"spawn_portal", 1.0f, fx(spawnPortal)},
            {"build", 0.6f, fx(build)},
            {"upgrade", 0.9f, fx(upgrade)},
            {"thunder", 2.5f, fx(thunder)},
            {"reward", 1.4f, fx(reward)},
            {"creak", 0.9f, fx(creak)},
            {"collapse", 1.6f, fx(collapse)},
        };
        // The index holds positions in the finished list. With a duplicate name the first entry
        // would win the lookup, but names would show both.
        for (size_t i = 0; i < clips.size(); ++i) {
            index.emplace(clips[i].name, i);
            names.push_back(clips[i].name);
        }
    }
};

const Catalog& catalog() {
    static const Catalog c;
    return c;
}

const Clip* Find(const std::string& name) {
    const Catalog& c = catalog();
    auto it = c.index.find(name);
    return it == c.index.end() ? nullptr : &c.clips[it->second];
}

}  // namespace

engine::Pcm MakeClip(const std::string& name) {
    const Clip* clip = Find(name);
    if (!clip) return {};
    if (clip->score) return clip->score().toPcm(Samples(*clip));
    engine::Pcm pcm = clip->make(clip->seconds);
    // Pads with silence or cuts, so the effect has exactly the length the table promises.
    pcm.samples.resize(Samples(*clip), 0);
    return pcm;
}

bool StreamClip(const std::string& name, engine::MediaSink& sink) {
    const Clip* clip = Find(name);
    // False for an unknown name and for an effect without a score; otherwise the result is the
    // stream's own.
    return clip && clip->score && clip->score().stream(sink, Samples(*clip));
}

bool Streams(const std::string& name) {
    const Clip* clip = Find(name);
    return clip && clip->score;
}

float ClipSeconds(const std::string& name) {
    const Clip* clip = Find(name);
    return clip ? clip->seconds : 0.f;
}

const std::vector<std::string>& ClipNames() { return catalog().names; }

}  // namespace content
