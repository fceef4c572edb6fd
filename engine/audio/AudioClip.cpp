/*
 * Turns WAV and Ogg Vorbis bytes into interleaved 16-bit clips and shares them by resource name.
 * Load first asks a cache, then finds a file and passes it through LoadFile to Decode, which picks
 * a decoder by the first four bytes. The decoders report failure as text, which Decode turns into
 * a log line and a null clip. LoadFolder uses the same decoding but bypasses the cache, so its
 * clips are not shared with Load. The cache and the set of reported folders are globals without a
 * lock.
 */
#include "engine/audio/AudioClip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

// Limits that keep a corrupt header from asking for absurd allocations.
constexpr int kMaxChannels = 8;
constexpr int kMinRate = 1000, kMaxRate = 192000;
// Counted in frames, so lower rates may last longer: 345,600,000 frames are about 2.2 hours at
// 44100. The 64-bit type leaves room for the comparisons below.
constexpr int64_t kMaxFrames = int64_t(kMaxRate) * 60 * 30;  // half an hour at the highest rate

// Reads byte by byte, so neither alignment nor the machine's byte order matters. The top byte is
// made unsigned first because shifting 128 or more by 24 would overflow an int.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

// Full scale is 32768, so 0.5 becomes 16384 and -1 becomes -32768, while 1 would give 32768 and is
// clamped to 32767.
int16_t ToPcm(float v) {
    if (!(v == v)) return 0;  // NaN must not reach the mixer
    return int16_t(std::clamp(std::lround(double(v) * 32768.0), -32768L, 32767L));
}

bool ShapeOk(int channels, int rate) {
    return channels >= 1 && channels <= kMaxChannels && rate >= kMinRate && rate <= kMaxRate;
}

// Returns an empty string on success, otherwise why the file is refused.
std::string DecodeWav(const uint8_t* d, size_t n, int& channels, int& rate, std::vector<int16_t>& out) {
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return "not a WAV file";
    size_t pos = 12;
    int format = 0, bits = 0;
    bool haveFmt = false;
    while (pos + 8 <= n) {
        const uint8_t* chunk = d + pos;
        uint64_t size = U32(chunk + 4);
        size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below end at byte 16 of the body, hence the minimum. The size is
            // 64-bit, so a huge value cannot wrap the sum.
            if (size < 16 || body + size > n) return "bad fmt chunk";
            format = U16(d + body);
            channels = U16(d + body + 2);
            rate = int(U32(d + body + 4));
            bits = U16(d + body + 14);
            // The real format code sits in the first two bytes of the sub-format at offset 24, so
            // 26 bytes must be present.
            if (format == 0xFFFE && size >= 26) format = U16(d + body + 24);  // extensible: sub-format
            haveFmt = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The samples can't be interpreted without the channel count and bit depth, so fmt has
            // to come first.
            if (!haveFmt) return "data before fmt";
            if (!ShapeOk(channels, rate)) return "unsupported channels or rate";
            // Writers that stream leave the size at 0 or too large; take what is there.
            uint64_t avail = n - body;
            if (size == 0 || size > avail) size = avail;
            int bytes = bits / 8;
            bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            bool flt = format == 3 && bits == 32;
            if (!pcm && !flt) return "unsupported sample format";
            // The format check above rules out zero bytes per sample. The count is then cut to
            // whole frames: 10 bytes of 16-bit stereo are 5 samples, of which 4 are kept.
            uint64_t count = size / uint64_t(bytes);
            count -= count % uint64_t(channels);
            if (count / channels > uint64_t(kMaxFrames)) return "too long";
            out.resize(count);
            const uint8_t* s = d + body;
            for (uint64_t i = 0; i < count; ++i, s += bytes) {
                // 16-bit samples are already in the clip's form and are copied without a trip
                // through float.
                if (bits == 16 && !flt) {
                    out[i] = int16_t(U16(s));
                    continue;
                }
                float v;
                if (flt) {
                    uint32_t u = U32(s);
                    std::memcpy(&v, &u, 4);
                    if (!(v == v)) v = 0;  // NaN in a file must not reach the mixer
                    v = std::clamp(v, -1.f, 1.f);
                } else if (bits == 8) {
                    // 8-bit WAV is unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
                    // gives 127/128.
                    v = (int(s[0]) - 128) / 128.f;
                } else if (bits == 16) {
                    v = int16_t(U16(s)) / 32768.f;
                } else if (bits == 24) {
                    // The three bytes go into the top of the word so that the shift back down
                    // carries the sign: FF FF FF becomes FFFFFF00, then -1.
                    int32_t x = int32_t((s[0] << 8) | (s[1] << 16) | (uint32_t(s[2]) << 24)) >> 8;
                    v = float(x) / 8388608.f;
                } else {
                    v = float(double(int32_t(U32(s))) / 2147483648.0);
                }
                out[i] = ToPcm(v);
            }
            return {};
        }
        pos = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return "no data chunk";
}

