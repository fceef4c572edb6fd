#pragma once
// RGBA8 pixels held on the CPU, uploaded lazily to whichever SDL_Renderer draws them. A texture that
// can make its pixels again (see SetRemake) holds them only while they are read or written.
// Pixel (0, 0) is the top-left corner, rows run downwards, as in PNG files and SDL surfaces.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class ArtSource;

enum class FilterMode { Point, Bilinear };

class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// A w x h texture filled with `fill` (sizes below 1 become 1).
    Texture(int width, int height, Color32 fill = Color32(0, 0, 0, 0));
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(int width, int height, Color32 fill = Color32(0, 0, 0, 0));
    /// Decodes PNG (or any format SDL_image reads) bytes; nothing if they are not an image.
    static std::shared_ptr<Texture> Decode(const uint8_t* data, size_t size);
    static std::shared_ptr<Texture> Decode(const std::vector<uint8_t>& bytes) { return Decode(bytes.data(), bytes.size()); }
    /// Reads an image file; nothing if it is missing or unreadable (no log: callers word their own line).
    static std::shared_ptr<Texture> LoadFile(const std::string& path);
    /// A w x h texture whose pixels `make` makes when they are first drawn or read, and again whenever
    /// they are needed after being freed (see SetRemake): art that is never shown costs no pixels.
    static std::shared_ptr<Texture> Deferred(int width, int height, std::function<std::vector<Color32>()> make);

    int width() const { return width_; }
    int height() const { return height_; }

    /// Out-of-range reads clamp to the edge; out-of-range writes are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    /// The w x h block at (x, y), row by row; parts outside the texture read as clamped edge pixels.
    std::vector<Color32> GetPixels(int x, int y, int w, int h) const;
    /// Writes a w x h block at (x, y); the part outside the texture is dropped.
    void SetPixels(int x, int y, int w, int h, const std::vector<Color32>& block);
    void Fill(Color32 c);
    /// Replaces size and pixels (the next Apply uploads the new size).
    void Reinitialize(int width, int height, std::vector<Color32> pixels);

    const std::vector<Color32>& pixels() const { Keep(); return pixels_; }
    /// Direct access; call Apply() afterwards.
    std::vector<Color32>& mutablePixels() { Changing(); BeforeChange(); pixelVersion_ = 0; return pixels_; }

    /// How to make the current pixels again (the art file they were rasterised from). With one, the
    /// CPU copy is freed once uploaded (only the drawn copy stays) and made again when something reads
    /// or changes it; a texture read or changed from then on keeps its copy. A change forgets `remake`.
    void SetRemake(std::function<std::vector<Color32>()> remake);
    /// False while the CPU copy is freed (every pixel call still answers, making it again first).
    bool holdsPixels() const { return !released_; }

    /// Marks the CPU pixels as changed: the next draw re-uploads them.
    void Apply() { dirty_ = true; pixelVersion_ = 0; }
    /// A number for the pixels as they are now, new after every change, whether or not they were
    /// uploaded: drawn from the same count as VersionOf, so equal numbers mean the same picture.
    uint64_t pixelVersion() const;

    /// Replaces the content with a decoded image; false (content kept) if the bytes are not an image.
    bool LoadImage(const std::vector<uint8_t>& bytes);
    /// PNG bytes of the pixels (empty only if SDL_image fails).
    std::vector<uint8_t> EncodeToPNG() const;
    /// Writes the PNG atomically (temporary file, then rename).
    bool SavePNG(const std::string& path) const;

    /// Upload without an alpha channel (every pixel counts as opaque, as pictures without a see-through
    /// pixel always are): a copy faded by its alpha then takes SDL's fast whole-surface blend.
    void SetNoAlpha(bool on) { noAlpha_ = on; ReleaseGpu(); }

    FilterMode filterMode() const { return filter_; }
    void SetFilterMode(FilterMode m);

    /// The GPU copy for this renderer, (re)uploaded when the pixels changed or the renderer is new.
    SDL_Texture* Upload(SDL_Renderer* renderer);
    /// The texture an uploaded copy was made from (nothing for render targets and scratch textures).
    static const Texture* Of(SDL_Texture* uploaded);
    /// Which upload an uploaded copy holds: a new number for every upload of any texture (0 for
    /// textures not made from one, such as render targets), so equal numbers mean equal pixels.
    static uint64_t VersionOf(SDL_Texture* uploaded);
    /// As of the last upload: every pixel opaque, and the box of the pixels that are not fully transparent.
    struct PixelBox {
        int x = 0, y = 0, w = 0, h = 0;
    };
    bool opaque() const { return opaque_; }
    /// An opaque picture drawn faded: from the next upload on it goes without an alpha channel, which
    /// SDL's software blitter fades far faster (and copies unfaded a little slower).
    void NoteFadedDraw() const {
        if (!fadedOpaque_) fadedOpaque_ = true, dirty_ = true;
    }
    PixelBox visibleBox() const { return visible_; }
    /// As of the last upload: two boxes of pixels that are all fully opaque, grown from the picture's
    /// centre, one as wide and one as tall as they reach (empty when the centre is see-through). Copies
    /// drawn over them hide what lies beneath.
    PixelBox opaqueWide() const { return opaqueWide_; }
    PixelBox opaqueTall() const { return opaqueTall_; }
    /// Drops the GPU copies made for a renderer that is about to be destroyed.
    static void ForgetRenderer(SDL_Renderer* renderer);
    /// Frames an upload may go unused before ReleaseIdleUploads drops it.
    static constexpr long kIdleUploadFrames = 60;
    /// Drops the uploads not drawn for kIdleUploadFrames of pictures that keep their pixels (our
    /// rasteriser draws those from the pixels alone; a later SDL draw uploads again). Once a frame;
    /// looks only once a second.
    static void ReleaseIdleUploads();

    /// How the picture can be made again at another size (vector art, text; see ArtSizes.h): nothing
    /// for pictures that are only pixels.
    const std::shared_ptr<const ArtSource>& source() const { return source_; }
    void SetSource(std::shared_ptr<const ArtSource> source) { source_ = std::move(source); }
    /// Holds a current copy on this renderer (Upload would return it without reading the pixels).
    bool uploadedTo(SDL_Renderer* renderer) const { return gpu_ && gpuOwner_ == renderer && !dirty_; }

    /// A command of the recorded frame `frame` (see DrawList.h) reads this picture: should it change
    /// before the frame is drawn, those commands keep what they read.
    void NoteRecorded(uint64_t frame) const { recordedIn_ = frame; }

