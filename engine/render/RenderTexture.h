#pragma once
// A texture a camera renders into, read back to the CPU (the pet pictures are taken this way).
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    /// The SDL target for this renderer, created on first use (nothing if the renderer has no targets).
    SDL_Texture* Target(SDL_Renderer* renderer);
    /// Copies the target's current pixels into `into` (resized to fit) and applies it; false when the
    /// texture was never rendered or the renderer refuses.
    bool ReadPixels(SDL_Renderer* renderer, Texture& into);
    /// The same on the renderer that last drew into it.
    bool ReadPixels(Texture& into) { return ReadPixels(owner_, into); }
    /// A new texture with the read-back pixels, or nothing.
    std::shared_ptr<Texture> ToTexture(SDL_Renderer* renderer);
    std::shared_ptr<Texture> ToTexture() { return ToTexture(owner_); }
    /// True once a renderer has drawn into it.
    bool created() const { return target_ != nullptr; }

    static void ForgetRenderer(SDL_Renderer* renderer);

private:
    int width_, height_;
    SDL_Renderer* owner_ = nullptr;
    SDL_Texture* target_ = nullptr;
};

}  // namespace engine
