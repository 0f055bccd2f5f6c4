#include "platform/render/screen.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>

#include "platform/core.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/texture_internal.h"
#include "platform/text/font.h"

namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
int opening = 0;
SDL_BlendMode blendMode = SDL_BLENDMODE_BLEND;
Painter painter;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

bool IsPremultiplied() { return blendMode != SDL_BLENDMODE_BLEND; }

void OpenRenderer(glm::ivec2 size, Uint32 windowFlags, Uint32 rendererFlags) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  window = SDL_CreateWindow("Drevalon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, windowFlags);
  renderer = window ? SDL_CreateRenderer(window, -1, rendererFlags) : nullptr;
  if (!renderer) Fail("cannot open a window");
  ++opening;
  IMG_Init(IMG_INIT_PNG);  // now, as it is not safe on several threads at once
  blendMode =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // The software renderer has no such mode: there, additive things are blended like the rest.
  if (SDL_SetRenderDrawBlendMode(renderer, blendMode) != 0) blendMode = SDL_BLENDMODE_BLEND;
}

void Send(SDL_Texture* to, const SDL_Surface& from, SDL_Rect area) {
  constexpr int kStripRows = 64;  // so that a whole page needs no second copy
  std::vector<uint32_t> converted(static_cast<size_t>(area.w) * kStripRows);
  for (int y = area.y, end = area.y + area.h, pitch = area.w * 4; y < end; y += kStripRows) {
    SDL_Rect strip{area.x, y, area.w, std::min(kStripRows, end - y)};
    const void* pixels = static_cast<const char*>(from.pixels) + y * from.pitch + area.x * from.format->BytesPerPixel;
    SDL_ConvertPixels(strip.w, strip.h, from.format->format, pixels, from.pitch, kFormat, converted.data(), pitch);
    if (IsPremultiplied()) {
      SDL_PremultiplyAlpha(strip.w, strip.h, kFormat, converted.data(), pitch, kFormat, converted.data(), pitch);
    }
    SDL_UpdateTexture(to, &strip, converted.data(), pitch);
  }
}

SDL_Texture* Upload(const SDL_Surface& pixels) {
  SDL_Texture* made = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h);
  if (!made) Fail(fmt::format("cannot make a picture of {} x {} pixels", pixels.w, pixels.h));
  SDL_SetTextureBlendMode(made, blendMode);
  Send(made, pixels, {0, 0, pixels.w, pixels.h});
  return made;
}

/// Decoding is most of the wait for a scene's first picture, so the files that a frame lacks are decoded side by side.
/// Art that cannot be loaded (memory has run out, or a file is missing) ends the game: it cannot be drawn without.
void UploadNewFiles(const std::vector<Painter::Batch>& batches) {
  struct Decoded {
    Surface pixels{nullptr, &SDL_FreeSurface};
    std::string error;
  };
  std::vector<std::pair<Texture*, std::future<Decoded>>> loading;
  for (const Painter::Batch& batch : batches) {
    Texture* texture = batch.texture;
    if (texture->canvas || std::exchange(texture->uploadedFor, opening) == opening) continue;
    loading.emplace_back(texture, std::async(std::launch::async, [path = Content::FilePath(texture->file)] {
                           // A missing file is told apart here, as an error that the decoder sets in this thread
                           // is kept until the program ends.
                           std::error_code missing;
                           if (!std::filesystem::is_regular_file(path, missing))
                             return Decoded{.error = "no such file"};
                           Decoded decoded{Surface(IMG_Load(path.c_str()), &SDL_FreeSurface)};
                           if (!decoded.pixels) decoded.error = SDL_GetError();
                           return decoded;
                         }));
  }
  std::string failed;
  for (auto& [texture, decoding] : loading) {
    texture->uploaded = nullptr;
    Decoded decoded = decoding.get();  // every one, so that none is left decoding
    if (!failed.empty()) continue;
    if (!decoded.pixels) {
      failed = fmt::format("cannot load the art {}: {}", texture->file, decoded.error);
      continue;
    }
    try {
      texture->uploaded = Upload(*decoded.pixels);
    } catch (const std::exception& error) {
      failed = fmt::format("cannot load the art {}: {}", texture->file, error.what());
    }
  }
  if (!failed.empty()) {
    for (auto& [texture, decoding] : loading) {
      if (!texture->uploaded) texture->uploadedFor = 0;  // tried again if the game goes on after all
    }
    throw std::runtime_error(failed);
  }
}

