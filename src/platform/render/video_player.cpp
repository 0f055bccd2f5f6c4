// A decoding thread fills a short queue of frames, already shrunk and converted to the screen's pixel format; the main
// thread takes the one that is due and copies it into a texture of its own. A still picture is one frame. Stopping
// never waits for the thread: it is told to end and joined once it has, or when the program ends.
#include "platform/render/video_player.h"

#include <SDL.h>
#include <SDL_image.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <atomic>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/base/files.h"
#include "platform/core.h"
#include "platform/render/texture_internal.h"
#include "platform/ui/graphics.h"

COMPONENT(VideoPlayer, Component, target);

struct MediaFrame {
  std::vector<uint32_t> pixels;  // ARGB8888, row after row
  int width = 0, height = 0;
  double at = 0;  // seconds from the first frame
};

// Shared by the player and its thread, each with a shared_ptr, so it lasts until both have let go.
// The mutex guards `frames`, `stop` and `failure`; `done` and `failed` are atomic, as they are
// read without it.
struct VideoPlayer::Decoding {
  static constexpr size_t kQueued = 3;

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<MediaFrame> frames;
  bool stop = false;
  std::atomic<bool> done = false, failed = false;
  std::string failure;

  /// False once the player has stopped.
  bool Push(MediaFrame frame) {
    std::unique_lock lock(mutex);
    // Sleeps while the queue is full. `stop` ends the wait too, or a stopped player's full queue
    // would hold its thread, and the join when the program ends, for ever.
    wake.wait(lock, [&] { return stop || frames.size() < kQueued; });
    if (stop) return false;
    frames.push_back(std::move(frame));
    return true;
  }

  void Fail(std::string why) {
    std::scoped_lock lock(mutex);
    failure = std::move(why);
    failed = true;
  }
};

namespace {

using Decoding = VideoPlayer::Decoding;

/// Threads that were told to stop, until they have.
struct Retired {
  std::mutex mutex;
  std::vector<std::pair<std::thread, std::shared_ptr<Decoding>>> threads;

  void Add(std::thread thread, std::shared_ptr<Decoding> decoding) {
    std::scoped_lock lock(mutex);
    // Joins only the threads whose `done` is set, which is the last thing they do, so there is
    // next to nothing to wait for. The others stay until a later Add or the end of the program.
    std::erase_if(threads, [](auto& entry) {
      if (!entry.second->done) return false;
      entry.first.join();
      return true;
    });
    threads.emplace_back(std::move(thread), std::move(decoding));
  }

  ~Retired() {
    for (auto& [thread, decoding] : threads) thread.join();
  }
};

Retired& RetiredThreads() {
  static Retired retired;
  return retired;
}

// Shrinks the longer side to `kShownSide`, keeping the shape, and never enlarges. Rounding can
// bring a thin picture to nothing, so a side is at least 1: at a scale of 0.25, 4000 x 1 gives
// 1000 x 1, not 1000 x 0.
glm::ivec2 ShownSize(int width, int height) {
  float scale =
      std::min(1.f, static_cast<float>(VideoPlayer::kShownSide) / static_cast<float>(std::max(width, height)));
  return {std::max(1, static_cast<int>(std::lround(width * scale))),
          std::max(1, static_cast<int>(std::lround(height * scale)))};
}

bool Fits(int width, int height) {
  return width > 0 && height > 0 && width <= VideoPlayer::kMostSide && height <= VideoPlayer::kMostSide;
}

/// The size that a PNG or JPEG file gives in its header, before anything is decoded; none for any other file.
std::optional<glm::ivec2> StillSize(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  // Only the first 64 KiB are looked at: a JPEG whose frame header comes later counts as no still
  // picture.
  std::string head(64 << 10, '\0');
  in.read(head.data(), std::ssize(head));
  head.resize(static_cast<size_t>(in.gcount()));
  auto byte = [&](size_t at) { return at < head.size() ? static_cast<uint8_t>(head[at]) : 0u; };
  auto big16 = [&](size_t at) { return static_cast<int>(byte(at) << 8 | byte(at + 1)); };
  auto big32 = [&](size_t at) { return static_cast<int>(static_cast<uint32_t>(big16(at)) << 16 | big16(at + 2)); };
  if (head.starts_with("\x89PNG\r\n\x1a\n") && head.size() >= 24) return glm::ivec2(big32(16), big32(20));
  if (!head.starts_with("\xff\xd8")) return std::nullopt;
  for (size_t at = 2; at + 9 < head.size();) {
    if (byte(at) != 0xff) return std::nullopt;
    uint8_t marker = byte(at + 1);
    // Start of frame: any of C0 to CF but the Huffman table (C4), JPEG-LS extension (C8) and arithmetic table (CC).
    if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
      // Counted from the start of the marker: 2 bytes of marker, 2 of length, 1 of precision, then
      // the height before the width, hence 5 and 7.
      return glm::ivec2(big16(at + 7), big16(at + 5));
    }
    // A segment's length counts its own two bytes but not the marker's: with a length of 16 at 2,
    // the next marker is at 20. Even a length of 0 moves on by 2, so the loop ends.
    at += 2 + static_cast<size_t>(big16(at + 2));
  }
  return std::nullopt;
}

