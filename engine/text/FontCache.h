#pragma once
// Open SDL_ttf fonts by face, weight and pixel size (inside engine/text only).
// SDL_ttf's font handle; the header stays in the .cpp files that call the library.
typedef struct _TTF_Font TTF_Font;

namespace engine::text::detail {

/// The font of face `face` of the chain at `px` pixels, or nullptr when the face cannot be opened.
TTF_Font* OpenFont(int face, bool bold, bool italic, int px);
/// Text caches register here so that changing the chain empties them.
void OnFontsCleared(void (*fn)());

}  // namespace engine::text::detail
