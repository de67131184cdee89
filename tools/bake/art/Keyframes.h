#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bake {

/// For each joint, the values of its animated properties on one frame.
using Pose = std::map<std::string, std::map<std::string, std::string>>;

enum class Ease { smooth, linear, in, out, step };

struct Key {
    double time = 0;
    bool percent = false; ///< `time` is a share of the clip's length, not a frame number.
    std::string value;
    Ease ease = Ease::smooth; ///< How the value gets here from the key before.
};

struct Track {
    std::string joint;
    std::string property;
    std::vector<Key> keys;
    bool shared = false; ///< Comes from a motion, so a figure need not have the joint.
};

struct Clip {
    std::string name;
    bool numbered = true; ///< False for a single posed picture.
    std::filesystem::path figureFile;
    std::string figureId;
    int frames = 1;
    int hold = 1;
    std::vector<int> exactFrames;
    bool loop = false;
    double originX = 0;
    double originY = 0;
    double width = 0;
    double height = 0;
    std::vector<Track> tracks;

    Pose poseAt(int frame) const;
    std::string frameName(int frame) const;
};

struct KeyframeFile {
    std::map<std::string, Clip> motions;
    std::vector<Clip> clips;
};

using KeyframeLoader = std::function<const KeyframeFile&(const std::filesystem::path&)>;

/// Reads the format that docs/art.md describes. Throws with the file and line of a mistake.
KeyframeFile parseKeyframes(const std::filesystem::path& path, const std::string& text, const KeyframeLoader& include);

} // namespace bake
