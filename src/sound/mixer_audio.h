// Sound and music on SDL2_mixer.
#pragma once

#include "sound/audio_enregistreur.h"

namespace vash {

// Until the mixer lands, audio is recorded and nothing is heard.
class MixerAudio : public AudioEnregistreur {};
class MixerMusique : public MusiqueEnregistreuse {};

}  // namespace vash
