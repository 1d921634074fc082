// Copies a window's client area from the screen into a DIB and sorts its pixels.
#include "ScreenColours.h"


namespace {
void Classify(const RGBQUAD& pixel, ColourCounts& counts) {
  const int r = pixel.rgbRed, g = pixel.rgbGreen, b = pixel.rgbBlue;
  if (r == 255 && g == 255 && b == 255)
    ++counts.white;
  else if (r > 128 && r - g > 64 && r - b > 64)
    ++counts.red;
  else if (b > 128 && b - r > 64 && b - g > 64)
    ++counts.blue;
  else
    ++counts.other;
  ++counts.total;
}
}  // namespace

ColourCounts CountClientColours(HWND window) {
  ColourCounts counts;
  RECT client;
  if (!GetClientRect(window, &client)) return counts;
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const int width = client.right, height = client.bottom;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
  GdiFlush();
  const auto* pixels = static_cast<const RGBQUAD*>(bits);
  for (int i = 0; pixels && i < width * height; ++i) Classify(pixels[i], counts);
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return counts;
}
