/*
 * Writes a replay as line-based text and reads it back. The order is fixed: header with version,
 * game, seed, scene, then the store, the frame lengths and the events, each list led by its count,
 * and last the digest and an "end" line. FormatReplay and ParseReplay have to agree on that order,
 * since the reader takes lines strictly one after another through Lines and Field. Events use the
 * input script format, so InputScript does their writing and parsing. The first thing that does
 * not fit ends the reading with a message and no replay.
 */
#include "platform/input/replay_file.h"

#include <fmt/format.h>

#include <charconv>
#include <cstring>

#include "platform/input/input_script.h"

namespace wk {

namespace {
constexpr std::string_view kMagic = "wendelkin-replay";
// A replay longer than a day of play, or a store larger than any save, is not one of ours.
constexpr size_t kMaxFrames = 24 * 60 * 60 * 60;
// The limits are checked as soon as a count is read, before anything is reserved or looped over
// for it.
constexpr size_t kMaxEntries = 100'000;

// Floats are written as their bits, so a replay gives back exactly the numbers it was made with.
std::string FloatBits(float f) {
    uint32_t bits = 0;
    // Copying the bytes keeps the exact bit pattern, which decimal text might round: 1.0f becomes
    // "3f800000".
    std::memcpy(&bits, &f, sizeof bits);
    return fmt::format("{:08x}", bits);
}
// Takes exactly eight hex digits. Without the length test a shortened "3f80" would pass as a
// different, tiny number. The bits may also spell NaN or infinity, so a caller that needs a range
// has to test for it.
std::optional<float> ParseFloatBits(std::string_view text) {
    uint32_t bits = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    if (ec != std::errc{} || end != text.data() + text.size() || text.size() != 8) return std::nullopt;
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Text values may hold anything: written with backslash escapes for the backslash, line breaks and tabs.
std::string Escape(std::string_view s) {
    // Escaping keeps an entry on one line and its tabs as separators only: a, tab, b is written as
    // the four characters a, backslash, t, b.
    std::string out;
    for (char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out;
}
// The strict inverse of Escape: an unknown escape gives nullopt instead of being passed through.
std::optional<std::string> Unescape(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // Steps onto the character after the backslash; a backslash at the very end has none and
        // fails.
        if (++i >= s.size()) return std::nullopt;
        switch (s[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// Keeps empty parts, so n tabs always give n + 1 parts. An entry with an empty text value ends in
// a tab and still splits into the three parts ParseReplay demands.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return parts;
        start = tab + 1;
    }
}

template <class T>
bool Number(std::string_view text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

// Hands out the lines of a text as views into it, so the text has to outlive them. A line break at
// the very end does not produce another, empty line.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}
    std::optional<std::string_view> Next() {
        if (at_ >= text_.size()) return std::nullopt;
        const size_t end = text_.find('\n', at_);
        const std::string_view line =
            text_.substr(at_, end == std::string_view::npos ? std::string_view::npos : end - at_);
        at_ = end == std::string_view::npos ? text_.size() : end + 1;
        // Counts only lines handed out, so after a failure number() is the line last read, which
        // is what the error message shows.
        ++number_;
        return line;
    }
    int number() const { return number_; }

private:
    std::string_view text_;
    size_t at_ = 0;
    int number_ = 0;
};

// "name value" with a known name; the value, or nullopt.
std::optional<std::string_view> Field(Lines& lines, std::string_view name) {
    // The line is used up even when the name does not match, so fields cannot be optional or
    // swapped. "seed 42" gives "42"; "game " gives an empty value, which a caller must refuse
    // itself if it needs one.
    const auto line = lines.Next();
    if (!line || line->size() <= name.size() || line->substr(0, name.size()) != name || (*line)[name.size()] != ' ')
        return std::nullopt;
    return line->substr(name.size() + 1);
}
}  // namespace

// Game version, scene and digest are written unescaped and so must not contain line breaks. The
// digest must start with "state ", or ParseReplay refuses the result.
std::string FormatReplay(const ReplayFile& r) {
    std::string out = fmt::format("{} {}\n", kMagic, ReplayFile::kVersion);
    out += fmt::format("game {}\nseed {}\nscene {}\nstore {}\n", r.gameVersion, r.seed, r.scene, r.store.size());
    for (const auto& e : r.store) {
        const char kind = e.kind == PreferencesStore::Kind::Int     ? 'i'
                          : e.kind == PreferencesStore::Kind::Float ? 'f'
                                                                    : 's';
        const std::string value = e.kind == PreferencesStore::Kind::Int     ? std::to_string(e.i)
                                  : e.kind == PreferencesStore::Kind::Float ? FloatBits(e.f)
                                                                            : Escape(e.s);
        out += fmt::format("{}\t{}\t{}\n", Escape(e.key), kind, value);
    }
    out += fmt::format("frames {}\n", r.frameSeconds.size());
    for (float s : r.frameSeconds) out += FloatBits(s) + "\n";
    out += fmt::format("events {}\n", r.events.size());
    for (const auto& e : r.events) out += InputScript::FormatLine(e.frame, e.event) + "\n";
    out += fmt::format("digest {}\nend\n", r.digest);
    return out;
}

std::optional<ReplayFile> ParseReplay(std::string_view text, std::string& error) {
    Lines lines(text);
    // Fills in the error and returns nullopt, so a failed check can leave the function in one
    // statement.
    auto fail = [&](std::string_view what) {
        error = fmt::format("not a replay this game can play (line {}: {})", lines.number(), what);
        return std::nullopt;
    };
    const auto head = lines.Next();
    if (!head || head->substr(0, kMagic.size()) != kMagic) return fail("no replay header");
    int version = 0;
    // The length test comes first because substr throws when its start lies past the end, as it
    // would for a header of the magic word alone.
    if (head->size() <= kMagic.size() + 1 || !Number(head->substr(kMagic.size() + 1), version))
        return fail("no version");
    // Refused before any field is read, since the layout below holds for this one version. The
    // message differs from fail() so that the player learns the file is a replay, just of another
    // format.
    if (version != ReplayFile::kVersion) {
        error = fmt::format("the replay is of format {}, this game plays format {}", version, ReplayFile::kVersion);
        return std::nullopt;
    }
    ReplayFile r;
    const auto game = Field(lines, "game");
    const auto seed = Field(lines, "seed");
    if (!game || !seed || !Number(*seed, r.seed)) return fail("bad game or seed line");
    r.gameVersion = std::string(*game);
    const auto scene = Field(lines, "scene");
    if (!scene || scene->empty()) return fail("bad scene line");
    r.scene = std::string(*scene);

    // Shared by the three lists below; each one reads its own count into it before looping.
    size_t count = 0;
    const auto store = Field(lines, "store");
    if (!store || !Number(*store, count) || count > kMaxEntries) return fail("bad store line");
    for (size_t i = 0; i < count; ++i) {
        const auto line = lines.Next();
        if (!line) return fail("the store ends early");
        const auto parts = SplitTabs(*line);
        // Tabs inside a key or value are escaped, so a well-formed entry has exactly two real
        // ones.
        if (parts.size() != 3 || parts[1].size() != 1) return fail("bad store entry");
        PreferencesStore::Entry e;
        const auto key = Unescape(parts[0]);
        if (!key || key->empty()) return fail("bad store key");
        e.key = *key;
        switch (parts[1][0]) {
            case 'i':
                e.kind = PreferencesStore::Kind::Int;
                if (!Number(parts[2], e.i)) return fail("bad whole number");
                break;
            case 'f': {
                e.kind = PreferencesStore::Kind::Float;
                const auto f = ParseFloatBits(parts[2]);
                if (!f) return fail("bad number");
                e.f = *f;
                break;
            }
            case 's': {
                e.kind = PreferencesStore::Kind::String;
                const auto s = Unescape(parts[2]);
                if (!s) return fail("bad text");
                e.s = *s;
                break;
            }
            default:
                return fail("bad entry kind");
        }
        r.store.push_back(std::move(e));
    }

    const auto frames = Field(lines, "frames");
    // A replay needs at least one frame, whereas the store and the events may be empty.
    if (!frames || !Number(*frames, count) || count == 0 || count > kMaxFrames) return fail("bad frames line");
    r.frameSeconds.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const auto line = lines.Next();
        const auto s = line ? ParseFloatBits(*line) : std::nullopt;
        // Written as a negated range so that NaN, which fails both comparisons, is refused as
        // well. A length of 0 passes, 60 does not.
        if (!s || !(*s >= 0.f && *s < 60.f)) return fail("bad frame length");
        r.frameSeconds.push_back(*s);
    }

    const auto events = Field(lines, "events");
    if (!events || !Number(*events, count) || count > kMaxFrames * 10) return fail("bad events line");
    // The event lines are gathered into one script and parsed in a single call. The count covers
    // lines, and Parse skips blank ones and comments, so r.events may end up shorter than count.
    std::string script;
    for (size_t i = 0; i < count; ++i) {
        const auto line = lines.Next();
        if (!line) return fail("the events end early");
        script.append(*line).push_back('\n');
    }
    auto parsed = InputScript::Parse(script);
    if (parsed.error) return fail("bad event: " + parsed.error->message);
    r.events = std::move(parsed.events);

    const auto digest = Field(lines, "digest");
    // The prefix is only checked, not removed, so r.digest can be written out again unchanged.
    if (!digest || digest->substr(0, 6) != "state ") return fail("bad digest line");
    r.digest = std::string(*digest);
    const auto end = lines.Next();
    // The closing line shows that the text was not cut off after the digest; whatever follows it
    // is not read.
    if (!end || *end != "end") return fail("the file is cut short");
    return r;
}

}  // namespace wk
