/*
 * Turns a text bake list into BakeJob records, one or more for each picture line. ReadManifest
 * trims a line, cuts it at the bars, has ParseSize read the size, and then sorts the last field's
 * words into template variables and the frame count. Its fail helper throws, so code after a
 * failed check can rely on that check.
 */
#include "manifest.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace wk::art {
namespace {

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// A bar at the very end adds no empty field: "a | b | 64 |" gives three fields, while "a || 64"
// keeps an empty one in the middle.
std::vector<std::string> SplitBars(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '|')) fields.push_back(Trim(field));
    return fields;
}

}  // namespace

bool ParseSize(const std::string& text, int& width, int& height) {
    try {
        size_t used = 0;
        // stoi reports in used how many characters it read. For "1440x360" that is 4, so text[4]
        // must be 'x' and the rest, "360", must be consumed whole. Text without a number, or a
        // number too big for int, throws and becomes false. Width may already be overwritten when
        // false is returned.
        width = std::stoi(text, &used);
        if (used == text.size()) {
            height = width;
        } else {
            if (text[used] != 'x') return false;
            const std::string rest = text.substr(used + 1);
            height = std::stoi(rest, &used);
            if (used != rest.size()) return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    return width > 0 && height > 0;
}

std::vector<BakeJob> ReadManifest(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<BakeJob> jobs;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so error messages give the real line
        // number.
        ++number;
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + why);
        };
        const auto fields = SplitBars(trimmed);
        if (fields.size() < 3 || fields.size() > 4) fail("expected 'output | source | size | vars'");
        BakeJob job;
        job.output = fields[0];
        job.source = fields[1];
        if (!ParseSize(fields[2], job.width, job.height)) fail("bad size '" + fields[2] + "'");
        int frames = 1;
        if (fields.size() == 4) {
            std::istringstream words(fields[3]);
            std::string word;
            while (words >> word) {
                const auto eq = word.find('=');
                if (eq == std::string::npos) fail("variable without '=': " + word);
                // The split is at the first '=', so "a=b=c" sets a to "b=c". Values cannot contain
                // spaces, and a repeated name keeps its last value.
                const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
                if (key == "frames") {
                    frames = std::stoi(value);
                } else {
                    job.vars[key] = value;
                }
            }
        }
        if (frames == 1) {
            jobs.push_back(job);
            continue;
        }
        for (int f = 1; f <= frames; ++f) {
            // Each frame starts from a fresh copy of job, so suffixes do not pile up as "_1_2".
            BakeJob framed = job;
            framed.output += "_" + std::to_string(f);
            framed.vars["frame"] = std::to_string(f);
            jobs.push_back(framed);
        }
    }
    return jobs;
}

}  // namespace wk::art
