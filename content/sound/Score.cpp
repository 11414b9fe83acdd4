/*
 * Renders a score of parts into a levelled 16-bit loop, to memory or to a media sink. The level
 * depends on the loudest sample of the finished mix, so the work takes two passes: the first plays
 * the parts through the steps and stores floats, the second scales and sends them out. Parts play
 * forwards only, so a score with parts can be rendered once; a second try throws.
 */
#include "content/sound/Score.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/media/MediaCache.h"
#include "engine/media/MediaCodec.h"

namespace content::sound {

namespace {

constexpr size_t kBlock = 4096;

// The levelled mix set aside between the two passes: an unnamed file in the cache's folder (it
// vanishes with the process), or memory when there is none.
class Spill {
public:
    Spill(const std::string& folder, size_t floats) {
#ifdef O_TMPFILE
        // O_TMPFILE takes the folder rather than a file name. If the open fails, fd_ stays -1 and
        // the floats go to memory instead.
        if (!folder.empty()) fd_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
#endif
        if (fd_ < 0) memory_.reserve(floats);
    }
    ~Spill() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    Spill(const Spill&) = delete;
    Spill& operator=(const Spill&) = delete;
    bool put(const float* v, size_t n) {
        if (fd_ < 0) return memory_.insert(memory_.end(), v, v + n), true;
        return all(n * sizeof(float), [&](size_t at, size_t left) { return ::write(fd_, reinterpret_cast<const char*>(v) + at, left); });
    }
    // Writing and reading share the file's one offset, so this has to come between the last put
    // and the first get. Memory keeps its own read position.
    bool rewind() { return fd_ < 0 || ::lseek(fd_, 0, SEEK_SET) == 0; }
    bool get(float* v, size_t n) {
        if (fd_ < 0) {
            if (read_ + n > memory_.size()) return false;
            std::copy(memory_.begin() + std::ptrdiff_t(read_), memory_.begin() + std::ptrdiff_t(read_ + n), v);
            read_ += n;
            return true;
        }
        return all(n * sizeof(float), [&](size_t at, size_t left) { return ::read(fd_, reinterpret_cast<char*>(v) + at, left); });
    }

private:
    // One read or write may move fewer bytes than asked, so it is repeated from where it stopped:
    // after 10000 of 16384 bytes the next call asks for 6384. Zero or an error ends it with false.
    template <class Io>
    static bool all(size_t bytes, Io io) {
        for (size_t done = 0; done < bytes;) {
            ssize_t got = io(done, bytes - done);
            if (got <= 0) return false;
            done += size_t(got);
        }
        return true;
    }
    int fd_ = -1;
    std::vector<float> memory_;
    size_t read_ = 0;
};

}  // namespace

// Voices keep running state and can't seek, so each block must begin where the last one ended.
void Part::render(float* out, size_t from, size_t n) {
    if (from != next_) throw std::logic_error("a part's blocks come in order");
    next_ = from + n;
    std::fill(out, out + n, 0.f);
    size_t end = std::min(from + n, size_);
    for (Note& note : notes_) {
        if (!note.voice || note.start >= end) continue;
        // A note from 5000 of length 10000 gives the block at 4096 its samples 5000 to 8191,
        // written from out + 904. Its voice is freed in the block that reaches 15000.
        size_t a = std::max(from, note.start), b = std::min(end, note.start + note.length);
        if (a < b) note.voice->addTo(out + (a - from), b - a);
        if (note.start + note.length <= end) note.voice.reset();
    }
}

// Each part has its own allocation, so the reference stays valid as more parts are added.
Part& LoopScore::part() {
    parts_.push_back(std::make_unique<Part>(Part::Samples{size_}));
    return *parts_.back();
}

// Only records the step. A part may be mixed in once, as a second step would ask it for the same
// block again and throw.
void LoopScore::mix(Part& part, float gain) { steps_.push_back({&part, gain, 0, 0, 0}); }

void LoopScore::reverb(float wet, float size, float damp) { steps_.push_back({nullptr, 0, wet, size, damp}); }

template <class Out>
bool LoopScore::render(size_t samples, const std::string& scratchFolder, Out&& out) {
    // Pass one: the mix a block at a time. The first `tail` samples wait in memory for the tail
    // wrapped onto them; the rest is set aside until the loudest sample, and so the level, is known.
    const size_t tail = size_ - length_;
    // The tail is folded just once, onto a head of the same length, and length_ - tail below would
    // wrap round if it were negative.
    if (tail > length_) throw std::logic_error("a loop's tail is longer than the loop");
    std::vector<float> head(tail);
    Spill spill(scratchFolder, length_ - tail);
    // Built once in step order and kept across blocks, so that echoes carry over block edges.
    std::vector<Reverb> reverbs;
    for (const Step& s : steps_)
        if (!s.part) reverbs.emplace_back(s.size, s.damp);
    // Starting above zero keeps the division for the gain valid when the score is silent.
    float maxAbs = 1e-9f;
    std::vector<float> m(kBlock), p(kBlock);
    for (size_t from = 0; from < size_; from += kBlock) {
        size_t n = std::min(kBlock, size_ - from);
        std::fill(m.begin(), m.end(), 0.f);
        size_t r = 0;
        for (const Step& s : steps_) {
            if (s.part) {
                s.part->render(p.data(), from, n);
                for (size_t j = 0; j < n; ++j) m[j] += p[j] * s.gain;
            } else {
                Reverb& rv = reverbs[r++];
                for (size_t j = 0; j < n; ++j) m[j] = m[j] + rv.process(m[j]) * s.wet;
            }
        }
        size_t j = 0;
        for (; j < n && from + j < tail; ++j) head[from + j] = m[j];
        // With tail 5000 and length_ 20000, the block at 16384 spills 3616 samples and adds the
        // other 480 to head[0] onwards. The inner min makes this zero for blocks past the loop's
        // end.
        size_t kept = std::min(n, length_ - std::min(length_, from));
        if (j < kept) {
            for (size_t k = j; k < kept; ++k) maxAbs = std::max(maxAbs, std::fabs(m[k]));
            if (!spill.put(m.data() + j, kept - j)) return false;
            j = kept;
        }
        for (; j < n; ++j) head[from + j - length_] += m[j];
    }
    // The head is measured only now because the folded tail can change its peaks.
    for (float v : head) maxAbs = std::max(maxAbs, std::fabs(v));
    // Pass two: levelled and quantised, in order.
    const float gain = peak_ / maxAbs;
    auto q = [gain](float v) { return int16_t(std::lround(std::clamp(v * gain, -1.f, 1.f) * 32767.f)); };
    std::vector<int16_t> block(kBlock);
    size_t done = 0;
    auto emit = [&](const float* v, size_t n) {
        n = std::min(n, samples - done);
        for (size_t k = 0; k < n; ++k) block[k] = q(v[k]);
        done += n;
        return out(block.data(), n);
    };
    for (size_t at = 0; at < head.size() && done < samples; at += kBlock)
        if (!emit(head.data() + at, std::min(kBlock, head.size() - at))) return false;
    if (!spill.rewind()) return false;
    for (size_t at = tail; at < length_ && done < samples; at += kBlock) {
        size_t n = std::min(kBlock, length_ - at);
        if (!spill.get(m.data(), n) || !emit(m.data(), n)) return false;
    }
    std::fill(block.begin(), block.end(), int16_t(0));
    // A request longer than the loop is filled up with silence; a shorter one has already been cut
    // off by emit.
    while (done < samples) {
        size_t n = std::min(kBlock, samples - done);
        done += n;
        if (!out(block.data(), n)) return false;
    }
    return true;
}

engine::Pcm LoopScore::toPcm(size_t samples) {
    engine::Pcm pcm;
    pcm.sampleRate = kRate;
    pcm.samples.reserve(samples);
    render(samples, {}, [&](const int16_t* v, size_t n) { return pcm.samples.insert(pcm.samples.end(), v, v + n), true; });
    return pcm;
}

bool LoopScore::stream(engine::MediaSink& sink, size_t samples) {
    // The sample count announced here is the number render delivers when it succeeds. A failed Put
    // stops the rendering.
    return engine::BeginPcm(sink, kRate, samples) &&
           render(samples, sink.ScratchFolder(), [&](const int16_t* v, size_t n) { return sink.Put(v, n * sizeof(int16_t)); });
}

}  // namespace content::sound
