#pragma once
// The synthetic frame both render benchmarks draw: 2,000 small blits from 50
// images, 500 filled rectangles between them (one after every four blits) and
// 200 lines at the end, at fixed pseudo-random places on a 1024x768 screen.
#include <cstdint>
#include <vector>

struct BenchScene {
  struct Image {
    int w, h;
    std::vector<uint8_t> rgba;
  };
  struct Blit {
    int image, x, y;
  };
  struct Box {
    int x, y, w, h;
    uint8_t r, g, b, a;
  };
  struct Line {
    int sx, sy, ex, ey;
  };
  std::vector<Image> images;
  std::vector<Blit> blits;
  std::vector<Box> boxes;
  std::vector<Line> lines;

  static constexpr int IMAGES = 50, BLITS = 2000, BOXES = 500, LINES = 200;
  static constexpr int WIDTH = 1024, HEIGHT = 768;

  BenchScene() {
    uint32_t seed = 12345;
    auto next = [&seed](int n) {
      seed = seed * 1103515245u + 12345u;
      return (int)((seed >> 8) % (uint32_t)n);
    };
    for (int i = 0; i < IMAGES; i++) {
      Image im{16 + next(17), 16 + next(17), {}};
      im.rgba.resize((size_t)im.w * im.h * 4);
      for (size_t p = 0; p < im.rgba.size(); p += 4) {
        im.rgba[p] = (uint8_t)(i * 5);
        im.rgba[p + 1] = (uint8_t)(p / 4 % 256);
        im.rgba[p + 2] = (uint8_t)(255 - i * 5);
        im.rgba[p + 3] = (p / 4) % 7 ? 255 : 0;
      }
      images.push_back(im);
    }
    for (int i = 0; i < BLITS; i++) blits.push_back({i % IMAGES, next(WIDTH - 48), next(HEIGHT - 48)});
    for (int i = 0; i < BOXES; i++)
      boxes.push_back({next(WIDTH - 40), next(HEIGHT - 40), 4 + next(36), 4 + next(36),
                       (uint8_t)next(256), (uint8_t)next(256), (uint8_t)next(256), 200});
    for (int i = 0; i < LINES; i++)
      lines.push_back({next(WIDTH), next(HEIGHT), next(WIDTH), next(HEIGHT)});
  }
};
