#pragma once

#include <SDL.h>

#include <memory>
#include <string>

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Pixels that reach the graphics card only when they are first drawn.
struct Texture {
  /// One for each baked file.
  static Texture* OfFile(const std::string& file);

  std::string file;
  Surface canvas{nullptr, &SDL_FreeSurface};  // instead of a file, for pixels made at run time
  SDL_Rect changed{};                         // of the canvas, since it was last sent
  SDL_Texture* uploaded = nullptr;
  int uploadedFor = 0;  // which opening of the screen `uploaded` belongs to

  /// Frees what the graphics card holds of a texture that is going.
  void Release();
};
