#pragma once
// 16-bit PCM WAV writing and reading for the build-time tools (the game's own loader lives in the
// engine; the tools stay free of it so that they build first and fast).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace tools {

inline void PutU32(std::vector<uint8_t>& b, uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i))); }
inline void PutU16(std::vector<uint8_t>& b, uint16_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); }

/// Writes mono samples as 16-bit PCM, through a temporary file renamed into place.
inline bool WriteWav16(const std::string& path, const std::vector<float>& mono, int rate) {
    std::vector<uint8_t> b;
    uint32_t dataBytes = uint32_t(mono.size() * 2);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    PutU32(b, 36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(b, 16);
    PutU16(b, 1);
    PutU16(b, 1);
    PutU32(b, uint32_t(rate));
    PutU32(b, uint32_t(rate * 2));
    PutU16(b, 2);
    PutU16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    PutU32(b, dataBytes);
    for (float v : mono) {
        int s = int(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f));
        PutU16(b, uint16_t(int16_t(s)));
    }
    std::string tmp = path + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
        if (!f) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

/// Reads a 16-bit PCM WAV (as espeak-ng writes it) into mono floats; false on anything else.
inline bool ReadWav16(const std::string& path, std::vector<float>& mono, int& rate) {
    std::ifstream f(path, std::ios::binary);
    std::vector<uint8_t> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) || std::memcmp(d.data() + 8, "WAVE", 4)) return false;
    auto u32 = [&](size_t p) { return uint32_t(d[p] | (d[p + 1] << 8) | (d[p + 2] << 16) | (uint32_t(d[p + 3]) << 24)); };
    auto u16 = [&](size_t p) { return uint16_t(d[p] | (d[p + 1] << 8)); };
    size_t pos = 12;
    int channels = 0, bits = 0;
    while (pos + 8 <= d.size()) {
        uint64_t size = u32(pos + 4);
        size_t body = pos + 8;
        if (!std::memcmp(d.data() + pos, "fmt ", 4) && body + 16 <= d.size()) {
            channels = u16(body + 2);
            rate = int(u32(body + 4));
            bits = u16(body + 14);
        } else if (!std::memcmp(d.data() + pos, "data", 4)) {
            if (bits != 16 || channels < 1) return false;
            uint64_t avail = d.size() - body;
            if (size == 0 || size > avail) size = avail;  // espeak-ng streams and may leave 0 here
            size_t frames = size_t(size / (2 * channels));
            mono.assign(frames, 0.f);
            for (size_t i = 0; i < frames; ++i) {
                float sum = 0;
                for (int c = 0; c < channels; ++c) sum += int16_t(u16(body + (i * channels + c) * 2)) / 32768.f;
                mono[i] = sum / channels;
            }
            return true;
        }
        pos = body + size + (size & 1);
    }
    return false;
}

}  // namespace tools
