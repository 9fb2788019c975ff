// artbake: turns the SVG sources and generators under assets-src/art into the game's PNG pictures.
//   artbake --art DIR --out DIR [--stamp FILE] [--clean SUBDIR]... (list FILE | items CSV)...
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "generators.h"
#include "item_table.h"
#include "manifest.h"
#include "palette.h"
#include "rasteriser.h"
#include "template_expander.h"

namespace {

namespace fs = std::filesystem;
using wk::art::BakeJob;

// ItemJobs receives this size for the item table's pictures; lines in a bake list carry their own.
constexpr int kItemPictureSize = 192;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives the unexpanded template text. A source such as "gen:abc" loses its four-character prefix
// and "abc" is looked up in the generator table; other sources are file paths relative to artDir.
// Generator output goes through the expander just like file text, so it may contain {{name}}
// references.
std::string TemplateFor(const BakeJob& job, const fs::path& artDir) {
    if (job.source.starts_with("gen:")) {
        const auto& table = wk::art::Generators();
        const auto it = table.find(job.source.substr(4));
        if (it == table.end()) throw std::runtime_error(job.output + ": no generator " + job.source);
        return it->second(job);
    }
    return ReadText(artDir / job.source);
}

int Run(int argc, char** argv) {
    fs::path artDir, outDir, stamp;
    std::vector<fs::path> cleanDirs;
    std::vector<BakeJob> jobs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the following argument and moves i past it, so the loop does not read a value as
        // an option.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--art")
            artDir = next();
        else if (arg == "--out")
            outDir = next();
        else if (arg == "--stamp")
            stamp = next();
        else if (arg == "--clean")
            cleanDirs.emplace_back(next());
        else if (arg == "list") {
            auto listed = wk::art::ReadManifest(next());
            jobs.insert(jobs.end(), listed.begin(), listed.end());
        } else if (arg == "items") {
            const fs::path table = next();
            // Arguments are handled left to right and the materials path below is built from
            // artDir at once, so --art has to be set by now.
            if (artDir.empty()) throw std::runtime_error("--art must come before items");
            auto listed =
                wk::art::ItemJobs(wk::art::ReadItemTable(table), kItemPictureSize, artDir / "items" / "materials.txt");
            jobs.insert(jobs.end(), listed.begin(), listed.end());
        } else {
            throw std::runtime_error("unknown argument " + arg);
        }
    }
    // The lists are fully parsed by this point, so a malformed line ends the run before a folder
    // is deleted.
    if (artDir.empty() || outDir.empty()) throw std::runtime_error("--art and --out are required");

    // Table-driven folders are baked whole, so a renamed row leaves no stale picture behind.
    for (const auto& dir : cleanDirs) fs::remove_all(outDir / dir);

    const auto palette = wk::art::Palette::Load(artDir / "palette.txt");
    const wk::art::TemplateExpander expander(artDir / "parts", palette);
    const auto start = std::chrono::steady_clock::now();
    for (auto& job : jobs) {
        // try_emplace keeps a W or H the job already has; that changes what the template sees,
        // while BakePng still gets job.width and job.height. Both are set before TemplateFor
        // because a generator receives the whole job.
        job.vars.try_emplace("W", std::to_string(job.width));
        job.vars.try_emplace("H", std::to_string(job.height));
        try {
            const std::string svg = expander.Expand(TemplateFor(job, artDir), job.vars);
            wk::art::BakePng(svg, job.width, job.height, outDir / (job.output + ".png"));
        } catch (const std::exception& e) {
            // The first failing picture ends the run, and the pictures written before it stay on
            // disk.
            throw std::runtime_error(job.output + " (" + job.source + "): " + e.what());
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("artbake: %zu pictures in %.1f s\n", jobs.size(), seconds);
    // Written last, so a run that fails on a picture leaves the stamp untouched.
    if (!stamp.empty()) std::ofstream(stamp) << jobs.size() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "artbake: cannot start SDL_image: %s\n", SDL_GetError());
        return 1;
    }
    // Stays 1 when Run throws, so the build sees a failure and the two quit calls below still run.
    int code = 1;
    try {
        code = Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artbake: %s\n", e.what());
    }
    IMG_Quit();
    SDL_Quit();
    return code;
}