void DecodeStill(const std::string& file, glm::ivec2 size, Decoding& decoding) {
  // Checked from the header alone, as IMG_Load would first make room for the whole picture.
  if (!Fits(size.x, size.y))
    return decoding.Fail(fmt::format("a picture of {} x {} pixels is too large", size.x, size.y));
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  Surface loaded(IMG_Load(file.c_str()), &SDL_FreeSurface);
  if (!loaded || loaded->w != size.x || loaded->h != size.y) return decoding.Fail("the picture cannot be read");
  glm::ivec2 shown = ShownSize(loaded->w, loaded->h);
  Surface converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
  Surface shrunk(SDL_CreateRGBSurfaceWithFormat(0, shown.x, shown.y, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
  if (!converted || !shrunk) return decoding.Fail("the picture cannot be converted");
  // Alpha is copied as it is; blending would mix the picture with the empty surface beneath.
  SDL_SetSurfaceBlendMode(converted.get(), SDL_BLENDMODE_NONE);
  SDL_BlitScaled(converted.get(), nullptr, shrunk.get(), nullptr);
  MediaFrame frame{std::vector<uint32_t>(static_cast<size_t>(shown.x) * shown.y), shown.x, shown.y};
  for (int y = 0; y < shown.y; ++y) {
    std::memcpy(frame.pixels.data() + static_cast<size_t>(y) * shown.x,
                static_cast<const char*>(shrunk->pixels) + static_cast<ptrdiff_t>(y) * shrunk->pitch,
                static_cast<size_t>(shown.x) * 4);
  }
  decoding.Push(std::move(frame));
}

/// GIFs and videos, looping.
class Movie {
 public:
  // Runs after a failed Open too: the pointers start as null, and each of these calls accepts
  // that.
  ~Movie() {
    sws_freeContext(scaler_);
    av_frame_free(&picture_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
  }

  /// An error's text, or nothing.
  std::string Open(const std::string& file) {
    AVDictionary* options = nullptr;
    // What a file may make the demuxer do: read this file, and nothing else.
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "gif,mov,mp4,m4a,3gp,3g2,mj2,matroska,webm", 0);
    int opened = avformat_open_input(&format_, file.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) return "not a GIF or a video";
    format_->probesize = 1 << 20;
    if (avformat_find_stream_info(format_, nullptr) < 0) return "no stream in it";
    const AVCodec* decoder = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream_ < 0 || !decoder) return "no picture in it";
    const AVCodecParameters& parameters = *format_->streams[stream_]->codecpar;
    if (!Fits(parameters.width, parameters.height)) {
      return fmt::format("frames of {} x {} pixels are too large", parameters.width, parameters.height);
    }
    codec_ = avcodec_alloc_context3(decoder);
    if (!codec_ || avcodec_parameters_to_context(codec_, &parameters) < 0) return "no decoder";
    // The size checked above is only what the file's header claims; this makes the decoder itself
    // refuse a larger area.
    codec_->max_pixels = static_cast<int64_t>(VideoPlayer::kMostSide) * VideoPlayer::kMostSide;
    codec_->thread_count = 1;
    if (avcodec_open2(codec_, decoder, nullptr) < 0) return "no decoder";
    packet_ = av_packet_alloc();
    picture_ = av_frame_alloc();
    return "";
  }

  /// Until stopped, or the file fails.
  void Play(Decoding& decoding) {
    double offset = 0, last = 0;
    bool any = false;
    const AVRational base = format_->streams[stream_]->time_base;
    for (;;) {
      int read = av_read_frame(format_, packet_);
      if (read >= 0 && packet_->stream_index != stream_) {
        av_packet_unref(packet_);
        continue;
      }
      // At the end of the file a null packet makes the decoder give up the frames it still holds,
      // and an error is ignored. The loop below empties the decoder after a packet, so it has room
      // for the next.
      if (avcodec_send_packet(codec_, read >= 0 ? packet_ : nullptr) < 0 && read >= 0) {
        av_packet_unref(packet_);
        return decoding.Fail("a broken frame");
      }
      av_packet_unref(packet_);
      while (avcodec_receive_frame(codec_, picture_) >= 0) {
        // A stream can change its size midway, after the check in Open.
        if (!Fits(picture_->width, picture_->height)) return decoding.Fail("a frame is too large");
        int64_t stamp = picture_->best_effort_timestamp;
        double at = stamp == AV_NOPTS_VALUE ? last + 0.04 : static_cast<double>(stamp) * av_q2d(base);
        at = std::max(at + offset, any ? last + 0.01 : at + offset);
        double length = static_cast<double>(picture_->pkt_duration) * av_q2d(base);
        if (!decoding.Push(Convert(at))) return;
        last = at + (length > 0 ? length : 0);
        any = true;
        av_frame_unref(picture_);
      }
      if (read >= 0) continue;
      // The end: round again, unless nothing could be shown.
      if (!any) return decoding.Fail("no frame could be decoded");
      // A file that cannot be rewound plays once: that is no failure, and its last frame stays up.
      if (av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD) < 0) return;
      // After the null packet the decoder takes no more until it is flushed.
      avcodec_flush_buffers(codec_);
      offset = last + 0.04;
      // Puts the stream's first stamp 0.04 s after `last`: with `last` at 2 and a start of 0.5,
      // `offset` is 1.54 and the frame lands at 2.04. An unknown start is a huge negative number,
      // which `max` turns into 0.
      offset -= std::max(0.0, static_cast<double>(format_->streams[stream_]->start_time) * av_q2d(base));
    }
  }

 private:
  MediaFrame Convert(double at) {
    glm::ivec2 shown = ShownSize(picture_->width, picture_->height);
    // The same context comes back until a size or the format changes. BGRA in byte order is
    // ARGB8888 on a little-endian machine.
    scaler_ =
        sws_getCachedContext(scaler_, picture_->width, picture_->height, static_cast<AVPixelFormat>(picture_->format),
                             shown.x, shown.y, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    MediaFrame frame{std::vector<uint32_t>(static_cast<size_t>(shown.x) * shown.y), shown.x, shown.y, at};
    uint8_t* rows[] = {reinterpret_cast<uint8_t*>(frame.pixels.data())};
    int pitches[] = {shown.x * 4};
    if (scaler_) sws_scale(scaler_, picture_->data, picture_->linesize, 0, picture_->height, rows, pitches);
    return frame;
  }

  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* picture_ = nullptr;
  SwsContext* scaler_ = nullptr;
  int stream_ = -1;
};

void Decode(std::string file, std::shared_ptr<Decoding> decoding) {
  try {
    if (!IsPlainOrMissing(file)) {
      decoding->Fail("not a plain file");  // a pipe would hold the decoder, and its stop, for good
    } else if (std::optional<glm::ivec2> size = StillSize(file)) {
      DecodeStill(file, *size, *decoding);
    } else {
      Movie movie;
      std::string failure = movie.Open(file);
      if (failure.empty()) {
        movie.Play(*decoding);
      } else {
        decoding->Fail(failure);
      }
    }
  } catch (const std::exception& failure) {
    decoding->Fail(failure.what());
  }
  // Comes last, after a failure too, as Retired joins the thread once it sees this.
  decoding->done = true;
}

}  // namespace

