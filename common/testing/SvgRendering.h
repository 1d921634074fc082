// An SVG document rendered by rsvg-convert, which refuses SVG that is not
// well-formed: the tests of every picture check theirs this way. Build
// machine only (it runs a program and reads its PNG).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

struct SvgRendering {
  bool succeeded;
  uint32_t width, height;  // from the PNG's header
};

inline uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  uint32_t value = 0;
  for (std::size_t i = at; i < at + 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

inline SvgRendering RenderSvg(const std::string& svg) {
  const std::string path = testing::TempDir() + "terrax-svg-" + std::to_string(getpid()) + ".svg";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return {false, 0, 0};
  std::fwrite(svg.data(), 1, svg.size(), file);
  std::fclose(file);
  std::FILE* converter = popen(("rsvg-convert '" + path + "'").c_str(), "r");
  if (converter == nullptr) return {false, 0, 0};
  std::string png;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, converter)) > 0;)
    png.append(buffer, n);
  const int status = pclose(converter);
  std::remove(path.c_str());
  // The signature (8 bytes), then the IHDR chunk: length, type, width, height.
  if (status != 0 || png.size() < 24 || png.compare(1, 3, "PNG") != 0 ||
      png.compare(12, 4, "IHDR") != 0) {
    return {false, 0, 0};
  }
  return {true, BigEndian32(png, 16), BigEndian32(png, 20)};
}
