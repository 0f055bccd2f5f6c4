#pragma once

#include <memory>
#include <string>
#include <thread>

#include "platform/content/enums.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

class Image;

/// Shows a picture, GIF or video file in an `Image`. The file is decoded on a thread of its own, and its frames are
/// shown in real time as they come due; a GIF or a video loops. A file that is none of these, or whose frames are
/// larger than `kMostSide`, fails and shows nothing.
class VideoPlayer : public Component {
 public:
  NESTED_ENUM(State, Stopped, Preparing, Playing, Failed);

  static constexpr int kMostSide = 4096;  // pixels of a frame as stored
  static constexpr int kShownSide = 256;  // frames are shrunk to fit within this

  Ref<Image> target;

  ~VideoPlayer() override;

  /// The path of a file on disk. Playing goes on from `Preparing` to `Playing` once the first frame is shown.
  void Play(const std::string& file);
  void Stop();
  State GetState() const { return state_; }
  bool IsPrepared() const { return state_ == State::Playing; }
  /// Seconds of real time since the first frame was shown.
  float PlayTime() const;

  struct Decoding;  // shared with the decoding thread

 private:
  void OnUpdate() override;
  void OnDestroy() override { Stop(); }
  void Show(const struct MediaFrame& frame);

  State state_ = State::Stopped;
  std::shared_ptr<Decoding> decoding_;
  std::thread thread_;
  double startedAt_ = 0;  // real seconds, when the first frame was shown
  Sprite frame_;
  std::unique_ptr<Texture, void (*)(Texture*)> texture_{nullptr, nullptr};
};
