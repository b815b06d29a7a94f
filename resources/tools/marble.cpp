#include "resources/tools/marble.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace zarbel::art {
namespace {

// Value noise on a lattice that wraps around, so that the noise is periodic
// in both directions with the picture's size.
class PeriodicNoise {
 public:
  PeriodicNoise(int cellsX, int cellsY, std::mt19937& rng) : cx_(cellsX), cy_(cellsY) {
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    values_.resize(static_cast<size_t>(cx_) * cy_);
    for (float& v : values_) v = uniform(rng);
  }

  // u, v in [0, 1): the position as a fraction of the picture.
  float At(float u, float v) const {
    const float x = u * cx_, y = v * cy_;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = Smooth(x - x0), fy = Smooth(y - y0);
    const float a = Value(x0, y0), b = Value(x0 + 1, y0);
    const float c = Value(x0, y0 + 1), d = Value(x0 + 1, y0 + 1);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
  }

 private:
  static float Smooth(float t) { return t * t * (3 - 2 * t); }
  float Value(int x, int y) const {
    x = ((x % cx_) + cx_) % cx_;
    y = ((y % cy_) + cy_) % cy_;
    return values_[static_cast<size_t>(y) * cx_ + x];
  }

  int cx_, cy_;
  std::vector<float> values_;
};

// Several octaves of noise, each twice as fine and half as strong; 0..1.
class Turbulence {
 public:
  Turbulence(int cellsX, int cellsY, int octaves, std::mt19937& rng) {
    for (int i = 0; i < octaves; ++i) octaves_.emplace_back(cellsX << i, cellsY << i, rng);
  }

  float At(float u, float v) const {
    float sum = 0, weight = 1, total = 0;
    for (const PeriodicNoise& octave : octaves_) {
      sum += octave.At(u, v) * weight;
      total += weight;
      weight *= 0.5f;
    }
    return sum / total;
  }

 private:
  std::vector<PeriodicNoise> octaves_;
};

struct Colour {
  float r, g, b;
};

Colour Mix(Colour a, Colour b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

}  // namespace

QImage MakeMarble(int width, int height, unsigned seed) {
  std::mt19937 rng(seed);
  const Turbulence clouds(4, 3, 6, rng);
  const Turbulence swirl(4, 3, 5, rng);
  const Turbulence grain(32, 24, 2, rng);

  const Colour deep{86, 46, 22}, body{146, 90, 50}, light{188, 132, 82};
  const Colour vein{232, 200, 156}, darkVein{52, 26, 12};
  constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float u = float(x) / width, v = float(y) / height;
      // Whole numbers of waves across each side keep the veins periodic; the
      // turbulence bends them into the flowing lines of marble.
      const float phase = kTwoPi * (2 * u + v) + 8.0f * swirl.At(u, v);
      const float s = std::abs(std::sin(phase));
      const float lightVein = std::pow(1.0f - s, 5.0f);
      const float s2 = std::abs(std::sin(0.5f * phase + 2.0f * kTwoPi * clouds.At(v, u)));
      const float shadowVein = std::pow(1.0f - s2, 6.0f);

      const float cloud = std::clamp(0.5f + 1.6f * (clouds.At(u, v) - 0.5f), 0.0f, 1.0f);
      Colour c = cloud < 0.5f ? Mix(deep, body, cloud * 2) : Mix(body, light, cloud * 2 - 1);
      c = Mix(c, darkVein, 0.35f * shadowVein);
      c = Mix(c, vein, 0.55f * lightVein);
      const float speckle = (grain.At(u, v) - 0.5f) * 18.0f;
      image.setPixel(
          x, y,
          qRgb(std::clamp(int(c.r + speckle), 0, 255), std::clamp(int(c.g + speckle), 0, 255),
               std::clamp(int(c.b + speckle * 0.8f), 0, 255)));
    }
  return image;
}

}  // namespace zarbel::art
