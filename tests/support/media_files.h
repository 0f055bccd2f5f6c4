#pragma once

#include <string>

/// Small pictures and moving pictures for tests, made on the spot. Each frame is one flat colour: frame i of a movie
/// is `MovieColor(i)`.
namespace MediaFiles {

std::string Png(int width, int height);
/// "gif" or "mp4" (MPEG-4 video), at 10 frames a second.
std::string Movie(const std::string& format, int width, int height, int frames);
/// Red, green, blue, then round again.
uint32_t MovieColor(int frame);

}  // namespace MediaFiles
