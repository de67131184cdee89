/*
 * Reads keyframe text and works out the pose of a clip on a given frame. Each line is split into
 * words and handed to a parser, which applies it to the current block: the defaults, a motion or a
 * clip. Tracks keep their keys as text, with times in frames or percent, and these are turned into
 * values only when a pose is asked for. The order of lines matters, since defaults must precede
 * the first block and a motion must be known before it is played.
 */
#include "Keyframes.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numbers>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

double eased(Ease ease, double share) {
    switch (ease) {
        case Ease::smooth:
            return (1 - std::cos(share * std::numbers::pi)) / 2;
        case Ease::in:
            return share * share;
        case Ease::out:
            return share * (2 - share);
        case Ease::step:
            return 0;
        case Ease::linear:
            break;
    }
    return share;
}

/// Blends two values number by number. Values that differ in anything else, and colours and references, do not blend.
std::string blend(const std::string& from, const std::string& to, double share) {
    static const std::regex number(R"(-?(\d+\.?\d*|\.\d+))");
    // Replacing each number by 0 compares the shapes: "10 20" and "30 5" both become "0 0" and
    // blend. Equal shapes also hold equally many numbers, so the two iterators below stay in step.
    if (from.find('#') != std::string::npos ||
        std::regex_replace(from, number, "0") != std::regex_replace(to, number, "0"))
        return from;
    std::ostringstream result;
    std::string rest = from;
    std::sregex_iterator target(to.begin(), to.end(), number);
    for (std::sregex_iterator source(from.begin(), from.end(), number), end; source != end; ++source, ++target) {
        const double value = std::lerp(std::stod(source->str()), std::stod(target->str()), share);
        // Numbers may touch, as in "5-2". A blank is put between them, since without the minus
        // sign the second would merge with the first.
        const bool followsNumber = source->position() > 0 && source->prefix().length() == 0;
        result << source->prefix() << (followsNumber ? " " : "") << std::round(value * 1000) / 1000;
        rest = source->suffix();
    }
    return result.str() + rest;
}

std::string valueAt(const Track& track, const Clip& clip, double frame) {
    // In a loop of 24 frames, 100% is frame 24, which is frame 0 again; without a loop it is the
    // last frame, 23.
    const double length = clip.loop ? clip.frames : clip.frames - 1;
    std::vector<Key> keys = track.keys;
    for (Key& key : keys)
        key.time *= key.percent ? length / 100 : 1;
    // The last key is repeated before the start and the first after the end, so values blend
    // across the seam. With 20 frames and keys at 5 and 15 the copies lie at -5 and 25, and frame
    // 0 is halfway between -5 and 5.
    if (clip.loop) {
        Key before = keys.back();
        Key after = keys.front();
        before.time -= length;
        after.time += length;
        after.ease = before.ease;
        keys.insert(keys.begin(), before);
        keys.push_back(after);
    }
    // Keys must be written in order of time, as nothing sorts them. Of two keys at the same time
    // the later one holds from that frame on, which allows a jump and keeps the division below
    // from dividing by zero.
    const auto next = std::find_if(keys.begin(), keys.end(), [frame](const Key& key) { return key.time > frame; });
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    // The ease belongs to the key being approached, not to the one being left.
    return blend(last.value, next->value, eased(next->ease, (frame - last.time) / (next->time - last.time)));
}

/// Splits a line at blanks, keeping "quoted" stretches whole. A word that starts with // ends the line.
std::vector<std::string> wordsOf(const std::string& line) {
    // Quotes may begin inside a word: arm.d 0:"M0 0" gives two words, the second being 0:M0 0 once
    // the quotes are removed.
    static const std::regex word(R"(([^\s"]|"[^"]*")+)");
    std::vector<std::string> words;
    for (std::sregex_iterator match(line.begin(), line.end(), word), end; match != end; ++match) {
        std::string text = match->str();
        // This is tested while the quotes are still there, so a quoted text that begins with
        // slashes is kept.
        if (text.starts_with("//"))
            break;
        std::erase(text, '"');
        words.push_back(text);
    }
    return words;
}

Track parseTrack(const std::vector<std::string>& words) {
    static const std::map<std::string, Ease> eases{
        {"smooth", Ease::smooth}, {"linear", Ease::linear}, {"in", Ease::in}, {"out", Ease::out}, {"step", Ease::step}};
    static const std::regex timedKey(R"((\d+\.?\d*)(%?):(.*))");
    const size_t dot = words[0].find('.');
    Track track{.joint = words[0].substr(0, dot), .property = words[0].substr(dot + 1)};
    // An ease word holds for the timed keys after it until the next one: in "arm.rotate 0:0 in
    // 50%:90 out 100%:0" the way to 90 speeds up and the way back slows down.
    Ease ease = Ease::smooth;
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        std::smatch parts;
        if (eases.contains(*word))
            ease = eases.at(*word);
        else if (std::regex_match(*word, parts, timedKey))
            track.keys.push_back({std::stod(parts[1]), parts[2].length() > 0, parts[3], ease});
        else
            track.keys.push_back({.value = *word});
    }
    if (track.keys.empty())
        throw std::runtime_error("a track needs a key");
    return track;
}

