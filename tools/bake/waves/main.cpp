// Fails the build for a built-in wave file that the game would not play as its author meant.
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>

#include "source/level/WaveFile.h"

namespace {

void require(bool holds, const std::string& fault) {
    if (!holds)
        throw std::runtime_error(fault);
}

// Stops at the first fault and throws it without the file's name, which main puts in front.
void checkWaveFile(const char* path) {
    std::ifstream file(path);
    require(file.good(), "it cannot be read");
    const engine::XmlElement root = engine::parseXml(std::string(std::istreambuf_iterator<char>(file), {}));
    const std::vector<WaveEntry> entries = readWaveEntries(root);
    // The counts differ if a child of the root did not become an entry, so 30 children with 29
    // entries fail.
    require(root.name == "array" && entries.size() == root.children.size(), "it holds something other than soldiers");

    std::set<int> pages;
    for (const WaveEntry& entry : entries) {
        require(entry.x >= WaveEntry::pageMargin, entry.name + " is before the first page");
        pages.insert(entry.page());
        // Subtracting the page's start leaves the position within the page, so the margin holds on
        // each page and not just the first.
        require(entry.x - entry.page() * WaveEntry::pageWidth >= WaveEntry::pageMargin,
                entry.name + " is in a page's margin");
        require(entry.y >= WaveEntry::topRow && entry.y <= WaveEntry::bottomRow, entry.name + " is off the rows");
        require(entry.kind() != WaveEntry::flyerKind || entry.y == WaveEntry::flyerRow,
                entry.name + " is off the flyers' row");
    }
    // The set is sorted and free of duplicates, so pages 0, 1, 2 pass (2 + 1 = 3), while 0, 1, 3
    // fail (4 against 3). The size is tested first, which keeps rbegin off an empty set.
    require(pages.size() >= 3 && pages.size() <= 5 && *pages.rbegin() + 1 == std::ssize(pages),
            "it does not fill three to five pages from the first on");
}

} // namespace

// The first bad file ends the run with 1; an empty list passes.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        try {
            checkWaveFile(argv[i]);
        } catch (const std::runtime_error& error) {
            std::cerr << argv[i] << ": " << error.what() << '\n';
            return 1;
        }
    }
}
