#pragma once

#include <QString>
#include <cstdint>

/// The file name of the cue `name`: the name followed by ".wav", cut to at most
/// 255 characters in all, the longest name the cue player accepts.
QString CueFileName(const QString& name);

/// Waits `waitMs` milliseconds while the user-interface thread goes on handling
/// every event: clicks run their handlers, the board repaints and the engine's
/// move is made during the wait. The thread sleeps between events rather than
/// polling, so a wait costs no processor time. A wait of 0 or less returns at
/// once without handling anything. Needs a running QCoreApplication; returns
/// early when the application is quitting.
void ResponsiveDelay(std::int32_t waitMs);
