// Renders the game's sound recipes (data/audio/sounds.json) into WAV files. A recipe is a few layers:
// an oscillator or noise with a pitch sweep, an envelope, optional vibrato, tremolo, filters and
// vowel-like formants, repeated or played as notes of a melody. Music recipes have a tempo and a
// length in beats and loop seamlessly: what rings past the end is folded back onto the start.
//
//   moonpuffs_synth RECIPES.json OUT_DIR [--only NAME] [--stats]
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tools/common/Wav.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr double kPi = 3.14159265358979323846;
// main sets this from the "rate" entry before any worker starts. The workers then read it without
// a lock, so it must not change while sounds are rendering.
int gRate = 44100;

// Thrown for faults in a recipe. The worker in main catches it as std::exception, so one bad sound
// is reported while the others still render.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Converts a note name to Hz in equal temperament around A4 = 440. "C#5" gives semi 1 and midi 6 *
// 12 + 1 = 73, four semitones above 69, so about 554.37 Hz.
double NoteFreq(const std::string& n) {
    // "A4", "C#5", "Eb3"
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (n.empty() || n[0] < 'A' || n[0] > 'G') throw Error("bad note '" + n + "'");
    int semi = base[n[0] - 'A'];
    size_t i = 1;
    if (i < n.size() && n[i] == '#') { ++semi; ++i; }
    else if (i < n.size() && n[i] == 'b') { --semi; ++i; }
    // A name such as "C#" ends before its octave; stopping here names the bad note instead of
    // leaving std::stoi to fail on an empty string.
    if (i >= n.size()) throw Error("bad note '" + n + "'");
    int octave = std::stoi(n.substr(i));
    int midi = (octave + 1) * 12 + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

double Freq(const json& v) { return v.is_string() ? NoteFreq(v.get<std::string>()) : v.get<double>(); }

// Start and end of a swept value: a number, a note, or [from, to].
std::pair<double, double> Range(const json& j, const char* key, double def) {
    // A missing key gives equal ends, which means no sweep.
    if (!j.contains(key)) return {def, def};
    const json& v = j[key];
    if (v.is_array() && v.size() == 2) return {Freq(v[0]), Freq(v[1])};
    double x = Freq(v);
    return {x, x};
}

double Lerp(double a, double b, double t, bool expo) {
    if (expo && a > 0 && b > 0) return a * std::pow(b / a, t);
    return a + (b - a) * t;
}

// Second-order filter whose defaults pass the input through unchanged. Set replaces only the
// coefficients and leaves z1 and z2 alone, so a filter can be retuned in the middle of a sound
// without losing its state.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
    void Set(const std::string& type, double f, double q) {
        // Keeps the corner below half the sample rate, where the formulas stop working; at 44100
        // the top is 19845 Hz.
        f = std::clamp(f, 10.0, gRate * 0.45);
        double w = 2 * kPi * f / gRate, c = std::cos(w), s = std::sin(w), alpha = s / (2 * q);
        double a0 = 1 + alpha;
        if (type == "lowpass") { b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2; }
        else if (type == "highpass") { b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2; }
        else if (type == "bandpass") { b0 = alpha; b1 = 0; b2 = -alpha; }
        else throw Error("bad filter type '" + type + "'");
        a1 = -2 * c;
        a2 = 1 - alpha;
        // Run assumes a leading denominator coefficient of 1, so everything is divided by a0 here.
        b0 /= a0; b1 /= a0; b2 /= a0; a1 /= a0; a2 /= a0;
    }
    double Run(double x) {  // transposed direct form II
        double y = b0 * x + z1;
        // This needs the old z2, so it has to come before the next line.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// One filter as read from the recipe. The frequency moves from first to second over the event's
// duration; gain is applied to formants only.
struct FilterSpec {
    std::string type;
    std::pair<double, double> freq;
    double q;
    double gain;
};

// One sounding event: a layer at a start time, for a duration, at a pitch.
struct Event {
    // Points into the recipe JSON and doesn't own it, so the parsed document must outlive the
    // event.
    const json* layer;
    // Both in seconds. The release is not part of dur; RenderEvent adds it afterwards.
    double start, dur;
    double f0, f1;  // pitch sweep
    double gain;
    // Starts the event's own noise generator, so noise is repeatable whichever thread renders it.
    uint32_t seed;
};

// Adds one event to the mix in out, growing the buffer when needed. Because samples are added and
// not overwritten, events may overlap.
void RenderEvent(const Event& e, std::vector<double>& out) {
    const json& L = *e.layer;
    std::string wave = L.value("wave", "sine");
    const json env = L.value("env", json::object());
    // The attack, decay and release are in seconds, while sus is a level relative to the attack's
    // peak of 1.
    double a = env.value("a", 0.005), d = env.value("d", 0.05), sus = env.value("s", 0.7), r = env.value("r", 0.05);
    bool expoSweep = L.value("sweep", "exp") == "exp";
    double duty = L.value("duty", 0.5);
    json vib = L.value("vibrato", json::object());
    double vibRate = vib.value("rate", 0.0), vibDepth = vib.value("depth", 0.0);  // depth in semitones
    json trem = L.value("tremolo", json::object());
    double tremRate = trem.value("rate", 0.0), tremDepth = trem.value("depth", 0.0);
    std::vector<double> harmonics = L.value("harmonics", std::vector<double>{});
    double detune = L.value("detune", 0.0);  // cents of a second, detuned copy (chorus warmth)

    std::vector<FilterSpec> specs;
    for (const json& f : L.value("filters", json::array()))
        specs.push_back({f.value("type", "lowpass"), Range(f, "freq", 2000), f.value("q", 0.707), 1.0});
    std::vector<FilterSpec> formants;
    for (const json& f : L.value("formants", json::array())) {
        // [from, to, q, gain]: a vowel moving from one colour to another
        formants.push_back({"bandpass", {Freq(f[0]), Freq(f[1])}, f.size() > 2 ? f[2].get<double>() : 8.0,
                            f.size() > 3 ? f[3].get<double>() : 1.0});
    }
    // One filter per spec, matched by index. They are local to the event, so no ringing carries
    // over from another event.
    std::vector<Biquad> filt(specs.size()), form(formants.size());

    std::mt19937 rng(e.seed);
    std::uniform_real_distribution<double> uni(-1, 1);
    double pink = 0;

    size_t begin = size_t(std::lround(e.start * gRate));
    // The release follows dur: 0.2 s with r = 0.05 makes 11025 samples at 44100.
    size_t len = size_t(std::lround((e.dur + r) * gRate));
    if (begin + len > out.size()) out.resize(begin + len, 0.0);
    double phase = 0, phase2 = 0;
    for (size_t i = 0; i < len; ++i) {
        double t = double(i) / gRate;
        // Progress through the sweeps, held at 1 during the release so that pitch and filters rest
        // at their end values.
        double u = e.dur > 0 ? std::min(1.0, t / e.dur) : 1;
        // Envelope: attack, decay to sustain, hold, release after dur.
        double g;
        // With a = 0 this branch is never taken, so there is no division by zero; the decay branch
        // is protected in the same way.
        if (t < a) g = t / a;
        else if (t < a + d) g = 1 - (1 - sus) * (t - a) / d;
        else g = sus;
        if (t > e.dur) {
            // The level reached when dur ended, which may be before the sustain. With a = 0.005, d
            // = 0.05, sus = 0.7 and dur = 0.03 it is 1 - 0.3 * 0.025 / 0.05 = 0.85. Releasing from
            // there avoids a jump in level.
            double held = e.dur < a ? e.dur / a : e.dur < a + d ? 1 - (1 - sus) * (e.dur - a) / d : sus;
            g = held * std::max(0.0, 1 - (t - e.dur) / r);
        }
        double f = Lerp(e.f0, e.f1, u, expoSweep);
        if (vibDepth > 0) f *= std::pow(2.0, vibDepth * std::sin(2 * kPi * vibRate * t) / 12);
        // Coefficients need trigonometry, so they are refreshed every 32 samples, about 0.7 ms at
        // 44100. Sample 0 is included, so the filters are set before their first Run.
        if (i % 32 == 0) {
            for (size_t k = 0; k < specs.size(); ++k)
                filt[k].Set(specs[k].type, Lerp(specs[k].freq.first, specs[k].freq.second, u, true), specs[k].q);
            for (size_t k = 0; k < formants.size(); ++k)
                form[k].Set("bandpass", Lerp(formants[k].freq.first, formants[k].freq.second, u, true), formants[k].q);
        }
        // Takes a phase in cycles and uses only its fraction. An unknown wave name throws here, on
        // the first sample.
        auto osc = [&](double ph) {
            double p = ph - std::floor(ph);
            if (wave == "sine") {
                if (harmonics.empty()) return std::sin(2 * kPi * p);
                double s = 0;
                // Entry h is the amplitude of partial h + 1: [1, 0.5] is the fundamental plus its
                // octave at half strength. The sum is not normalised.
                for (size_t h = 0; h < harmonics.size(); ++h) s += harmonics[h] * std::sin(2 * kPi * p * double(h + 1));
                return s;
            }
            if (wave == "triangle") return 4 * std::abs(p - 0.5) - 1;
            if (wave == "square") return p < duty ? 0.8 : -0.8;
            if (wave == "saw") return 2 * p - 1;
            throw Error("bad wave '" + wave + "'");
        };
        double x;
        if (wave == "noise") x = uni(rng);
        else if (wave == "pink") { pink = 0.97 * pink + 0.03 * uni(rng) * 6; x = pink; }
        else {
            x = osc(phase);
            if (detune != 0) x = 0.5 * (x + osc(phase2));
        }
        // Phase is accumulated step by step instead of computed as f * t, so a changing f bends
        // the pitch without a jump in the waveform.
        phase += f / gRate;
        // 1200 cents make an octave: with detune 12, a 440 Hz tone gets a copy at about 443.06 Hz,
        // and the two beat slowly.
        phase2 += f * std::pow(2.0, detune / 1200) / gRate;
        // Filters run in series, each on the output of the one before. The formants below run in
        // parallel on the same input, and their weighted sum replaces it.
        for (auto& b : filt) x = b.Run(x);
        if (!form.empty()) {
            double y = 0;
            for (size_t k = 0; k < form.size(); ++k) y += form[k].Run(x) * formants[k].gain;
            x = y;
        }
        // The factor swings between 1 - tremDepth and 1, starting midway: depth 0.4 starts at 0.8
        // and moves between 0.6 and 1.
        if (tremDepth > 0) x *= 1 - tremDepth * (0.5 + 0.5 * std::sin(2 * kPi * tremRate * t));
        out[begin + i] += x * g * e.gain;
    }
}

// "C5/1 E5/0.5 r/1 C5+E5+G5/2": notes with lengths in beats, r a rest, + a chord, x a hit at the
// layer's own pitch; a trailing "*0.6" sets the loudness of that note.
void ParseNotes(const json& layer, double beat, double offset, uint32_t& seed, std::vector<Event>& events) {
    std::string text = layer["notes"].get<std::string>();
    // Fraction of its length that a note sounds before its release. It doesn't move the next
    // note's start.
    double legato = layer.value("legato", 0.9);
    double gain = layer.value("gain", 1.0);
    auto own = Range(layer, "freq", 440);
    double t = offset;
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos >= text.size()) break;
        size_t end = text.find(' ', pos);
        std::string tok = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? text.size() : end;
        double vel = 1;
        // The loudness is cut off first, so it must come after the length, as in "C5/1*0.6".
        if (auto star = tok.find('*'); star != std::string::npos) { vel = std::stod(tok.substr(star + 1)); tok = tok.substr(0, star); }
        auto slash = tok.find('/');
        if (slash == std::string::npos) throw Error("note without length: '" + tok + "'");
        double beats = std::stod(tok.substr(slash + 1));
        std::string pitches = tok.substr(0, slash);
        if (pitches != "r") {
            size_t p = 0;
            // The <= lets an empty pitch through to NoteFreq, which rejects it, so "C5+/1" is an
            // error.
            while (p <= pitches.size()) {
                size_t plus = pitches.find('+', p);
                std::string n = pitches.substr(p, plus == std::string::npos ? std::string::npos : plus - p);
                double f0 = own.first, f1 = own.second;
                // A named note keeps the ratio of the layer's own sweep: with freq [440, 220],
                // "C5" falls from 523.25 to about 261.63 Hz.
                if (n != "x") { f0 = NoteFreq(n); f1 = f0 * own.second / own.first; }
                // Stores the address of the layer, so the caller must pass the JSON element itself
                // and not a temporary. Every chord tone takes its own seed.
                events.push_back({&layer, t, beats * beat * legato, f0, f1, gain * vel, seed++});
                if (plus == std::string::npos) break;
                p = plus + 1;
            }
        }
        // Advances once per token, after the chord loop, so chord tones start together. Rests
        // advance too: at tempo 120, "r/1" adds 0.5 s.
        t += beats * beat;
    }
}

