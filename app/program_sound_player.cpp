// Which player the program's cues go through, chosen when it is built.
#include "app/sound_player.h"

#if defined(ZARBEL_HAVE_CANBERRA)
#include "app/desktop_sound_player.h"
#endif

namespace zarbel {

std::unique_ptr<SoundPlayer> MakeProgramSoundPlayer() {
#if defined(ZARBEL_HAVE_CANBERRA)
  return std::make_unique<DesktopSoundPlayer>();
#else
  return std::make_unique<QtSoundPlayer>();
#endif
}

}  // namespace zarbel
