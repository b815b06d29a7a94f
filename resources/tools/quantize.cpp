/*
 * Builds a palette by median cut and maps pictures onto it. MedianCutPalette counts each distinct
 * colour, then keeps splitting the box with the widest channel range until there are maxColours
 * boxes or none has two colours. Each non-empty box's weighted mean becomes one entry. ToIndexed
 * then gives each pixel the entry at the least weighted Distance, caching the choice per colour.
 */
#include "resources/tools/quantize.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>
#include <vector>

namespace zarbel::art {
namespace {

struct Box {
  std::vector<QRgb> colours;  // distinct colours, each with its pixel count
  std::vector<int> counts;

  int Channel(QRgb c, int ch) const { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); }

  // The channel with the widest range and that range.
  std::pair<int, int> Widest() const {
    // Starting at -1 lets a one-colour box still report range 0, while an empty box keeps {0, -1}.
    // The strict > makes red win ties over green and blue.
    int best = 0, bestRange = -1;
    for (int ch = 0; ch < 3; ++ch) {
      int lo = 255, hi = 0;
      for (QRgb c : colours) lo = std::min(lo, Channel(c, ch)), hi = std::max(hi, Channel(c, ch));
      if (hi - lo > bestRange) best = ch, bestRange = hi - lo;
    }
    return {best, bestRange};
  }

  QRgb Mean() const {
    double r = 0, g = 0, b = 0, n = 0;
    for (size_t i = 0; i < colours.size(); ++i) {
      r += qRed(colours[i]) * double(counts[i]);
      g += qGreen(colours[i]) * double(counts[i]);
      b += qBlue(colours[i]) * double(counts[i]);
      n += counts[i];
    }
    // Each colour weighs as much as its pixel count; an empty box would divide by zero, which is
    // why the palette skips empty boxes.
    return qRgb(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5));
  }
};

// Splits `box` at the weighted median of its widest channel.
std::pair<Box, Box> Split(const Box& box) {
  const int ch = box.Widest().first;
  std::vector<size_t> order(box.colours.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return box.Channel(box.colours[a], ch) < box.Channel(box.colours[b], ch);
  });
  long total = 0;
  for (int c : box.counts) total += c;
  Box low, high;
  long seen = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    // Keep at least one colour on each side.
    const bool toLow = low.colours.empty() || (seen < total / 2 && i + 1 < order.size());
    Box& dst = toLow ? low : high;
    dst.colours.push_back(box.colours[order[i]]);
    dst.counts.push_back(box.counts[order[i]]);
    seen += box.counts[order[i]];
  }
  return {low, high};
}

int Distance(QRgb a, QRgb b) {
  const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
  // Weighted towards green, to which the eye is most sensitive.
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

QList<QRgb> MedianCutPalette(const QImage& image, int maxColours) {
  std::unordered_map<QRgb, int> histogram;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++histogram[image.pixel(x, y) | 0xff000000u];
  Box all;
  for (const auto& [colour, count] : histogram) {
    all.colours.push_back(colour);
    all.counts.push_back(count);
  }
  std::vector<Box> boxes{all};
  while (int(boxes.size()) < maxColours) {
    // Split the box whose colours spread the most.
    int pick = -1, pickRange = 0;
    // Distinct colours always differ in some channel, so a box with two or more has a range above
    // 0. Pick stays -1 only once every box holds a single colour.
    for (size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].colours.size() < 2) continue;
      const int range = boxes[i].Widest().second;
      if (range > pickRange) pick = int(i), pickRange = range;
    }
    if (pick < 0) break;
    auto [low, high] = Split(boxes[size_t(pick)]);
    boxes[size_t(pick)] = std::move(low);
    boxes.push_back(std::move(high));
  }
  QList<QRgb> palette;
  for (const Box& box : boxes)
    if (!box.colours.empty()) palette.push_back(box.Mean());
  return palette;
}

QImage ToIndexed(const QImage& image, const QList<QRgb>& palette) {
  QImage out(image.size(), QImage::Format_Indexed8);
  out.setColorTable(palette);
  std::unordered_map<QRgb, uchar> nearest;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y) | 0xff000000u;
      auto it = nearest.find(c);
      if (it == nearest.end()) {
        // The strict < sends ties to the lowest palette index, and the cache means each distinct
        // colour is searched only once.
        int best = 0, bestDist = std::numeric_limits<int>::max();
        for (int i = 0; i < palette.size(); ++i) {
          const int d = Distance(c, palette[i]);
          if (d < bestDist) best = i, bestDist = d;
        }
        it = nearest.emplace(c, uchar(best)).first;
      }
      out.setPixel(x, y, it->second);
    }
  return out;
}

}  // namespace zarbel::art