struct Rendered {
    std::vector<float> samples;
    // Both describe the finished samples, after the gain to the target peak.
    double peakDb, dc;
};

// Turns one recipe into samples: layers become events, events are mixed, then the mix is folded or
// padded, filtered and brought to its peak level. It writes no shared state, which lets the
// workers call it in parallel.
Rendered Render(const std::string& name, const json& R) {
    double tempo = R.value("tempo", 120.0), beat = 60.0 / tempo;
    bool loop = R.value("loop", false);
    // "beats" wins over "length". Zero means the sound lasts as long as its events.
    double length = R.contains("beats") ? R["beats"].get<double>() * beat : R.value("length", 0.0);
    // Seeding from the name gives a sound the same noise on repeated runs, while renaming it
    // changes the noise. The hash may differ between standard libraries.
    uint32_t seed = uint32_t(std::hash<std::string>{}(name));
    std::vector<Event> events;
    for (const json& L : R.at("layers")) {
        double start = L.value("start", 0.0);
        int count = L.value("repeat", 1);
        double every = L.value("every", 0.0);
        double step = L.value("stepSemis", 0.0), decay = L.value("repeatGain", 1.0);
        for (int k = 0; k < count; ++k) {
            double off = start + k * every;
            if (L.contains("notes")) {
                // Repeats a whole melody at each offset. stepSemis and repeatGain apply only to
                // layers without notes.
                ParseNotes(L, beat, off, seed, events);
                continue;
            }
            auto f = Range(L, "freq", 440);
            double m = std::pow(2.0, step * k / 12);
            // Without "dur", a layer lasts from its offset to the end of the sound, or 0.2 s when
            // no length is given.
            double dur = L.value("dur", length > 0 ? length - off : 0.2);
            // With repeatGain 0.5 the hits have gains 1, 0.5, 0.25 and so on.
            events.push_back({&L, off, dur, f.first * m, f.second * m, L.value("gain", 1.0) * std::pow(decay, k), seed++});
        }
    }
    std::vector<double> buf;
    for (const Event& e : events) RenderEvent(e, buf);
    size_t n = length > 0 ? size_t(std::lround(length * gRate)) : buf.size();
    if (loop) {
        // Fold the tail onto the start so that the seam is seamless.
        if (buf.size() < n) buf.resize(n, 0.0);
        // The modulo handles tails longer than the whole loop: with n = 100, sample 250 lands on
        // 50.
        for (size_t i = n; i < buf.size(); ++i) buf[i % n] += buf[i];
        buf.resize(n);
    } else {
        // A one-shot is padded up to n but not cut here, so releases ring out past the length.
        buf.resize(std::max(n, buf.size()), 0.0);
    }
    if (buf.empty()) throw Error("renders to nothing");

    // Gentle top-end roll-off (nothing shrill), then DC removal.
    double tone = R.value("tone", 9000.0);
    Biquad lp;
    lp.Set("lowpass", tone, 0.707);
    Biquad hp;
    hp.Set("highpass", 25, 0.707);
    // Run loops twice so the filters' state at the seam matches the start.
    int passes = loop ? 2 : 1;
    // Output goes to a separate buffer because the second pass of a loop must read the unfiltered
    // mix again; it overwrites the first pass.
    std::vector<double> y(buf.size());
    for (int p = 0; p < passes; ++p)
        for (size_t i = 0; i < buf.size(); ++i) y[i] = hp.Run(lp.Run(buf[i]));
    if (!loop) {
        // About 4 ms at each end against clicks, limited to a quarter of the sound so the two
        // fades can't overlap. Loops skip this because it would leave a dip at the seam.
        size_t fade = std::min(y.size() / 4, size_t(gRate * 0.004));
        for (size_t i = 0; i < fade; ++i) {
            double g = double(i) / fade;
            y[i] *= g;
            y[y.size() - 1 - i] *= g;
        }
    }
    double peak = 0, sum = 0;
    for (double v : y) { peak = std::max(peak, std::abs(v)); sum += v; }
    // Silence has no level to scale, and target / peak below would divide by zero.
    if (peak <= 0) throw Error("is silent");
    if (!loop) {
        // Drop the inaudible end of long releases (below -60 dB of the peak), keeping a soft edge.
        size_t end = y.size();
        while (end > 1 && std::abs(y[end - 1]) < peak * 0.001) --end;
        // Leaves up to 10 ms after the last audible sample for the fade. If nothing is left, keep
        // equals end and the fade loop doesn't run.
        size_t keep = std::min(y.size(), end + size_t(gRate * 0.01));
        if (R.contains("length")) keep = std::min(y.size(), std::max(keep, n));  // never shorter than asked
        for (size_t i = end; i < keep; ++i) y[i] *= 1 - double(i - end) / double(keep - end);
        y.resize(keep);
        // The mean is later taken over the shortened buffer, so the sum is redone. The peak still
        // holds, since only samples below a thousandth of it were faded or dropped.
        sum = 0;
        for (double v : y) sum += v;
    }
    // Decibels to amplitude: the default -4 gives about 0.631. The limit below is about 0.841.
    double target = std::pow(10.0, R.value("peak", -4.0) / 20);
    if (target > std::pow(10.0, -1.5 / 20)) throw Error("peak above -1.5 dBFS");
    Rendered out;
    out.samples.resize(y.size());
    double g = target / peak, p2 = 0;
    for (size_t i = 0; i < y.size(); ++i) {
        out.samples[i] = float(y[i] * g);
        p2 = std::max(p2, std::abs(double(out.samples[i])));
    }
    out.peakDb = 20 * std::log10(p2);
    // sum was taken before the gain, so the mean is scaled by g to match the samples.
    out.dc = sum / y.size() * g;
    return out;
}

}  // namespace