VideoPlayer::~VideoPlayer() { Stop(); }

void VideoPlayer::Play(const std::string& file) {
  Stop();
  // Done once, and before the first thread starts, as IMG_Init must not run on several threads at
  // once.
  static bool once = (av_log_set_level(AV_LOG_QUIET), IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
  (void)once;
  decoding_ = std::make_shared<Decoding>();
  // Stop has moved the old thread out of `thread_`; assigning over one that is still joinable
  // would end the program.
  thread_ = std::thread(&Decode, file, decoding_);
  state_ = State::Preparing;
}

void VideoPlayer::Stop() {
  if (decoding_) {
    {
      std::scoped_lock lock(decoding_->mutex);
      // Set under the lock, or the thread could test it just before the change and then sleep
      // through the notify.
      decoding_->stop = true;
    }
    decoding_->wake.notify_all();
    RetiredThreads().Add(std::move(thread_), std::move(decoding_));
  }
  if (state_ != State::Failed) state_ = State::Stopped;
  // Takes the picture down only if it is still this player's own, not one put there since.
  if (state_ == State::Stopped && target && target->sprite == &frame_) target->sprite = Optional<Sprite>();
}

// Counts from `startedAt_`, which OnUpdate sets to now less the shown frame's time. A frame for 1
// s that is taken when this says 5 s is more than 0.25 s late, so the count goes back to 1.
float VideoPlayer::PlayTime() const {
  return state_ == State::Playing ? static_cast<float>(Time::Precise(true) - startedAt_) : 0;
}

void VideoPlayer::OnUpdate() {
  if (!decoding_) return;
  std::optional<MediaFrame> due;
  {
    std::scoped_lock lock(decoding_->mutex);
    std::deque<MediaFrame>& frames = decoding_->frames;
    // The first frame sets the clock; after it, the last that is due is shown and those before it are dropped.
    while (!frames.empty() && (state_ != State::Playing ? !due : frames.front().at <= PlayTime() + 1e-6)) {
      // At a play time of 0.1 with frames for 0.04, 0.08 and 0.12 waiting, the first is
      // overwritten by the second, which is shown, and the third stays. Before playing, the loop
      // ends after one frame.
      due = std::move(frames.front());
      frames.pop_front();
    }
  }
  if (due) {
    decoding_->wake.notify_all();
    // After a stall, or while the player was off, it goes on from where it was rather than catching up.
    if (state_ != State::Playing || due->at < PlayTime() - 0.25) startedAt_ = Time::Precise(true) - due->at;
    state_ = State::Playing;
    Show(*due);
  } else if (decoding_->failed && state_ != State::Playing) {
    std::string failure;
    {
      std::scoped_lock lock(decoding_->mutex);
      failure = decoding_->failure;
    }
    // The text is copied before this, as Stop gives `decoding_` away, and Failed is set after it,
    // as Stop turns Preparing into Stopped.
    Stop();
    state_ = State::Failed;
    Log::Info("cannot play a file: {}", failure);
  }
}

void VideoPlayer::Show(const MediaFrame& shown) {
  if (!texture_ || texture_->canvas->w != shown.width || texture_->canvas->h != shown.height) {
    texture_ = {new Texture, [](Texture* texture) {
                  texture->Release();
                  delete texture;
                }};
    texture_->canvas.reset(SDL_CreateRGBSurfaceWithFormat(0, shown.width, shown.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!texture_->canvas) throw std::runtime_error("no room for a frame");
    frame_.UseTexture(texture_.get());
    frame_.size = Vec2(shown.width, shown.height);
    // The canvas's rows run from the top down, so the sprite's bottom left is at v = 1 and its top
    // right at v = 0.
    frame_.uv = {{0, 1}, {1, 0}};
  }
  SDL_Surface& canvas = *texture_->canvas;
  for (int y = 0; y < shown.height; ++y) {
    std::memcpy(static_cast<char*>(canvas.pixels) + static_cast<ptrdiff_t>(y) * canvas.pitch,
                shown.pixels.data() + static_cast<size_t>(y) * shown.width, static_cast<size_t>(shown.width) * 4);
  }
  texture_->changed = {0, 0, shown.width, shown.height};
  if (target) target->sprite = Ref<Sprite>(&frame_);
}
