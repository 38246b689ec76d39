/*
 * Renders the one sound named by the output path and writes it as an Ogg file. The folder and
 * extension are dropped to get the catalogue name.
 */
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "Catalogue.h"
#include "audio/OggEncoder.h"
#include "audio/Sources.h"

namespace {

sound::Stereo render(const std::string& name) {
    sound::Catalogue catalogue;
    sound::addMusic(catalogue);
    sound::addScreenEffects(catalogue);
    sound::addBattleEffects(catalogue);
    sound::addDinosaurs(catalogue);
    if (!catalogue.contains(name)) throw std::runtime_error("there is no sound of this name");
    // Seeding from the name, just before rendering, ties the random choices to the sound and not
    // to what else is in the catalogue.
    sound::seedChance(name);
    return catalogue.at(name)();
}

void make(const std::filesystem::path& path) {
    // Rendered before the file is opened, so an unknown name leaves an existing file untouched.
    const std::string bytes = sound::encodeOgg(render(path.stem().string()));
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes << std::flush)) throw std::runtime_error("the file cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sound FOLDER/NAME.ogg\n";
        return 2;
    }
    try {
        make(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
