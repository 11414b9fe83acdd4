#pragma once
// Long clips made a block at a time instead of whole: a theme's tracks would be tens of megabytes
// of floats side by side. A part keeps its notes as voices and plays them into each block in the
// order they were added, so every sample is the same sum a whole track would hold.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "content/sound/Synth.h"
#include "engine/media/Pcm.h"

namespace engine {
class MediaSink;
}

namespace content::sound {

class Part {
public:
    explicit Part(float seconds) : size_(size_t(seconds * float(kRate)) + 1) {}  // as long as a Track of those seconds
    struct Samples {
        size_t n;
    };
    explicit Part(Samples s) : size_(s.n) {}
    size_t size() const { return size_; }

    template <class V>
    void play(V v) {
        size_t start = v.start, length = v.length;
        notes_.push_back({start, length, std::make_unique<Of<V>>(std::move(v))});
    }
    // Samples [from, from + n) into `out` (overwritten). Blocks come in order from sample 0.
    void render(float* out, size_t from, size_t n);

private:
    struct Voice {
        virtual ~Voice() = default;
        virtual void addTo(float* out, size_t n) = 0;  // the next n samples added onto out
    };
    template <class V>
    struct Of : Voice {
        explicit Of(V v) : v(std::move(v)) {}
        void addTo(float* out, size_t n) override {
            for (size_t k = 0; k < n; ++k) out[k] += v.next();
        }
        V v;
    };
    struct Note {
        size_t start, length;
        std::unique_ptr<Voice> voice;  // let go once past
    };
    size_t size_;
    size_t next_ = 0;
    std::vector<Note> notes_;
};

// A seamless loop: parts summed with their gains and reverberated as the steps say, the tail past
// `length` samples added back onto the start, levelled to `peak` and quantised, as a Track's
// mix, reverb, wrap and toPcm would do.
class LoopScore {
public:
    LoopScore(float seconds, size_t length, float peak) : size_(Part(seconds).size()), length_(length), peak_(peak) {}
    Part& part();
    void mix(Part& part, float gain);
    void reverb(float wet, float size = 1.f, float damp = 0.3f);

    // `samples` in all (cut or padded with silence), in memory or into a sink as the cache's payload.
    engine::Pcm toPcm(size_t samples);
    bool stream(engine::MediaSink& sink, size_t samples);

private:
    struct Step {
        Part* part;  // null: a reverb
        float gain, wet, size, damp;
    };
    template <class Out>
    bool render(size_t samples, const std::string& scratchFolder, Out&& out);
    size_t size_, length_;
    float peak_;
    std::vector<std::unique_ptr<Part>> parts_;
    std::vector<Step> steps_;
};

}  // namespace content::sound
