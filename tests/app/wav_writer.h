#pragma once

#include <QString>

/// Writes a 16-bit mono PCM wave file holding a sine tone of `hz` for
/// `milliseconds` at `sampleRate`, at about a quarter of full scale. For tests
/// that need cues of their own, told apart by pitch and length.
bool WriteToneWav(const QString& path, int hz, int milliseconds, int sampleRate = 22050);
