#include "resources/tools/piece_render.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace zarbel::art {
namespace {

// The pieces are drawn four times larger and then averaged down, which gives
// smooth edges and lets the shading work on a finer grid than the cell.
constexpr int kOversample = 4;

struct Layers {
  int size = 0;              // side of the oversampled grid
  std::vector<float> body;   // coverage of the silhouette with its outline
  std::vector<float> lines;  // coverage of the inner lines
  std::vector<float> edge;   // coverage of the outer outline
};

QTransform DesignToPixels(int size) {
  const double scale = size / 100.0;
  QTransform t;
  t.scale(scale, scale);
  t.translate(0, 2);  // the design box leaves more room above than below
  return t;
}

std::vector<float> AlphaOf(const QImage& image) {
  std::vector<float> out(static_cast<size_t>(image.width()) * image.height());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      out[static_cast<size_t>(y) * image.width() + x] = qAlpha(image.pixel(x, y)) / 255.0f;
  return out;
}

template <typename Draw>
std::vector<float> Coverage(int size, Draw draw) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setTransform(DesignToPixels(size));
  draw(p);
  p.end();
  return AlphaOf(image);
}

QPen Pen(double widthInDesignUnits) {
  QPen pen(Qt::black, widthInDesignUnits, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  return pen;
}

Layers DrawLayers(const PieceShape& shape, int cellSize, double outlinePx, double innerPx) {
  Layers layers;
  layers.size = cellSize * kOversample;
  const double unitsPerPixel = 100.0 / cellSize;
  const double outline = outlinePx * unitsPerPixel;
  const double inner = innerPx * unitsPerPixel;
  const QPainterPath body = shape.Body();

  layers.body = Coverage(layers.size, [&](QPainter& p) {
    p.fillPath(body, Qt::black);
    p.strokePath(body, Pen(outline));
  });
  layers.edge = Coverage(layers.size, [&](QPainter& p) { p.strokePath(body, Pen(outline)); });
  // Each part hides what lies behind it before drawing its own outline, so a
  // line ends where a part in front of it begins.
  layers.lines = Coverage(layers.size, [&](QPainter& p) {
    for (const QPainterPath& part : shape.parts) {
      p.setCompositionMode(QPainter::CompositionMode_Clear);
      p.fillPath(part, Qt::black);
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
      p.strokePath(part, Pen(inner));
    }
    p.strokePath(shape.details, Pen(inner));
  });
  return layers;
}

// Approximate Euclidean distance (in grid pixels) from each pixel to the
// nearest pixel outside the piece or on an inner line, by a two-pass chamfer.
std::vector<float> DistanceToEdges(const Layers& layers) {
  const int n = layers.size;
  const float inf = 1e9f;
  std::vector<float> d(static_cast<size_t>(n) * n);
  for (size_t i = 0; i < d.size(); ++i)
    d[i] = (layers.body[i] < 0.5f || layers.lines[i] >= 0.5f) ? 0.0f : inf;
  auto at = [&](int x, int y) -> float& { return d[static_cast<size_t>(y) * n + x]; };
  auto relax = [&](int x, int y, int dx, int dy, float w) {
    const int nx = x + dx, ny = y + dy;
    const float other = (nx < 0 || ny < 0 || nx >= n || ny >= n) ? 0.0f : at(nx, ny);
    at(x, y) = std::min(at(x, y), other + w);
  };
  const float a = 1.0f, b = 1.4142f;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      relax(x, y, -1, 0, a);
      relax(x, y, 0, -1, a);
      relax(x, y, -1, -1, b);
      relax(x, y, 1, -1, b);
    }
  for (int y = n - 1; y >= 0; --y)
    for (int x = n - 1; x >= 0; --x) {
      relax(x, y, 1, 0, a);
      relax(x, y, 0, 1, a);
      relax(x, y, 1, 1, b);
      relax(x, y, -1, 1, b);
    }
  return d;
}

// The chamfer distance leaves creases along the medial lines of a shape;
// two passes of a box blur round them off.
std::vector<float> BoxBlur(std::vector<float> v, int n, int radius) {
  std::vector<float> tmp(v.size());
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float sum = 0;
        for (int dx = -radius; dx <= radius; ++dx)
          sum += v[static_cast<size_t>(y) * n + std::clamp(x + dx, 0, n - 1)];
        tmp[static_cast<size_t>(y) * n + x] = sum / float(2 * radius + 1);
      }
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float sum = 0;
        for (int dy = -radius; dy <= radius; ++dy)
          sum += tmp[static_cast<size_t>(std::clamp(y + dy, 0, n - 1)) * n + x];
        v[static_cast<size_t>(y) * n + x] = sum / float(2 * radius + 1);
      }
  }
  return v;
}

struct Rgb {
  float r = 0, g = 0, b = 0;
};

Rgb ToRgb(const QColor& c) {
  return {float(c.red()), float(c.green()), float(c.blue())};
}

Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Brightness of a raised surface whose edges fall away over `radius` pixels,
// lit from the upper left: 0.7 on the flat top, towards 1 on slopes facing
// the light and towards 0 on slopes turned away. `specular` is the glint of
// a polished surface.
struct Lighting {
  std::vector<float> tone;
  std::vector<float> specular;
};