// Returns 2 for wrong usage, 1 when a file can't be parsed, a name is repeated across files or a
// sound fails, and 0 on success.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RECIPES.json OUT_DIR [--only NAME] [--stats]\n", argv[0]);
        return 2;
    }
    std::string only;
    bool stats = false;
    for (int i = 3; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--only" && i + 1 < argc) only = argv[++i];
        else if (a == "--stats") stats = true;
    }
    // One recipe file, or a folder of them (every .json in it, by name) whose sounds are merged.
    std::vector<fs::path> files;
    if (fs::is_directory(argv[1])) {
        for (auto& e : fs::directory_iterator(argv[1]))
            if (e.path().extension() == ".json") files.push_back(e.path());
        // Directory order is unspecified. Sorting matters because the first file supplies the
        // settings outside "sounds".
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(argv[1]);
    }
    json doc;
    for (const fs::path& path : files) {
        json part;
        try {
            std::ifstream f(path);
            part = json::parse(f);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", path.string().c_str(), e.what());
            return 1;
        }
        // The first file is taken whole, including "rate"; later files add only their sounds.
        if (doc.is_null()) {
            doc = part;
            continue;
        }
        for (auto& [name, recipe] : part.at("sounds").items()) {
            if (doc["sounds"].contains(name)) {
                std::fprintf(stderr, "%s: the sound %s is defined twice\n", path.string().c_str(), name.c_str());
                return 1;
            }
            doc["sounds"][name] = recipe;
        }
    }
    gRate = doc.value("rate", 44100);
    fs::path dir = fs::path(argv[2]) / "Sounds";
    fs::create_directories(dir);

    // The pointers refer into doc, so it must stay unchanged until the threads are joined.
    std::vector<std::pair<std::string, const json*>> jobs;
    for (auto& [name, recipe] : doc.at("sounds").items())
        if (only.empty() || only == name) jobs.push_back({name, &recipe});

    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex printMutex;
    auto worker = [&] {
        // The atomic increment hands each index to exactly one worker, so jobs need no lock and
        // uneven ones balance out.
        for (size_t k; (k = next++) < jobs.size();) {
            const auto& [name, recipe] = jobs[k];
            // An exception leaving a thread's function would end the whole program, so it is
            // caught per sound and the worker goes on.
            try {
                Rendered r = Render(name, *recipe);
                if (!tools::WriteWav16((dir / (name + ".wav")).string(), r.samples, gRate))
                    throw Error("cannot write the file");
                if (stats) {
                    std::lock_guard lock(printMutex);
                    std::printf("%-28s %6.2f s  peak %6.2f dBFS  dc %+.5f\n", name.c_str(),
                                double(r.samples.size()) / gRate, r.peakDb, r.dc);
                }
            } catch (const std::exception& e) {
                std::lock_guard lock(printMutex);
                std::fprintf(stderr, "sound '%s': %s\n", name.c_str(), e.what());
                failed = true;
            }
        }
    };
    // hardware_concurrency may return 0, which the lower bound turns into one worker.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < threads; ++i) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    // Returning before the cleanup means a run with failures deletes no files.
    if (failed) return 1;

    // A recipe that was removed takes its file with it.
    if (only.empty()) {
        std::set<std::string> keep;
        for (auto& j : jobs) keep.insert(j.first + ".wav");
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".wav" && !keep.count(e.path().filename().string())) fs::remove(e.path());
    }
    return 0;
}
