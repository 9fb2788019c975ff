#include "synth/sequencer.h"

#include <algorithm>

#include "synth/voice.h"

namespace wk::synth {

namespace {
// Seconds from the start of the song to the start of `step`, with every second step pushed late by the swing.
double StepTime(const Song& song, long step) {
    // The step is counted from the start of the song, so a section of odd length changes which
    // steps of the next one come late. At 0.125 seconds a step and swing 0.2, step 3 starts at
    // 0.375 + 0.025 = 0.4.
    const double swing = (step % 2 == 1) ? song.swing * song.StepSeconds() : 0.0;
    return static_cast<double>(step) * song.StepSeconds() + swing;
}

void PlayNote(const Song& song, const Instrument& instrument, const NoteEvent& note, long start_step,
              std::uint32_t seed, Buffer& track) {
    const double gate = note.length * song.StepSeconds() * instrument.gate;
    const std::size_t offset = SecondsToSamples(StepTime(song, start_step));
    for (const double hz : note.frequencies) {
        for (const Layer& layer : instrument.layers) {
            VoiceCall call;
            call.note_hz = hz;
            call.velocity = note.velocity;
            call.gate_seconds = gate;
            // Each layer of each chord note gets its own seed, so their noise does not match. The
            // caller's seed is a separate copy and moves on by itself.
            call.seed = seed++;
            MixInto(track, RenderVoice(layer, call), offset, static_cast<float>(instrument.volume));
        }
    }
}
}  // namespace

RenderedClip RenderSong(const Song& song) {
    std::vector<Buffer> tracks(song.instruments.size());
    long section_start = 0;
    std::uint32_t seed = 1;
    for (const std::size_t section_index : song.order) {
        const Section& section = song.sections[section_index];
        for (const std::size_t pattern_index : section.patterns) {
            const Pattern& pattern = song.patterns[pattern_index];
            for (long repeat = 0; repeat < section.length; repeat += pattern.length) {
                for (const NoteEvent& note : pattern.notes) {
                    if (repeat + note.step >= section.length) break;
                    PlayNote(song, song.instruments[pattern.instrument], note, section_start + repeat + note.step, seed,
                             tracks[pattern.instrument]);
                    seed += 97;
                }
            }
        }
        section_start += section.length;
    }

    Buffer left, right;
    Buffer room_send;
    const double beat_seconds = 60.0 / song.tempo;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Instrument& instrument = song.instruments[i];
        if (instrument.echo) {
            EchoParams echo = *instrument.echo;
            echo.delay_seconds *= beat_seconds;
            ApplyEcho(tracks[i], echo);
        }
        // Balance law: the middle is both sides at full, a part off centre turns the far side down.
        MixInto(left, tracks[i], 0, static_cast<float>(std::min(1.0, 1.0 - instrument.pan)));
        MixInto(right, tracks[i], 0, static_cast<float>(std::min(1.0, 1.0 + instrument.pan)));
        if (instrument.send > 0.0) MixInto(room_send, tracks[i], 0, static_cast<float>(instrument.send));
    }
    if (!room_send.empty()) {
        // The room differs a little between the ears, as a real one does: it is what makes the song wide.
        Reverb leftRoom(song.room, 0), rightRoom(song.room, Reverb::kStereoSpread);
        MixInto(left, leftRoom.Process(room_send), 0);
        MixInto(right, rightRoom.Process(room_send), 0);
    }
    const std::size_t loop_length =
        song.loop ? SecondsToSamples(static_cast<double>(section_start) * song.StepSeconds()) : 0;
    if (left.size() < loop_length) left.resize(loop_length, 0.0f);
    right.resize(left.size(), 0.0f);
    return RenderedClip{std::move(left), loop_length, std::move(right)};
}

}  // namespace wk::synth
