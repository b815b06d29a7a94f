#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zarbel {

/// The window's sound cues. Each plays the wave file of its name.
enum class Cue : std::uint8_t {
  Click001,
  hotclik,
  Click006,
  next,
  camera1,
  credits,
  error,
  tot,
  laser,
  remis,
};

struct SoundCue {
  Cue cue;
  std::string_view name;  // the file is the name followed by ".wav"
};

/// Every cue, in the order of Cue. This table is the one list of the cues: the
/// build copies and installs exactly their files, and the sound generator and
/// the tests read their names from here, one entry to a line as below.
inline constexpr SoundCue kSoundCues[] = {
    {Cue::Click001, "Click001"},  // a side switched between person and computer
    {Cue::hotclik, "hotclik"},    // most buttons
    {Cue::Click006, "Click006"},  // a new game is set up
    {Cue::next, "next"},          // a move taken back
    {Cue::camera1, "camera1"},    // autoplay starts
    {Cue::credits, "credits"},    // the computer starts thinking
    {Cue::error, "error"},        // a refused move, or check
    {Cue::tot, "tot"},            // checkmate
    {Cue::laser, "laser"},        // a capture
    {Cue::remis, "remis"},        // a drawn game: stalemate, repetition, too little material
};

namespace detail {
constexpr bool CueTableInOrder() {
  for (std::size_t i = 0; i < std::size(kSoundCues); ++i) {
    if (static_cast<std::size_t>(kSoundCues[i].cue) != i) return false;
  }
  return true;
}
}  // namespace detail
static_assert(detail::CueTableInOrder(), "kSoundCues must list every Cue in its order");

/// The base name of `cue`, such as "laser".
constexpr std::string_view CueName(Cue cue) {
  return kSoundCues[static_cast<std::size_t>(cue)].name;
}

/// The file name of the cue `name`: the name followed by ".wav", cut to at most
/// 255 characters in all, the longest name the cue player accepts.
QString CueFileName(const QString& name);
/// The file name of `cue`.
QString CueFileName(Cue cue);

/// Waits `waitMs` milliseconds while the user-interface thread goes on handling
/// every event: clicks run their handlers, the board repaints and the engine's
/// move is made during the wait. The thread sleeps between events rather than
/// polling, so a wait costs no processor time. A wait of 0 or less returns at
/// once without handling anything. Needs a running QCoreApplication; returns
/// early when the application is quitting.
void ResponsiveDelay(std::int32_t waitMs);

}  // namespace zarbel
