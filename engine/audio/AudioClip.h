#pragma once
// A sound as the game holds it: interleaved 16-bit samples at the file's own rate (what the game's
// files hold; floats would take twice the memory for nothing); the mixer resamples on the fly. Clips are shared, so a voice that is still playing keeps its clip alive after
// the game has dropped it (a narration set unloaded mid-sentence).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);
    AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> pcm);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    /// Sample frames (one value per channel each).
    int64_t frames() const { return channels_ ? int64_t(pcm_.size()) / channels_ : 0; }
    /// Seconds.
    float length() const { return frequency_ ? float(double(frames()) / frequency_) : 0.f; }
    /// The samples as floats in [-1, 1] (a copy: the clip holds them as `pcm`).
    std::vector<float> samples() const;
    /// The samples as held, interleaved; full scale is 32768.
    const std::vector<int16_t>& pcm() const { return pcm_; }

    /// A clip made in code (tests, tones); nothing if the shape is impossible.
    static AudioClipPtr FromSamples(std::string name, int channels, int frequency, std::vector<float> samples);
    /// WAV (PCM 8/16/24/32-bit or float) or Ogg Vorbis, told apart by content. A bad file logs one
    /// error line and gives nothing. The clip is named after the file without its extension.
    static AudioClipPtr LoadFile(const std::string& path);
    /// Decodes bytes already in memory; `name` names the clip and the log line.
    static AudioClipPtr Decode(const std::string& name, const uint8_t* data, size_t size);

    /// A clip by resource name ("Sounds/click"): the .wav or .ogg file of that name in the generated
    /// tree or data/. A missing one logs "AudioClip not found: " + name; a missing folder is one line. A clip still held somewhere
    /// is shared rather than decoded again (scenes are rebuilt on every visit). Frame thread only.
    static AudioClipPtr Load(const std::string& resourceName);
    /// True once Load met a folder that is missing altogether (said once, in one line).
    static bool FoldersMissing() { return foldersMissing_; }
    /// Every clip of a resource folder ("Narrations/en"), sorted by name; bad files are logged and left out.
    static std::vector<AudioClipPtr> LoadFolder(const std::string& folder);
    /// Forgets the loaded clips and the missing folders already said (clips in use are kept by
    /// their holders).
    static void ClearCache();

private:
    static inline bool foldersMissing_ = false;
    std::string name_;
    int channels_;
    int frequency_;
    std::vector<int16_t> pcm_;
};

}  // namespace engine
