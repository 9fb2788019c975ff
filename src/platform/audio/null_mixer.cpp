/*
 * Gives callers an empty but non-null sound, because Mixer::Start takes a reference.
 */
#include "platform/audio/null_mixer.h"

namespace wk {

std::unique_ptr<MixerSound> NullMixer::Decode(std::span<const std::uint8_t> /*bytes*/) {
    return std::make_unique<MixerSound>();
}

}  // namespace wk
