/*
 * Turns level and boss numbers, which start at 1, into lines from two arrays. The two treat a
 * number out of range differently: heroLine() has a spare line for it, while bossLine() throws.
 * The views returned point at string literals, so callers may keep them.
 */
#include "source/gui/Story.h"

#include <array>

namespace story {
namespace {

// The order is the level number, five lines to a place: level 7 is index 6, the second scrapyard
// line. A line put in the middle shifts the levels after it. The array takes its size from the
// list, and the check in heroLine() follows.
constexpr std::array heroLines{
    // The highway.
    "One wall, one rifle, one tin of beans. I've had worse Wednesdays.",
    "I put up a sign that says NO BEANS HERE. It seems to have backfired.",
    "They keep dropping money. Nobody has told them about the economy.",
    "I asked them to form a queue. This is not what I meant. [Reloads]",
    "Somebody is charging a toll on this road. I've brought exact change.",
    // The scrapyard.
    "A scrapyard. At last, a place where my hat doesn't stand out.",
    "All I want is a tin opener. Forty acres of scrap, and not one.",
    "Lovely day for it. Shame about the people.",
    "Found a tin opener! No, it's a landmine. [Puts it down slowly]",
    "They say a sweet old lady runs this yard. They say it very quietly.",
    // The refinery.
    "The air here is green. I'm counting it as a vegetable.",
    "On the bright side, I no longer need a torch. I am the bright side.",
    "The sign says 0 DAYS WITHOUT AN ACCIDENT. Happy to help.",
    "Something in that puddle just wished me good evening.",
    "The doctor will see me now. I've prepared a second opinion.",
    // The fortress.
    "The last tin opener on Earth is in that fortress. Naturally.",
    "Rain, lightning, and me with a pocket full of metal. Good plan.",
    "I knocked. I want it on record that I knocked. [He did not knock]",
    "Nearly there. I don't even like beans that much.",
    "One king between me and dinner. Somebody lay the table.",
};

constexpr const char* anyOtherLevel = "No idea where this is. Same beans, same rules.";

constexpr std::array bossLines{
    "Toll is one tin of beans. The beating is free.",
    "You look filthy, dearie. In you go. Hot wash!",
    "Hold still. This will only hurt permanently.",
    "Kneel, peasant! Lower. I still can't see over you.",
};

} // namespace

std::string_view heroLine(int level) {
    // Level 20 gets the last line; 0 and 21 get the spare one.
    const bool known = level >= 1 && level <= static_cast<int>(heroLines.size());
    return known ? heroLines[level - 1] : anyOtherLevel;
}

std::string_view bossLine(int boss) {
    // Boss 0 becomes a huge index when converted to unsigned, so at() throws for it as for boss 5.
    return bossLines.at(boss - 1);
}

} // namespace story
