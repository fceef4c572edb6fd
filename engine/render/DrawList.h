#pragma once
// The screen's drawing calls of one frame, kept so that the next frame redraws only what changed.
//
// While a frame is recorded, every copy, triangle batch, fill and clear aimed at the screen is stored
// instead of drawn. At the end the list is matched against the previous frame's: the areas of
// commands that are new, gone or different become dirty, and only the commands touching a dirty
// area are replayed, clipped to it, over the picture the screen still holds. Anything drawn into a
// texture (cameras with a target, mask scratch) is drawn at once, as before.
//
// A pixel outside every dirty area is covered by the same commands, in the same order, with the same
// textures as in the last frame, so it already holds the right colour. Commands whose pixels could
// shift when clipped (scaled copies, triangles) are redrawn whole wherever a dirty area touches them.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Texture;
}

namespace engine::gfx {

/// A copy of (part of) a texture; the colour and blend mode are the copy's own.
void Copy(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, double angle,
          const SDL_FPoint* center, SDL_RendererFlip flip, SDL_Color color, SDL_BlendMode blend);
/// Triangles (consecutive triples when there are no indices), textured or flat.
void Geometry(SDL_Renderer* r, SDL_Texture* tex, const SDL_Vertex* vertices, int count, const int* indices,
              int indexCount);
/// Textured triangles (with indices) from a picture whose own pixels are at hand: on a recorded software
/// screen they are drawn by our own rasteriser, pixel for pixel as SDL's software renderer draws them;
/// elsewhere as above.
void Geometry(SDL_Renderer* r, const std::shared_ptr<Texture>& texture, const SDL_Vertex* vertices, int count,
              const int* indices, int indexCount);
void Fill(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend);
/// The whole target in one colour.
void Clear(SDL_Renderer* r, SDL_Color color);
/// Limits what follows to a rectangle (nullptr: no limit).
void SetClip(SDL_Renderer* r, const SDL_Rect* rect);
/// Drawing that cannot be stored as plain commands (masked groups): run in its place within `bounds`
/// (target pixels). Redrawn every frame, unless `key` is given: then only when the key differs from the
/// last frame's (the key must name everything its pixels depend on).
void Custom(SDL_Renderer* r, const Rect& bounds, std::function<void()> draw, std::string key = {});
/// Appends a texture's identity and pixel version to a Custom key (uploading it if needed).
void AppendKey(std::string& key, SDL_Renderer* r, const std::shared_ptr<Texture>& texture);
/// Appends raw bytes (numbers, matrices) to a Custom key.
void AppendKey(std::string& key, const void* data, size_t size);

/// A sprite drawn by our own rasteriser straight into the software screen, through `srcToTarget`
/// (texture pixels, y down -> target pixels, before the renderer's own scale). False when the screen
/// is not a CPU surface we may draw into, and the caller draws it another way.
bool SoftSprite(SDL_Renderer* r, const std::shared_ptr<Texture>& texture, const SDL_Rect& src,
                const Affine& srcToTarget, SDL_Color tint);

/// True when SoftSprite can draw on `r` now: a recorded frame onto a CPU surface, or the screen of
/// a software window scaled by SDL.
bool SoftAvailable(SDL_Renderer* r);

/// Frees an uploaded texture once no stored command can draw it any more (at once outside a frame).
void DestroyTexture(SDL_Texture* tex);

/// True while the screen's commands of `r` are being recorded rather than drawn.
bool Recording(SDL_Renderer* r);

/// A number for the frame being recorded, never 0 (0 when none is): textures note it when a recorded
/// command reads them.
uint64_t RecordingFrame();
/// Called before `texture` changes its pixels: the recorded commands that read it keep the picture
/// they were recorded with (they are drawn only at the end of the frame), as SDL's own drawing would.
void KeepRecordedPicture(const Texture& texture);

/// The commands of one frame and how to draw the next from the last.
class FrameRecorder {
public:
    /// Starts storing the screen's commands of `r`. Screen size in target pixels. `surface`, when
    /// given, is what the renderer draws into (sprites may then be drawn into it directly).
    /// Under a render scale other than 1 (a window larger or smaller than the screen's logical size)
    /// the frame is kept in output pixels: every area below is in output pixels then. False (and
    /// nothing is recorded: the frame draws as it goes, all of it) when a scaled screen does not
    /// start at the output's top left.
    bool Begin(SDL_Renderer* r, int width, int height, SDL_Surface* surface = nullptr);
    /// The surface sprites may be drawn into directly this frame, or nullptr.
    SDL_Surface* softSurface() const { return soft_; }
    /// Draws the frame: only what changed since the last one, or all of it after Invalidate().
    void End();
    /// The next frame draws everything (the screen's pixels were lost or changed behind our back).
    void Invalidate() { valid_ = false; }

