// Forgets what the music and sound managers keep for the whole process (the effect index, the
// current music clip, the demo id, the clip subscribers), on top of the game flow's state.
#pragma once

#include "game/audio/MusicManager.h"
#include "game/audio/SoundManager.h"
#include "tests/game/support/FlowState.h"

namespace testing_support {

inline void ForgetAudioState() {
    ForgetFlowState();
    game::SoundManager::allSounds.clear();
    game::SoundManager::soundObjList.clear();
    game::MusicManager::audioClip.reset();
    game::MusicManager::latency = 0.0f;
    game::MusicManager::CurrentDemoId.clear();
    game::MusicManager::OnClipChanged.Clear();
}

}  // namespace testing_support