SDL_Texture* Current(Texture& texture) {
  if (std::exchange(texture.uploadedFor, opening) != opening) {
    texture.uploaded = Upload(*texture.canvas);
  } else if (!SDL_RectEmpty(&texture.changed)) {
    Send(texture.uploaded, *texture.canvas, texture.changed);
  }
  texture.changed = {};
  return texture.uploaded;
}

/// The largest 9:16 rectangle in the middle of an area.
Bounds PictureIn(Vec2 area) {
  Vec2 size = glm::round(kCanvasSize * std::min(area.x / kCanvasSize.x, area.y / kCanvasSize.y));
  Vec2 corner = glm::floor((area - size) / 2.f);
  return {corner, corner + size};
}

SDL_Rect ToRect(Bounds bounds) {
  glm::ivec2 min = glm::round(bounds.min), max = glm::round(bounds.max);
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

using Quad = std::array<Painter::Vertex, 4>;

/// The software renderer multiplies a triangle's area by its texture coordinates in 32 bits, and reads outside the
/// texture when that overflows. So it gets a large quad in pieces, halved until they are small enough.
void AddInPieces(const Quad& quad, Bounds clip, std::vector<Painter::Vertex>& pieces) {
  constexpr float kLongestSide = 128;  // pixels
  Bounds bounds{quad[0].pixel, quad[0].pixel};
  int longest = 0;
  auto side = [&](int i) { return glm::distance(quad[i].pixel, quad[(i + 1) % 4].pixel); };
  for (int i = 1; i < 4; ++i) {
    bounds = bounds.Joined({quad[i].pixel, quad[i].pixel});
    if (side(i) > side(longest)) longest = i;
  }
  if (!bounds.Overlaps(clip) || !(side(longest) < kEverywhere.max.x)) return;
  if (side(longest) <= kLongestSide) return void(pieces.insert(pieces.end(), quad.begin(), quad.end()));

  auto middle = [](Painter::Vertex a, const Painter::Vertex& b) {
    for (int i = 0; i < 4; ++i) a.color[i] = (a.color[i] + b.color[i]) / 2;
    return Painter::Vertex{(a.pixel + b.pixel) / 2.f, a.color, (a.uv + b.uv) / 2.f};
  };
  int a = longest, b = (a + 1) % 4, c = (a + 2) % 4, d = (a + 3) % 4;
  Quad first = quad, second = quad;
  first[b] = second[a] = middle(quad[a], quad[b]);
  first[c] = second[d] = middle(quad[c], quad[d]);
  AddInPieces(first, clip, pieces);
  AddInPieces(second, clip, pieces);
}

/// They last until the next call.
std::span<const Painter::Vertex> VerticesOf(const Painter::Batch& batch) {
  static std::vector<Painter::Vertex> pieces;
  std::span whole = std::span(painter.Vertices()).subspan(batch.first, batch.count);
  if (IsPremultiplied()) return whole;
  pieces.clear();
  for (size_t i = 0; i < whole.size(); i += 4) {
    AddInPieces({whole[i], whole[i + 1], whole[i + 2], whole[i + 3]}, batch.clip, pieces);
  }
  return pieces;
}

void Draw(Bounds picture) {
  static_assert(sizeof(Painter::Vertex) == sizeof(SDL_Vertex));
  static std::vector<int> indices;
  Font::MakeRoom();
  painter.Begin(Camera::View(), picture.Size(), IsPremultiplied());
  Drawable::DrawAll(painter);
  UploadNewFiles(painter.Batches());

  SDL_Rect viewport = ToRect(picture);
  SDL_RenderSetViewport(renderer, &viewport);
  SDL_SetRenderDrawColor(renderer, 7, 11, 30, 255);
  SDL_RenderClear(renderer);
  for (const Painter::Batch& batch : painter.Batches()) {
    SDL_Texture* texture = Current(*batch.texture);
    if (!texture || batch.clip.IsEmpty()) continue;
    std::span vertices = VerticesOf(batch);
    int count = static_cast<int>(vertices.size());
    if (count == 0) continue;
    for (int first = static_cast<int>(indices.size()) / 6 * 4; first < count; first += 4) {
      indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    SDL_Rect clip = ToRect(batch.clip);
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()), count, indices.data(),
                       count / 4 * 6);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

Surface Capture() {
  glm::ivec2 size = kCanvasSize;
  if (!renderer) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_VideoInit(nullptr) != 0) Fail("cannot draw");
    OpenRenderer(size, SDL_WINDOW_HIDDEN, 0);
  }
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  if (!target || SDL_SetRenderTarget(renderer, target) != 0) Fail("cannot draw");
  Draw({{0, 0}, kCanvasSize});
  Surface shot(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), &SDL_FreeSurface);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(target);
  return shot;
}

}  // namespace