    /// The areas the last End() drew, in target pixels (one covering the screen after a full redraw;
    /// none when nothing changed).
    const std::vector<SDL_Rect>& drawnAreas() const { return drawn_; }
    bool lastWasFull() const { return lastFull_; }
    /// Share of the screen the last End() drew (0..1), and how many commands the frame had.
    double lastDrawnShare() const { return drawnShare_; }
    size_t lastCommandCount() const { return last_.commands.size(); }

    struct Command {
        enum class Kind : uint8_t { Copy, Geometry, Fill, Clear, Custom, Soft };
        Kind kind = Kind::Copy;
        bool clipped = false;
        bool partial = true;  ///< may be drawn in part, clipped, with the same pixels
        bool hasCenter = false;
        bool scaled = false;  ///< kept in screen pixels and drawn under the renderer's scale, whole
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_Color color{255, 255, 255, 255};
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;  ///< of the texture's pixels; 0: unknown, never the same twice
        SDL_Rect clip{0, 0, 0, 0};        ///< target pixels
        SDL_Rect screenClip{0, 0, 0, 0};  ///< the clip as given, in screen pixels (`scaled` commands)
        SDL_Rect src{0, 0, 0, 0};
        SDL_FRect dst{0, 0, 0, 0};
        double angle = 0;
        SDL_FPoint center{0, 0};
        uint32_t first = 0, count = 0;            ///< vertices (Geometry) or the closure (Custom)
        uint32_t firstIndex = 0, indexCount = 0;  ///< Geometry
        SDL_Rect bounds{0, 0, 0, 0};              ///< pixels it may touch, clipped to the screen
        Affine matrix;                            ///< Soft: texture pixels -> target pixels
        SDL_Rect cover[2]{};                      ///< Copy: target pixels it paints with no see-through pixel
        int32_t picture = -1;                     ///< Geometry, Copy: its texture's pixels in Frame::textures
    };
    struct Frame {
        std::vector<Command> commands;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<std::function<void()>> customs;
        std::vector<std::string> keys;  ///< one per closure
        std::vector<std::shared_ptr<Texture>> textures;  ///< Soft: what they draw from (index `first`)
        void clear();
    };

    // Called by the functions above while recording.
    void Add(Command c, const SDL_Vertex* vertices = nullptr, int count = 0, const int* indices = nullptr,
             int indexCount = 0, std::function<void()> custom = {}, std::string key = {});
    void SetClip(const SDL_Rect* rect);
    void AddSoft(Command c, std::shared_ptr<Texture> texture);
    /// A Geometry command that our rasteriser may draw from `picture`.
    void AddGeometry(Command c, const SDL_Vertex* vertices, int count, const int* indices, int indexCount,
                     std::shared_ptr<Texture> picture);
    /// A Copy command, which our blitter may draw from `texture`'s own pixels when it is tinted or faded.
    void AddCopy(Command c, const Texture* texture);
    /// Soft commands reading `texture` read a copy of its pixels as they are now.
    void KeepPixels(const Texture& texture);

private:
    bool Same(const Command& a, const Frame& fa, const Command& b, const Frame& fb) const;
    /// The areas that changed since the last frame; those of commands before the split (last frame's,
    /// this frame's) also go to `below`, and `paired` says the two splits are the same command.
    std::vector<SDL_Rect> DirtyAreas(size_t lastSplit, size_t nowSplit, std::vector<SDL_Rect>& below, bool& paired) const;
    /// Areas joined, kept few, and grown over the commands before `limit` that may not be drawn in part.
    std::vector<SDL_Rect> Close(std::vector<SDL_Rect> dirty, size_t limit) const;
    /// The command after a see-through overlay over most of the screen (0: none).
    size_t OverlaySplit() const;
    /// Copies an area of the screen into the picture under the overlay, or back.
    bool Keep(const SDL_Rect& area);
    void Restore(const SDL_Rect& area);
    void Replay(const Command& c, const SDL_Rect* area) const;
    bool ReplayTriangles(const Command& c, const SDL_Rect& clip) const;
    bool ReplayCopy(const Command& c, const SDL_Rect& clip) const;
    void ReplayScaled(const Command& c) const;
    /// The renderer's scale now, when it is not 1 (drawing is in screen pixels, not target pixels).
    bool UnderScale(float& sx, float& sy) const;

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* soft_ = nullptr;
    int width_ = 0, height_ = 0;
    bool valid_ = false;
    bool lastFull_ = true;
    bool clipOn_ = false;
    SDL_Rect clip_{0, 0, 0, 0};       ///< target pixels
    SDL_Rect screenClip_{0, 0, 0, 0};  ///< as given
    float scaleX_ = 1, scaleY_ = 1;    ///< the renderer's scale for the screen
    Frame last_, now_;
    std::vector<uint32_t> base_;  ///< the screen as the commands before baseSplit_ left it
    size_t baseSplit_ = 0;   ///< 0: no picture kept
    size_t lastSplit_ = 0;   ///< last frame's overlay split (0: none)
    bool layerRefused_ = false;  ///< changes beneath the overlay hide under a panel: drawn the plain way
    std::vector<SDL_Rect> drawn_;
    double drawnShare_ = 1;
};

}  // namespace engine::gfx
