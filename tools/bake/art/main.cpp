// Turns SVG sheets and keyframe files into an atlas, or into a contact sheet to look at. See docs/art.md.
#include <fstream>
#include <iostream>
#include <regex>

#include "Atlas.h"
#include "Preview.h"

namespace {

using namespace bake;

constexpr const char* usage =
    "usage: bake-art atlas SOURCE OUTPUT_FOLDER\n"
    "       bake-art preview SOURCE SHEET.png [NAME_PATTERN [PIXELS_PER_UNIT]]\n"
    "SOURCE is an atlas folder in assets/art, or one file of assets/art/pictures.\n";

/// Tells the build which files this atlas was made from.
void writeDependencies(const Sources& sources, const Path& folder, const std::string& name) {
    // A space separates file names in a make rule, so one inside a name needs a backslash.
    const auto escaped = [](const Path& path) { return std::regex_replace(path.string(), std::regex(" "), "\\ "); };
    std::ofstream file(folder / (name + ".d"));
    file << escaped(folder / (name + ".qoi")) << ':';
    for (const Path& path : sources.filesRead())
        file << ' ' << escaped(path);
    file << '\n';
}

// Expects at least the command, the source and the output, which main has checked. Failures are
// thrown.
void run(const std::vector<std::string>& arguments) {
    // Makes the path absolute, so that the parents taken below exist even for a relative argument,
    // and throws if the source is missing.
    const Path source = std::filesystem::canonical(arguments[1]);
    const bool isAtlas = std::filesystem::is_directory(source);
    // An atlas folder lies directly in the art folder and a picture one level deeper, so
    // assets/art/hero and assets/art/pictures/tree.svg both lead to assets/art.
    const Path artFolder = (isAtlas ? source : source.parent_path()).parent_path();
    Sources sources(artFolder / "common" / "palette.css");
    std::vector<Drawing> drawings =
        isAtlas ? drawingsOfFolder(sources, source) : std::vector{drawingOfFile(sources, source)};

    if (arguments[0] == "atlas") {
        writeAtlas(drawings, arguments[2], source.stem());
        // Must follow the making of the drawings, because the sources list just what has been read
        // so far.
        writeDependencies(sources, arguments[2], source.stem());
        return;
    }
    // An empty pattern is found in every name, so leaving it out keeps all the drawings.
    const std::regex wanted(arguments.size() > 3 ? arguments[3] : "");
    std::erase_if(drawings, [&wanted](const Drawing& drawing) { return !std::regex_search(drawing.name, wanted); });
    writePreview(drawings, arguments.size() > 4 ? std::stod(arguments[4]) : 2, arguments[2]);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 3 || (arguments[0] != "atlas" && arguments[0] != "preview")) {
        std::cerr << usage;
        return 2;
    }
    try {
        run(arguments);
    } catch (const std::exception& error) {
        std::cerr << "bake-art: " << error.what() << '\n';
        return 1;
    }
}
