/*
 * Builds a whole RIFF/WAVE file in memory and writes it in one call. The header is 44 bytes and
 * the samples are 16-bit little-endian mono. The result is true only when the file opens and every
 * byte is written.
 */
#include "tests/app/wav_writer.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace {
void Put32(QByteArray& out, quint32 value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, 4);
}
void Put16(QByteArray& out, quint16 value) {
  char bytes[2];
  qToLittleEndian(value, bytes);
  out.append(bytes, 2);
}
}  // namespace

bool WriteToneWav(const QString& path, int hz, int milliseconds, int sampleRate) {
  // Integer division truncates: 22050 Hz for 250 ms gives 5512 samples, not 5512.5.
  const int samples = sampleRate * milliseconds / 1000;
  QByteArray data;
  for (int i = 0; i < samples; ++i) {
    const double value = 8000.0 * std::sin(2.0 * std::numbers::pi * hz * i / sampleRate);
    // Going through qint16 keeps a negative sample's two's-complement bits in the unsigned value
    // Put16 writes.
    Put16(data, static_cast<quint16>(static_cast<qint16>(std::lround(value))));
  }
  QByteArray file("RIFF");
  // The RIFF size counts the bytes after this field: 4 for "WAVE", 24 for the fmt chunk and 8 for
  // the data header make 36, plus the samples.
  Put32(file, static_cast<quint32>(36 + data.size()));
  file.append("WAVEfmt ");
  Put32(file, 16);
  Put16(file, 1);  // PCM
  Put16(file, 1);  // mono
  Put32(file, static_cast<quint32>(sampleRate));
  // Byte rate is sampleRate times the two-byte block.
  Put32(file, static_cast<quint32>(sampleRate * 2));
  Put16(file, 2);
  Put16(file, 16);
  file.append("data");
  Put32(file, static_cast<quint32>(data.size()));
  file.append(data);
  QFile out(path);
  return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}