// A read cursor over bytes owned by the caller. MemRead and MemSeek keep pos within size, so the
// subtraction in MemRead cannot go below zero.
struct MemFile {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

size_t MemRead(void* ptr, size_t size, size_t nmemb, void* src) {
    auto* f = static_cast<MemFile*>(src);
    size_t want = size * nmemb;
    size_t have = std::min(want, f->size - f->pos);
    std::memcpy(ptr, f->data + f->pos, have);
    f->pos += have;
    return size ? have / size : 0;
}
// A target outside the data is refused and leaves the cursor where it was. Landing exactly on the
// end is allowed, as vorbisfile seeks there to measure the stream.
int MemSeek(void* src, ogg_int64_t off, int whence) {
    auto* f = static_cast<MemFile*>(src);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(f->pos) : ogg_int64_t(f->size);
    ogg_int64_t to = base + off;
    if (to < 0 || to > ogg_int64_t(f->size)) return -1;
    f->pos = size_t(to);
    return 0;
}
long MemTell(void* src) { return long(static_cast<MemFile*>(src)->pos); }

std::string DecodeOgg(const uint8_t* d, size_t n, int& channels, int& rate, std::vector<int16_t>& out) {
    MemFile mf{d, n, 0};
    OggVorbis_File vf;
    // There is no close callback because the buffer belongs to the caller.
    ov_callbacks cb{MemRead, MemSeek, nullptr, MemTell};
    if (ov_open_callbacks(&mf, &vf, nullptr, 0, cb) != 0) return "not an Ogg Vorbis file";
    vorbis_info* vi = ov_info(&vf, -1);
    channels = vi ? vi->channels : 0;
    rate = vi ? int(vi->rate) : 0;
    std::string err;
    if (!ShapeOk(channels, rate)) {
        err = "unsupported channels or rate";
    } else {
        int section = 0;
        for (;;) {
            float** pcm = nullptr;
            long got = ov_read_float(&vf, &pcm, 4096, &section);
            if (got == OV_HOLE) continue;  // a gap in the stream: keep what follows
            if (got < 0) { err = "corrupt Ogg Vorbis stream"; break; }
            if (got == 0) break;
            // Chained streams can switch format between sections, and another channel count would
            // break the interleaving of what is already in out.
            vorbis_info* now = ov_info(&vf, section);
            if (!now || now->channels != channels) { err = "channel count changes mid-stream"; break; }
            // Tested before the block is appended, so output never grows past the limit.
            if (int64_t(out.size() / channels + got) > kMaxFrames) { err = "too long"; break; }
            for (long i = 0; i < got; ++i)
                for (int c = 0; c < channels; ++c) out.push_back(ToPcm(pcm[c][i]));
        }
    }
    ov_clear(&vf);
    return err;
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), frequency_(frequency) {
    pcm_.reserve(samples.size());
    for (float v : samples) pcm_.push_back(ToPcm(v));
}

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> pcm)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), pcm_(std::move(pcm)) {}

