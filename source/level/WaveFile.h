#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Xml.h"

/// "mile" fights hand to hand, "dist" from a distance, and "havi" is heavy.
inline constexpr std::array<std::string_view, 12> waveKinds{"mile_1", "mile_2", "mile_3", "mile_4", "dist_1", "dist_2",
                                                            "dist_3", "dist_4", "havi_1", "havi_2", "havi_3", "havi_4"};

/// One soldier of a level.
struct WaveEntry {
    static constexpr int pageWidth = 740;
    static constexpr int pageMargin = 50;
    static constexpr int topRow = 200;
    static constexpr int bottomRow = 380;
    static constexpr int flyerRow = 280;
    static constexpr std::string_view flyerKind = "dist_4";

    int x = 0;        ///< The release position. Each page of it is one wave.
    int y = 0;        ///< The row that the soldier walks on.
    std::string name; ///< The kind, an underscore and a number that means nothing.

    std::string_view kind() const { return std::string_view(name).substr(0, flyerKind.size()); }
    /// The page, and so the wave, that the entry belongs to when every page holds one: a position at the very end of a
    /// page still belongs to it.
    int page() const { return (x - 1) / pageWidth; }
    bool operator==(const WaveEntry&) const = default;
};

/// An entry as the wave editor holds it: the point that it was dropped on may have fractions.
struct DraftEntry {
    double x = 0;
    double y = 0;
    std::string name;

    bool operator==(const DraftEntry&) const = default;
};

/// The text of a wave file with these entries, in this order. Their names must need no escaping.
std::string writeWaveFile(const std::vector<DraftEntry>& entries);

/// The root element. Throws std::runtime_error, saying why, when the text is not a wave file.
engine::XmlElement parseWaveFile(std::string_view text);

/// The entries in the order of the file. Other elements and unknown kinds are skipped with a log line, and a number
/// that is missing or does not fit an int reads as 0.
std::vector<WaveEntry> readWaveEntries(const engine::XmlElement& root);

void sortByRelease(std::vector<WaveEntry>& entries);
