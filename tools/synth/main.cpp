// Sound baker: turns one .sfx or .song source into a shipped WAV clip, and gathers the clip listing.
//   synth render SOURCE OUT.wav OUT.info
//   synth listing OUT.txt INFO...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "synth/effect_renderer.h"
#include "synth/mixdown.h"
#include "synth/sequencer.h"
#include "synth/text_lines.h"
#include "synth/wav_file.h"

namespace {

namespace fs = std::filesystem;
using namespace wk::synth;

// Throws when the file cannot be opened; an empty file gives an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    if (!file) throw ParseError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int Render(const fs::path& source, const fs::path& wav_path, const fs::path& info_path) {
    const std::string text = ReadText(source);
    RenderedClip clip;
    double peak = 0.0;
    if (source.extension() == ".song") {
        const Song song = ParseSong(text, source.string());
        clip = RenderSong(song);
        peak = song.peak_dbfs;
    } else if (source.extension() == ".sfx") {
        const SoundEffect effect = ParseSoundEffect(text, source.string());
        clip = RenderSoundEffect(effect);
        peak = effect.peak_dbfs;
    } else {
        throw ParseError(source.string() + ": expected a .sfx or .song file");
    }
    const bool loop = clip.loop_length > 0;
    const int channels = clip.channels();
    const std::vector<std::int16_t> samples = FinishClip(std::move(clip), peak);
    if (wav_path.has_parent_path()) fs::create_directories(wav_path.parent_path());
    if (!WriteWav(wav_path, samples, kSampleRate, channels))
        throw ParseError(wav_path.string() + ": cannot be written");
    std::ofstream info(info_path);
    char line[160];
    std::snprintf(line, sizeof line, "%-36s %8.2f  %-4s %9.1f\n", source.stem().string().c_str(),
                  static_cast<double>(samples.size()) / channels / kSampleRate, loop ? "yes" : "no", PeakDbfs(samples));
    info << line;
    return info ? 0 : 1;
}

// Joins the header and the info files in the order given. An unreadable info file throws, by which
// time the output has already been opened and its old content cleared.
int Listing(const fs::path& out_path, const std::vector<fs::path>& infos) {
    std::ofstream out(out_path);
    char header[160];
    std::snprintf(header, sizeof header, "%-36s %8s  %-4s %9s\n", "name", "seconds", "loop", "peak dBFS");
    out << header;
    for (const fs::path& info : infos) out << ReadText(info);
    return out ? 0 : 1;
}

}  // namespace

// Exit codes: 0 for success, 1 for a failed render or listing, 2 for arguments that match neither
// command. Exceptions from both commands end here as one message on stderr.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 4 && args[0] == "render") return Render(args[1], args[2], args[3]);
        if (args.size() >= 2 && args[0] == "listing") return Listing(args[1], {args.begin() + 2, args.end()});
    } catch (const std::exception& error) {
        std::cerr << "synth: " << error.what() << '\n';
        return 1;
    }
    std::cerr << "usage: synth render SOURCE OUT.wav OUT.info | synth listing OUT.txt INFO...\n";
    return 2;
}
