#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "synth/echo.h"
#include "synth/layer.h"
#include "synth/reverb.h"

namespace wk::synth {

// The room an effect or a song is played in, and how much of it is heard.
struct ReverbSend {
    ReverbParams room;
    double mix = 0.0;
};

// A sound effect as its .sfx source describes it.
struct SoundEffect {
    double length = 0.0;  // loops: the loop length in seconds; one-shots: ignored (they end when silent)
    bool loop = false;
    double peak_dbfs = -1.0;
    std::optional<EchoParams> echo;
    std::optional<ReverbSend> reverb;
    std::uint32_t seed = 1;
    std::vector<Layer> layers;
};

// Reads a .sfx source; a ParseError names the line of the first mistake.
SoundEffect ParseSoundEffect(std::string_view text, const std::string& origin);

}  // namespace wk::synth
