// Renders one language's narration texts (data/narrations/<code>.json) with espeak-ng into
// OUT/<clip>.wav, in a friendly, slower, higher voice, trimmed and evened out. Only lines whose text
// or voice changed are spoken again (the cache file remembers what each clip was made from), so an
// edit to one language re-renders only that language's changed lines. Every language must have the
// same clip names as the reference file; otherwise the build stops and names what is missing.
//
//   moonpuffs_narrate ESPEAK CODE TEXTS.json REFERENCE.json OUT_DIR CACHE.json
#include <nlohmann/json.hpp>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "tools/common/Wav.h"

extern char** environ;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The game's codes and the espeak-ng voice for each; "la" is Latin-American Spanish.
const std::map<std::string, std::string> kVoices = {
    {"es", "es"}, {"en", "en-us"}, {"de", "de"}, {"fr", "fr"}, {"pt", "pt-br"},
    {"la", "es-419"}, {"ru", "ru"}, {"it", "it"}, {"ko", "ko"},
};

struct Settings {
    std::string voice;
    int pitch = 68, speed = 135, gap = 4;
    std::string Key() const { return voice + "|" + std::to_string(pitch) + "|" + std::to_string(speed) + "|" + std::to_string(gap); }
};

bool SafeClipName(const std::string& n) {
    if (n.empty() || n.size() > 64) return false;
    return std::all_of(n.begin(), n.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

// Runs espeak-ng without a shell: the text goes through a file, never through a command line.
bool Speak(const std::string& espeak, const Settings& s, const fs::path& textFile, const fs::path& wav) {
    std::vector<std::string> args = {espeak, "-b", "1", "-v", s.voice, "-p", std::to_string(s.pitch),
                                     "-s", std::to_string(s.speed), "-g", std::to_string(s.gap),
                                     "-w", wav.string(), "-f", textFile.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, espeak.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Trims the silence espeak leaves around a line, evens the loudness and softens the edges.
bool Polish(const fs::path& wav) {
    std::vector<float> s;
    int rate = 0;
    if (!tools::ReadWav16(wav.string(), s, rate) || s.empty()) return false;
    const float quiet = 0.01f;
    size_t a = 0, b = s.size();
    while (a < b && std::abs(s[a]) < quiet) ++a;
    while (b > a && std::abs(s[b - 1]) < quiet) --b;
    if (a >= b) return false;
    size_t pad = size_t(rate * 0.04);
    a = a > pad ? a - pad : 0;
    b = std::min(s.size(), b + pad);
    std::vector<float> out(s.begin() + long(a), s.begin() + long(b));
    double mean = 0, peak = 0;
    for (float v : out) mean += v;
    mean /= out.size();
    for (float& v : out) { v = float(v - mean); peak = std::max(peak, double(std::abs(v))); }
    float g = float(std::pow(10.0, -3.0 / 20) / peak);
    size_t fade = std::min(out.size() / 4, size_t(rate * 0.005));
    for (size_t i = 0; i < out.size(); ++i) {
        float e = 1;
        if (i < fade) e = float(i) / fade;
        if (out.size() - 1 - i < fade) e = std::min(e, float(out.size() - 1 - i) / fade);
        out[i] *= g * e;
    }
    return tools::WriteWav16(wav.string(), out, rate);
}

json ReadJson(const std::string& path) {
    std::ifstream f(path);
    if (!f) throw std::runtime_error("cannot read " + path);
    return json::parse(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s ESPEAK CODE TEXTS.json REFERENCE.json OUT_DIR CACHE.json\n", argv[0]);
        return 2;
    }
    std::string espeak = argv[1], code = argv[2];
    fs::path out = argv[5], cachePath = argv[6];
    json texts, reference, cache = json::object();
    try {
        texts = ReadJson(argv[3]);
        reference = ReadJson(argv[4]);
        if (fs::exists(cachePath)) cache = ReadJson(cachePath.string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "narrations %s: %s\n", code.c_str(), e.what());
        return 1;
    }
    if (!texts.contains("lines") || !texts["lines"].is_object()) {
        std::fprintf(stderr, "%s: no \"lines\" object\n", argv[3]);
        return 1;
    }
    Settings s;
    auto v = kVoices.find(code);
    s.voice = texts.value("voice", v != kVoices.end() ? v->second : code);
    s.pitch = texts.value("pitch", s.pitch);
    s.speed = texts.value("speed", s.speed);

    // Same clip names in every language, or the game would fall silent in one of them.
    std::set<std::string> mine, theirs;
    for (auto& [k, _] : texts["lines"].items()) mine.insert(k);
    const json refLines = reference.value("lines", json::object());
    for (auto& [k, _] : refLines.items()) theirs.insert(k);
    bool bad = false;
    for (auto& k : theirs)
        if (!mine.count(k)) { std::fprintf(stderr, "%s: line '%s' is missing\n", argv[3], k.c_str()); bad = true; }
    for (auto& k : mine) {
        if (!theirs.count(k)) { std::fprintf(stderr, "%s: line '%s' is not in %s\n", argv[3], k.c_str(), argv[4]); bad = true; }
        if (!SafeClipName(k)) { std::fprintf(stderr, "%s: '%s' is not a plain clip name\n", argv[3], k.c_str()); bad = true; }
        if (!texts["lines"][k].is_string() || texts["lines"][k].get<std::string>().empty()) {
            std::fprintf(stderr, "%s: line '%s' has no text\n", argv[3], k.c_str());
            bad = true;
        }
    }
    if (bad) return 1;

    // Plain strings from here on: the worker threads must not touch the json (its operator[] inserts).
    std::map<std::string, std::string> lines;
    for (auto& k : mine) lines[k] = texts["lines"][k].get<std::string>();

    fs::create_directories(out);
    std::vector<std::string> todo;
    json next = json::object();
    for (auto& k : mine) {
        std::string made = s.Key() + "|" + lines[k];
        next[k] = made;
        if (cache.value(k, "") != made || !fs::exists(out / (k + ".wav"))) todo.push_back(k);
    }

    std::atomic<size_t> at{0};
    std::atomic<bool> failed{false};
    std::mutex printMutex;
    auto worker = [&] {
        for (size_t i; (i = at++) < todo.size();) {
            const std::string& k = todo[i];
            fs::path txt = out / ("." + k + ".txt"), wav = out / (k + ".wav");
            {
                std::ofstream f(txt, std::ios::trunc);
                f << lines.at(k) << "\n";
            }
            bool ok = Speak(espeak, s, txt, wav) && Polish(wav);
            fs::remove(txt);
            if (!ok) {
                std::lock_guard lock(printMutex);
                std::fprintf(stderr, "narrations %s: espeak-ng could not speak '%s' (voice %s)\n", code.c_str(), k.c_str(), s.voice.c_str());
                fs::remove(wav);
                failed = true;
            }
        }
    };
    std::vector<std::thread> pool;
    for (int i = 0; i < 3; ++i) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    if (failed) return 1;

    for (auto& e : fs::directory_iterator(out))
        if (e.path().extension() == ".wav" && !mine.count(e.path().stem().string())) fs::remove(e.path());
    fs::create_directories(cachePath.parent_path());
    std::ofstream(cachePath, std::ios::trunc) << next.dump(1) << "\n";
    std::printf("narrations %s: %zu clips, %zu spoken\n", code.c_str(), mine.size(), todo.size());
    return 0;
}