Texture* Texture::OfFile(const std::string& file) {
  static auto& textures = *new std::map<std::string, Texture>;  // never freed: sprites hold them to the end
  Texture& texture = textures[file];
  texture.file = file;
  return &texture;
}

void Texture::Release() {
  if (renderer && uploaded && uploadedFor == opening) SDL_DestroyTexture(uploaded);
  uploaded = nullptr;
}

void Screen::OpenWindow(glm::ivec2 size) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display");
  // With no display SDL falls back on a driver that shows nothing, and the game would seem to hang.
  std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    throw std::runtime_error("there is no display to open a window on");
  }
  if (size == glm::ivec2(0)) {
    SDL_Rect desk{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &desk);
    size = PictureIn(Vec2(desk.w, desk.h) * 0.9f).Size();
  }
  OpenRenderer(size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, SDL_RENDERER_PRESENTVSYNC);
  SDL_SetWindowMinimumSize(window, 90, 160);
}

void Screen::Close() {
  if (!renderer) return;
  SDL_DestroyRenderer(std::exchange(renderer, nullptr));
  SDL_DestroyWindow(std::exchange(window, nullptr));
  SDL_VideoQuit();
  SDL_Quit();
}

void Screen::ShowError(const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Drevalon", message.c_str(), window);
}

void Screen::Present() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  Draw(PictureIn(Vec2(width, height)));
  SDL_RenderPresent(renderer);
}

// The picture is encoded in memory and then written, so that a write that fails (a full disk) is seen: the encoder
// does not say when its own file cannot be written.
void Screen::SaveScreenshot(const std::string& file) {
  std::string png;
  SDL_RWops* sink = SDL_AllocRW();
  if (!sink) Fail("cannot write " + file);
  sink->hidden.unknown.data1 = &png;
  sink->write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
  };
  sink->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  if (IMG_SavePNG_RW(Capture().get(), sink, /*freedst=*/1) != 0) Fail("cannot write " + file);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  bool written = out && std::fwrite(png.data(), 1, png.size(), out) == png.size() && std::fflush(out) == 0;
  if (out && std::fclose(out) != 0) written = false;
  if (!written) throw std::runtime_error(fmt::format("cannot write {}: {}", file, std::strerror(errno)));
}

Color Screen::ColorAt(Vec2 point) {
  Surface shot = Capture();
  glm::ivec2 at = glm::clamp(Vec2(point.x, kCanvasSize.y - point.y), Vec2(0), kCanvasSize - 1.f);
  const uint8_t* pixel = static_cast<const uint8_t*>(shot->pixels) + at.y * shot->pitch + at.x * 3;
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, 1};
}

Vec2 Screen::ToCanvas(Vec2 windowPoint) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  Bounds picture = PictureIn(Vec2(width, height));
  Vec2 fraction = (windowPoint - picture.min) / picture.Size();
  return Vec2(fraction.x, 1 - fraction.y) * kCanvasSize;
}