class Parser {
public:
    Parser(std::filesystem::path folder, KeyframeLoader include)
        : _folder(std::move(folder)), _include(std::move(include)) {}

    void parseLine(const std::vector<std::string>& words) {
        const std::string& keyword = words[0];
        if (keyword == "include") {
            const auto& motions = _include(_folder / words.at(1)).motions;
            // Only motions are taken over from an included file, and a name that is already known
            // keeps its present motion.
            _file.motions.insert(motions.begin(), motions.end());
        } else if (keyword == "motion") {
            _block = &(_file.motions[words.at(1)] = Clip{});
        } else if (keyword == "clip" || keyword == "picture") {
            // A clip starts as a copy of the defaults. Adding one may move the earlier clips in
            // memory, so the pointer is set anew each time and no other pointer to a clip is kept.
            _block = &_file.clips.emplace_back(_defaults);
            _block->name = words.at(1);
            _block->numbered = keyword == "clip";
        } else {
            parseSetting(*_block, words);
        }
    }

    KeyframeFile take() { return std::move(_file); }

private:
    void parseSetting(Clip& clip, const std::vector<std::string>& words) const {
        const std::string& keyword = words[0];
        if (keyword == "figure") {
            const size_t hash = words.at(1).find('#');
            clip.figureFile = _folder / words[1].substr(0, hash);
            clip.figureId = words[1].substr(hash + 1);
        } else if (keyword == "frames") {
            clip.frames = std::stoi(words.at(1));
        } else if (keyword == "hold") {
            clip.hold = std::stoi(words.at(1));
        } else if (keyword == "exact") {
            for (auto word = words.begin() + 1; word != words.end(); ++word)
                clip.exactFrames.push_back(std::stoi(*word));
        } else if (keyword == "loop") {
            clip.loop = true;
        } else if (keyword == "origin") {
            clip.originX = std::stod(words.at(1));
            clip.originY = std::stod(words.at(2));
        } else if (keyword == "size") {
            clip.width = std::stod(words.at(1));
            clip.height = std::stod(words.at(2));
        } else if (keyword == "play") {
            play(clip, words.at(1));
        } else if (keyword.find('.') != std::string::npos) {
            clip.tracks.push_back(parseTrack(words));
        } else {
            throw std::runtime_error("unknown keyword " + keyword);
        }
    }

    void play(Clip& clip, const std::string& motion) const {
        const auto found = _file.motions.find(motion);
        if (found == _file.motions.end())
            throw std::runtime_error("no motion called " + motion);
        // Only the tracks are taken from a motion, as copies, so marking them as shared leaves the
        // motion itself unchanged.
        for (Track track : found->second.tracks) {
            track.shared = true;
            clip.tracks.push_back(track);
        }
    }

    std::filesystem::path _folder;
    KeyframeLoader _include;
    KeyframeFile _file;
    Clip _defaults; ///< What the lines before the first block set for every clip.
    Clip* _block = &_defaults;
};

} // namespace

Pose Clip::poseAt(int frame) const {
    // The last frame of a clip that does not loop starts a hold of its own, so the end pose is
    // reached exactly.
    int holdStart = !loop && frame == frames - 1 ? frame : 0;
    for (const int exact : exactFrames) {
        if (exact <= frame)
            holdStart = std::max(holdStart, exact);
    }
    // Holding repeats a drawing, counted from the latest exact frame. With a hold of 3 and an
    // exact frame 7, frame 5 shows 3, frame 8 shows 7 and frame 10 shows 10. The hold must not be
    // zero.
    const int drawn = frame - (frame - holdStart) % hold;

    Pose pose;
    // If two tracks set the same property of a joint the later one wins, so a clip can override a
    // motion by naming the property after playing it.
    for (const Track& track : tracks)
        pose[track.joint][track.property] = valueAt(track, *this, drawn);
    return pose;
}

std::string Clip::frameName(int frame) const {
    std::ostringstream text;
    text << name;
    // Frame 7 of walk is called walk0007, while a picture keeps its bare name.
    if (numbered)
        text << std::setw(4) << std::setfill('0') << frame;
    return text.str();
}

KeyframeFile parseKeyframes(const std::filesystem::path& path, const std::string& text, const KeyframeLoader& include) {
    Parser parser(path.parent_path(), include);
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            if (const auto words = wordsOf(line); !words.empty())
                parser.parseLine(words);
        } catch (const std::exception& error) {
            // Adds the file and line to whatever went wrong, including a missing word, a number
            // that cannot be read or a failure inside an include.
            throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    return parser.take();
}

} // namespace bake