Lighting LightSurface(const Layers& layers, float radius) {
  const int n = layers.size;
  const std::vector<float> dist = DistanceToEdges(layers);
  std::vector<float> height(dist.size());
  for (size_t i = 0; i < dist.size(); ++i) {
    const float t = 1.0f - std::min(dist[i], radius) / radius;
    height[i] = radius * std::sqrt(std::max(0.0f, 1.0f - t * t));
  }
  height = BoxBlur(height, n, kOversample);
  auto h = [&](int x, int y) {
    x = std::clamp(x, 0, n - 1);
    y = std::clamp(y, 0, n - 1);
    return height[static_cast<size_t>(y) * n + x];
  };
  const float lx = -1.0f, ly = -1.0f, lz = 1.2f;
  const float llen = std::sqrt(lx * lx + ly * ly + lz * lz);
  const float flat = lz / llen;
  // Half-way vector between the light and a viewer looking straight down.
  float hx = lx / llen, hy = ly / llen, hz = lz / llen + 1.0f;
  const float hlen = std::sqrt(hx * hx + hy * hy + hz * hz);
  hx /= hlen, hy /= hlen, hz /= hlen;

  Lighting out;
  out.tone.resize(dist.size());
  out.specular.resize(dist.size());
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float gx = (h(x + 1, y) - h(x - 1, y)) / 2.0f;
      const float gy = (h(x, y + 1) - h(x, y - 1)) / 2.0f;
      const float len = std::sqrt(gx * gx + gy * gy + 1.0f);
      const float nx = -gx / len, ny = -gy / len, nz = 1.0f / len;
      const float diffuse = std::max(0.0f, (nx * lx + ny * ly + nz * lz) / llen);
      const size_t i = static_cast<size_t>(y) * n + x;
      out.tone[i] = std::clamp(0.7f * diffuse / flat, 0.0f, 1.0f);
      out.specular[i] = std::pow(std::max(0.0f, nx * hx + ny * hy + nz * hz), 40.0f);
    }
  return out;
}

}  // namespace

QImage RenderPiece(Kind kind, Side side, int size, const PieceStyle& style) {
  const PieceShape shape = MakePieceShape(kind);
  const Palette& pal = side == Side::White ? style.white : style.black;
  const double scale = style.pixelScale;
  const double outlinePx = style.outlinePx * scale;
  // Light lines on a dark body look thinner than dark lines on a light one.
  const double innerPx = std::max(scale, outlinePx * (side == Side::White ? 0.8 : 1.0));
  const Layers layers = DrawLayers(shape, size, outlinePx, innerPx);
  const int n = layers.size;

  Lighting light;
  if (style.look == Look::Carved) {
    light = LightSurface(layers, 2.2f * float(scale) * kOversample);
  }
  if (style.look == Look::Shaded) light = LightSurface(layers, size * kOversample / 7.0f);

  const Rgb fillLight = ToRgb(pal.fillLight), fillDark = ToRgb(pal.fillDark);
  const Rgb line = ToRgb(pal.line), outline = ToRgb(pal.outline);
  std::vector<Rgb> colour(static_cast<size_t>(n) * n);
  for (size_t i = 0; i < colour.size(); ++i) {
    Rgb c = fillLight;
    if (style.look != Look::LineArt) {
      // A gentle fall-off across the piece from the upper left adds to the
      // relief, so that large flat areas do not look pasted on.
      const int x = int(i % n), y = int(i / n);
      const float across = float(x + y) / float(2 * n);
      const float tone = std::clamp(light.tone[i] - 0.35f * (across - 0.4f), 0.0f, 1.0f);
      c = Mix(fillDark, fillLight, tone);
      if (style.look == Look::Shaded) c = Mix(c, Rgb{255, 255, 255}, 0.55f * light.specular[i]);
    }
    c = Mix(c, line, layers.lines[i]);
    c = Mix(c, outline, layers.edge[i]);
    colour[i] = c;
  }

  // Average each cell pixel over its oversampled block; a pixel belongs to the
  // piece when at least half of its block does.
  QImage out(size, size, QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  const int k = kOversample;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float covered = 0;
      Rgb sum;
      for (int sy = 0; sy < k; ++sy)
        for (int sx = 0; sx < k; ++sx) {
          const size_t i = static_cast<size_t>(y * k + sy) * n + (x * k + sx);
          const float w = layers.body[i];
          covered += w;
          sum.r += colour[i].r * w, sum.g += colour[i].g * w, sum.b += colour[i].b * w;
        }
      if (covered < k * k / 2.0f) continue;
      out.setPixel(x, y,
                   qRgba(int(sum.r / covered + 0.5f), int(sum.g / covered + 0.5f),
                         int(sum.b / covered + 0.5f), 255));
    }

  // A closed outline of whole pixels keeps the piece readable on any square.
  QImage result = out;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      if (!IsOpaque(out, x, y)) continue;
      const bool onEdge = x == 0 || y == 0 || x == size - 1 || y == size - 1 ||
                          !IsOpaque(out, x - 1, y) || !IsOpaque(out, x + 1, y) ||
                          !IsOpaque(out, x, y - 1) || !IsOpaque(out, x, y + 1);
      if (onEdge) result.setPixel(x, y, pal.outline.rgb());
    }
  return result;
}

}  // namespace zarbel::art
