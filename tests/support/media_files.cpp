#include "support/media_files.h"

#include <SDL.h>
#include <SDL_image.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  std::filesystem::remove(path);
  return content.str();
}

std::string TempPath(const std::string& extension) {
  static int made = 0;
  return (std::filesystem::temp_directory_path() /
          ("drevalon-media-" + std::to_string(getpid()) + "-" + std::to_string(++made) + "." + extension))
      .string();
}

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("cannot make a test movie: ") + what);
}

}  // namespace

uint32_t MediaFiles::MovieColor(int frame) {
  constexpr uint32_t kColors[] = {0xff0000, 0x00ff00, 0x0000ff};
  return kColors[frame % 3];
}

std::string MediaFiles::Png(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, 0xffffc531);
  std::string path = TempPath("png");
  IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  return Slurp(path);
}

std::string MediaFiles::Movie(const std::string& format, int width, int height, int frames) {
  std::string path = TempPath(format);
  bool gif = format == "gif";
  AVFormatContext* output = nullptr;
  Check(avformat_alloc_output_context2(&output, nullptr, format.c_str(), path.c_str()) >= 0, "no container");
  const AVCodec* encoder = avcodec_find_encoder(gif ? AV_CODEC_ID_GIF : AV_CODEC_ID_MPEG4);
  Check(encoder, "no encoder");
  AVStream* stream = avformat_new_stream(output, nullptr);
  AVCodecContext* codec = avcodec_alloc_context3(encoder);
  codec->width = width;
  codec->height = height;
  codec->time_base = {1, 10};
  codec->framerate = {10, 1};
  codec->pix_fmt = gif ? AV_PIX_FMT_RGB8 : AV_PIX_FMT_YUV420P;
  codec->gop_size = 1;
  if (output->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  Check(avcodec_open2(codec, encoder, nullptr) >= 0, "the encoder refuses");
  avcodec_parameters_from_context(stream->codecpar, codec);
  stream->time_base = codec->time_base;
  Check(avio_open(&output->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0, "cannot write");
  Check(avformat_write_header(output, nullptr) >= 0, "no header");

  SwsContext* scaler = sws_getContext(width, height, AV_PIX_FMT_RGB24, width, height, codec->pix_fmt, SWS_POINT,
                                      nullptr, nullptr, nullptr);
  AVFrame* frame = av_frame_alloc();
  frame->format = codec->pix_fmt;
  frame->width = width;
  frame->height = height;
  av_frame_get_buffer(frame, 0);
  AVPacket* packet = av_packet_alloc();
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  auto drain = [&] {
    while (avcodec_receive_packet(codec, packet) >= 0) {
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      av_interleaved_write_frame(output, packet);
    }
  };
  for (int i = 0; i < frames; ++i) {
    uint32_t color = MovieColor(i);
    for (size_t pixel = 0; pixel < rgb.size(); pixel += 3) {
      rgb[pixel] = static_cast<uint8_t>(color >> 16);
      rgb[pixel + 1] = static_cast<uint8_t>(color >> 8);
      rgb[pixel + 2] = static_cast<uint8_t>(color);
    }
    av_frame_make_writable(frame);
    const uint8_t* rows[] = {rgb.data()};
    int pitches[] = {width * 3};
    sws_scale(scaler, rows, pitches, 0, height, frame->data, frame->linesize);
    frame->pts = i;
    avcodec_send_frame(codec, frame);
    drain();
  }
  avcodec_send_frame(codec, nullptr);
  drain();
  av_write_trailer(output);
  avio_closep(&output->pb);
  av_packet_free(&packet);
  av_frame_free(&frame);
  sws_freeContext(scaler);
  avcodec_free_context(&codec);
  avformat_free_context(output);
  return Slurp(path);
}