std::vector<float> AudioClip::samples() const {
    std::vector<float> out(pcm_.size());
    for (size_t i = 0; i < pcm_.size(); ++i) out[i] = float(pcm_[i]) / 32768.f;
    return out;
}

AudioClipPtr AudioClip::FromSamples(std::string name, int channels, int frequency, std::vector<float> samples) {
    // The shape is checked first, which keeps the remainder from dividing by zero. Unlike Decode,
    // this accepts an empty sample list.
    if (!ShapeOk(channels, frequency) || samples.size() % size_t(channels) != 0) return nullptr;
    return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(samples));
}

AudioClipPtr AudioClip::Decode(const std::string& name, const uint8_t* data, size_t size) {
    int channels = 0, rate = 0;
    std::vector<int16_t> samples;
    std::string err;
    if (size >= 4 && std::memcmp(data, "RIFF", 4) == 0)
        err = DecodeWav(data, size, channels, rate, samples);
    else if (size >= 4 && std::memcmp(data, "OggS", 4) == 0)
        err = DecodeOgg(data, size, channels, rate, samples);
    else
        err = "neither WAV nor Ogg Vorbis";
    if (err.empty() && samples.empty()) err = "no samples";
    if (!err.empty()) {
        Log::Error("AudioClip error: " + name + ": " + err);
        return nullptr;
    }
    return std::make_shared<AudioClip>(files::Stem(name), channels, rate, std::move(samples));
}

AudioClipPtr AudioClip::LoadFile(const std::string& path) {
    auto bytes = files::ReadBytes(path);
    if (!bytes) {
        Log::Error("AudioClip error: " + path + ": cannot read the file");
        return nullptr;
    }
    return Decode(path, bytes->data(), bytes->size());
}

namespace {
// Weak pointers let a clip be freed once its last holder drops it; the stale entry stays until
// Load meets it or ClearCache runs.
std::map<std::string, std::weak_ptr<const AudioClip>> gLoaded;
std::set<std::string> gMissingFoldersSaid;
}  // namespace

void AudioClip::ClearCache() {
    gLoaded.clear();
    gMissingFoldersSaid.clear();
    foldersMissing_ = false;
}

AudioClipPtr AudioClip::Load(const std::string& resourceName) {
    auto& cache = gLoaded;
    if (auto it = cache.find(resourceName); it != cache.end()) {
        if (auto alive = it->second.lock()) return alive;
        cache.erase(it);
    }
    // A .wav wins over an .ogg of the same name. If the file found fails to decode, the search
    // ends there with null, and nothing is cached, so the next Load tries again.
    for (const char* ext : {".wav", ".ogg"}) {
        if (auto p = resources::Find(resourceName + ext)) {
            auto clip = LoadFile(*p);
            if (clip) cache[resourceName] = clip;
            return clip;
        }
    }
    // A whole folder missing is one fault (the sounds were never built), said once, not once a clip.
    const std::string folder = files::Parent(resourceName);
    // An empty listing counts as a missing folder. Names without a folder, or unsafe ones, get the
    // ordinary "not found" line instead, which repeats on every call.
    if (!folder.empty() && resources::IsSafeName(resourceName) && resources::ListFolder(folder).empty()) {
        if (gMissingFoldersSaid.insert(folder).second)
            Log::Error("AudioClip: the folder " + folder + " is missing from " + paths::GeneratedPath() +
                       ", so the game plays without its sounds (building the game makes them)");
        foldersMissing_ = true;
        return nullptr;
    }
    Log::Error("AudioClip not found: " + resourceName);
    return nullptr;
}

std::vector<AudioClipPtr> AudioClip::LoadFolder(const std::string& folder) {
    std::vector<AudioClipPtr> out;
    for (const std::string& path : resources::ListFolder(folder)) {
        std::string fn = files::FileName(path);
        if (!fn.ends_with(".wav") && !fn.ends_with(".ogg")) continue;  // stamps, notes, texts
        if (auto clip = LoadFile(path)) out.push_back(std::move(clip));
    }
    return out;
}

}  // namespace engine
