/*
 * Writes the editor's entries as XML and reads such XML back as the soldiers of a level. Text
 * passes through parseWaveFile, which checks the root, and then readWaveEntries, which drops the
 * items it cannot use and keeps the rest. Sorting is a separate step, needed before
 * WaveManager::init, which expects ascending positions.
 */
#include "source/level/WaveFile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "engine/runtime/Log.h"

namespace {

// Cuts the fraction towards zero: "12.9" gives 12 and "-3.7" gives -3. Text with anything after
// the number, such as "12px", gives 0, as do empty text, NaN and values outside int. The range is
// checked before the cast, which would be undefined beyond it.
int wholePart(const std::string& text) {
    char* end = nullptr;
    const double number = std::trunc(std::strtod(text.c_str(), &end));
    return *end == '\0' && number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : 0;
}

} // namespace

std::string writeWaveFile(const std::vector<DraftEntry>& entries) {
    std::ostringstream text;
    text.precision(12); // Any int in full, and a fraction without the noise of its last digits.
    text << "<array>\n";
    for (size_t index = 0; index < entries.size(); ++index) {
        const DraftEntry& entry = entries[index];
        // The id is for the reader of the file only; loading goes by the order of the items.
        text << "  <item id=\"" << index << "\">\n";
        text << "    <x>" << entry.x << "</x>\n";
        text << "    <y>" << entry.y << "</y>\n";
        text << "    <name>" << entry.name << "</name>\n";
        text << "  </item>\n";
    }
    text << "</array>\n";
    return text.str();
}

engine::XmlElement parseWaveFile(std::string_view text) {
    engine::XmlElement root = engine::parseXml(text);
    if (root.name != "array")
        throw std::runtime_error("its root element is not <array>");
    return root;
}

std::vector<WaveEntry> readWaveEntries(const engine::XmlElement& root) {
    std::vector<WaveEntry> entries;
    for (size_t index = 0; index < root.children.size(); ++index) {
        const engine::XmlElement& item = root.children[index];
        WaveEntry entry{wholePart(item.childText("x")), wholePart(item.childText("y")), item.childText("name")};
        if (item.name != "item")
            engine::logWarning("Wave entry " + std::to_string(index) + " skipped: it is not an item");
        else if (std::find(waveKinds.begin(), waveKinds.end(), entry.kind()) == waveKinds.end())
            engine::logWarning("Wave entry " + std::to_string(index) + " skipped: its kind is unknown");
        else
            entries.push_back(std::move(entry));
    }
    return entries;
}

// A stable sort keeps soldiers with the same x in the order of the file.
void sortByRelease(std::vector<WaveEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& first, const auto& second) { return first.x < second.x; });
}