private:
    void ReleaseGpu();
    /// Makes the freed CPU copy again (transparent, with a log line, if the source fails).
    void Restore() const;
    /// A read from outside: the copy is made again if needed and kept from now on.
    void Keep() const;
    /// A write from outside: as Keep, and remake_ no longer describes the pixels.
    void Changing();
    /// Before any write: a frame still to be drawn keeps the picture it recorded (its own copies of
    /// the pixels and of the upload).
    void BeforeChange() {
        if (recordedIn_) KeepForRecording();
    }
    void KeepForRecording();

    int width_ = 1, height_ = 1;
    mutable std::vector<Color32> pixels_;
    std::function<std::vector<Color32>()> remake_;
    mutable bool released_ = false;  // pixels_ freed; remake_ makes them again
    mutable bool keep_ = false;      // read from outside: never freed again
    mutable bool dirty_ = true;
    mutable bool fadedOpaque_ = false;
    FilterMode filter_ = FilterMode::Bilinear;
    SDL_Renderer* gpuOwner_ = nullptr;
    SDL_Texture* gpu_ = nullptr;
    int gpuW_ = 0, gpuH_ = 0;
    bool opaque_ = false;
    bool noAlpha_ = false;
    PixelBox visible_;
    PixelBox opaqueWide_, opaqueTall_;
    uint64_t version_ = 0;
    long uploadUsed_ = 0;  // frame Upload last handed out the GPU copy
    mutable uint64_t pixelVersion_ = 0;  // 0: not numbered since the last change
    mutable uint64_t recordedIn_ = 0;
    std::shared_ptr<const ArtSource> source_;
};

}  // namespace engine
