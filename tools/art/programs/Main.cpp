/*
 * Turns the command line into picture files. main() builds an Options, whose constructor rejects
 * bad input before anything is drawn, and run() has the program's fillAtlas() fill a catalogue.
 * The pictures are then drawn and written either as an atlas with contact sheets or as a preview
 * of the matching names. Failures travel as exceptions to main(), which prints them and returns 1.
 */
#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "atlas/Atlas.h"
#include "atlas/ContactSheet.h"
#include "data/Levels.h"
#include "programs/Program.h"

namespace art {
namespace {

namespace fs = std::filesystem;

constexpr const char* usage = R"(usage:
  --atlas NAME           packs every picture into atlas/atlas_NAME.png and .xml, with contact sheets in sheets/
  --only PATTERN         draws just the names in which the regular expression finds a match, onto sheets/preview.png
    [--zoom 2] [--ground RRGGBB] [--marks 1] [--out FILE]
  --level N              the map program's level
Folders are those of the build.)";

class Options {
public:
    explicit Options(const std::vector<std::string>& words) {
        const std::set<std::string> known{"--atlas", "--only", "--zoom", "--ground", "--marks", "--out", "--level"};
        // Words are read as option and value in turn, so an unknown option or one without a value
        // fails. A repeated option keeps its last value.
        for (std::size_t i = 0; i < words.size(); i += 2) {
            if (!known.contains(words[i]) || i + 1 == words.size()) throw std::runtime_error(usage);
            values[words[i]] = words[i + 1];
        }
        // Equal answers mean both modes or neither, and exactly one must be chosen.
        if (has("--atlas") == has("--only")) throw std::runtime_error(usage);
    }

    bool has(const std::string& key) const { return values.contains(key); }
    std::string get(const std::string& key, const std::string& fallback = "") const {
        return has(key) ? values.at(key) : fallback;
    }

private:
    std::map<std::string, std::string> values;
};

fs::path outputFolder(const char* name) {
    fs::path folder = fs::path(BUILD_FOLDER) / name;
    fs::create_directories(folder);
    return folder;
}

// Pages after the first get their number added to the file's name.
void writePages(const std::vector<Picture>& pages, const fs::path& file) {
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // The second page of preview.png becomes preview-2.png, and an extension other than .png
        // is replaced.
        const std::string suffix = page == 0 ? "" : "-" + std::to_string(page + 1);
        writePng(pages[page], file.parent_path() / (file.stem().string() + suffix + ".png"));
    }
}

void writeAtlas(const Catalogue& catalogue, const std::string& name) {
    const std::vector<NamedPicture> pictures = catalogue.draw();
    writePages(ContactSheet{}.pages(pictures), outputFolder("sheets") / name);

    const Atlas atlas = Atlas::pack(pictures, catalogue.density);
    const std::string stem = outputFolder("atlas") / ("atlas_" + name);
    writePng(atlas.image, stem + ".png");
    std::ofstream frameList(stem + ".xml");
    // Flushing first brings out write errors that the buffer would hide until the stream closes; a
    // failed opening shows up in the same test.
    if (!(frameList << atlas.frameList() << std::flush)) throw std::runtime_error("cannot write " + stem + ".xml");
}

void writePreview(const Catalogue& catalogue, const Options& options) {
    const std::vector<NamedPicture> pictures = catalogue.draw(options.get("--only"));
    if (pictures.empty()) throw std::runtime_error("no picture's name matches");

    // Marks are on unless the value is exactly 0, since a missing option gives an empty string.
    ContactSheet sheet{.zoom = std::stod(options.get("--zoom", "2")), .marksOrigins = options.get("--marks") != "0"};
    if (options.has("--ground")) sheet.ground = std::stoi(options.get("--ground"), nullptr, 16);
    const std::vector<Picture> pages = sheet.pages(pictures);
    // The fallback is evaluated even when --out is given, so the sheets folder is made either way.
    const fs::path file = options.get("--out", outputFolder("sheets") / "preview.png");
    writePages(pages, file);
    std::cout << pictures.size() << " pictures on " << pages.size() << " page(s): " << file.string() << '\n';
}

LevelChoice levelChoice(const Options& options) {
    // Without a level the number stays 0 and the path empty.
    if (!options.has("--level")) return {};
    const int number = std::stoi(options.get("--level"));
    return {number, fs::path(LEVEL_FOLDER) / ("_path" + levelKey(number) + ".xml")};
}

void run(const Options& options) {
    Catalogue catalogue;
    fillAtlas(catalogue, levelChoice(options));
    if (options.has("--atlas")) {
        writeAtlas(catalogue, options.get("--atlas"));
    } else {
        writePreview(catalogue, options);
    }
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
    try {
        // The braces make a vector of strings from a pointer range that skips the program's own
        // name.
        art::run(art::Options({argv + 1, argv + argc}));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
}
