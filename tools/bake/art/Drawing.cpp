/*
 * Turns pictures and clip frames into SVG documents that stand alone. For each drawing a fresh
 * composer copies the starting element, follows its references into other files and gathers every
 * element reached as a definition with a new id. For a clip frame, the pose computed from the
 * keyframes is applied to elements whose class names a joint, while they are being copied. The
 * document then shows the starting element through a single use. Sources supplies the parsed
 * files, whose nodes must stay in place while a composer works, because they serve as keys.
 */
#include "Drawing.h"

#include <deque>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

using Attributes = std::map<std::string, std::string>;

/// The game fixes where a clip's corner lies, so a hat or a swung blade may stick out of the frame by this much.
constexpr double overhang = 64;

Attributes attributesOf(const Node& node) {
    Attributes attributes;
    for (const auto* each = node.first_attribute(); each; each = each->next_attribute())
        attributes[each->name()] = each->value();
    return attributes;
}

/// Copies elements, and all that they refer to in any file, into one document, posing joints on the way.
class Composer {
public:
    explicit Composer(Sources& sources) : _sources(sources) {}

    /// Copies a clip's figure as it stands on one frame and returns its id in the document.
    std::string defineFrame(const Clip& clip, int frame) {
        // Each call has its own posing, so the same figure on two frames gets two sets of
        // definitions. The reference has to survive nested calls, which add more posings when the
        // figure refers to another clip.
        Posing& posing = _posings.emplace_back(Posing{clip.poseAt(frame)});
        const SvgFile& file = _sources.svg(clip.figureFile);
        std::string id = define(file, file.element(clip.figureId), &posing);
        // This check must follow define(), which fills jointsSeen while copying. Tracks from a
        // shared motion may name joints that this figure lacks; the clip's own tracks may not.
        for (const Track& track : clip.tracks) {
            if (!track.shared && !posing.jointsSeen.contains(track.joint))
                throw std::runtime_error(clip.name + ": the figure has no joint called " + track.joint);
        }
        return id;
    }

    std::string definePicture(const SvgFile& file, const Node& node) { return define(file, node, nullptr); }

    /// The finished document, with the element `id` at the drawing's origin.
    std::string document(const Drawing& drawing, const std::string& id) const {
        std::ostringstream svg;
        // A drawing of 100 x 50 with a margin of 64 gets the viewBox "-64 -64 228 178", so the
        // frame rectangle still begins at 0, 0.
        svg << R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-linejoin="round" stroke-linecap="round" viewBox=")"
            << -drawing.margin << ' ' << -drawing.margin << ' ' << drawing.width + 2 * drawing.margin << ' '
            << drawing.height + 2 * drawing.margin << R"("><defs>)" << _definitions << R"(</defs><use href="#)" << id
            << R"(" x=")" << drawing.originX << R"(" y=")" << drawing.originY << R"("/></svg>)";
        return svg.str();
    }

private:
    struct Posing {
        Pose pose;
        std::set<std::string> jointsSeen;
    };

    // Gives an element one definition per posing. The id is entered before the copying starts, so
    // an element that leads back to itself under the same posing gets this id instead of being
    // copied without end.
    std::string define(const SvgFile& file, const Node& node, Posing* posing) {
        const auto [entry, isNew] = _ids.try_emplace({&node, posing}, "e" + std::to_string(_ids.size()));
        if (isNew) {
            const std::string text = copy(file, node, posing, entry->second);
            // Nested definitions are appended while copy() runs, so the text is added only once it
            // is complete and follows what it depends on.
            _definitions += text;
        }
        return entry->second;
    }

    /// Follows "#id", "other.svg#id" or "other.anim#clip:frame".
    std::string resolve(const SvgFile& from, const std::string& reference, Posing* posing) {
        // Without a hash the whole reference is a file name and the root of that file is meant.
        // With the hash at the front, the reference stays in the current file.
        const size_t hash = reference.find('#');
        const Path path = hash == 0 ? from.path() : from.path().parent_path() / reference.substr(0, hash);
        if (hash == std::string::npos) {
            const SvgFile& whole = _sources.svg(path);
            return define(whole, whole.root(), posing);
        }
        const std::string target = reference.substr(hash + 1);
        if (path.extension() != ".anim") {
            const SvgFile& file = _sources.svg(path);
            // The posing is handed on, so joints of a figure are found even where its parts lie in
            // other files.
            return define(file, file.element(target), posing);
        }
        const size_t colon = target.find(':');
        for (const Clip& clip : _sources.keyframes(path).clips) {
            // "walk:12" means frame 12 of walk, and plain "walk" means frame 0. The clip gets a
            // pose of its own and does not take over that of the figure that refers to it.
            if (clip.name == target.substr(0, colon))
                return defineFrame(clip, colon == std::string::npos ? 0 : std::stoi(target.substr(colon + 1)));
        }
        throw std::runtime_error(from.path().string() + ": no clip at " + reference);
    }

    static void applyPose(Attributes& attributes, Posing& posing) {
        std::istringstream names(attributes["class"]);
        // A class may list several names. Those that are not in the pose are passed over, and
        // several joints on one element add their transforms in the order listed.
        for (std::string joint; names >> joint;) {
            const auto found = posing.pose.find(joint);
            if (found == posing.pose.end())
                continue;
            posing.jointsSeen.insert(joint);
            Attributes placement{{"x", "0"},     {"y", "0"},      {"rotate", "0"}, {"skew", "0"},
                                 {"scale", "1"}, {"scaleX", "1"}, {"scaleY", "1"}};
            // Placement properties go into the transform built below; anything else, such as a
            // fill, replaces the element's attribute of that name.
            for (const auto& [property, value] : found->second)
                (placement.contains(property) ? placement : attributes)[property] = value;
            // The pose follows the element's own transform and so acts within its coordinates.
            // With x 5 and rotate 30 it adds "translate(5 0) rotate(30) skewX(0) scale(1) scale(1
            // 1)".
            attributes["transform"] += " translate(" + placement["x"] + " " + placement["y"] + ") rotate(" +
                                       placement["rotate"] + ") skewX(" + placement["skew"] + ") scale(" +
                                       placement["scale"] + ") scale(" + placement["scaleX"] + " " +
                                       placement["scaleY"] + ")";
        }
    }

    /// An element scaled to nothing cannot be inverted, and the rasteriser would draw it untransformed.
    static bool isCollapsed(const std::string& transform) {
        // The last test finds a zero height scale such as "scale(1 0)", but only if that scale
        // ends the transform, as it does after applyPose(). Comparing the brackets keeps
        // "translate(3 0)" from matching.
        return transform.find("scale(0)") != std::string::npos || transform.find("scale(0 ") != std::string::npos ||
               (transform.ends_with(" 0)") && transform.rfind("scale(") + 5 == transform.rfind('('));
    }

    std::string openingTag(const SvgFile& file, const std::string& tag, const Attributes& attributes, Posing* posing) {
        std::string text = "<" + tag;
        // The pairs are copied, since references are rewritten: "url(#glow)" becomes "url(#e3)" if
        // the target has the id e3. Empty values are left out, which also drops attributes that
        // were created merely by looking them up.
        for (auto [name, value] : attributes) {
            if (name == "href")
                value = "#" + resolve(file, value, posing);
            else if (value.starts_with("url("))
                value = "url(#" + resolve(file, value.substr(4, value.find(')') - 4), posing) + ")";
            if (!value.empty())
                text.append(" ").append(name).append("=\"").append(value).append("\"");
        }
        return text + ">";
    }

    /// The rasteriser measures a symbol's percentages against the whole picture unless a viewport lies between them.
    std::string copySizedUse(const SvgFile& file, Attributes attributes, Posing* posing) {
        // The use must be filled first, because the loop below moves width and height out of the
        // attributes. Whatever remains, such as id and transform, goes to the outer group. A
        // missing x or y is simply skipped.
        const Attributes use{
            {"href", attributes["href"]}, {"width", attributes["width"]}, {"height", attributes["height"]}};
        Attributes viewport{{"overflow", "visible"}};
        for (const char* name : {"x", "y", "width", "height"})
            viewport.insert(attributes.extract(name));
        attributes.erase("href");
        return openingTag(file, "g", attributes, posing) + openingTag(file, "svg", viewport, posing) +
               openingTag(file, "use", use, posing) + "</use></svg></g>";
    }

    std::string copy(const SvgFile& file, const Node& node, Posing* posing, const std::string& id = "") {
        if (node.type() != rapidxml::node_element)
            return node.value();
        const std::string tag = node.name();
        Attributes attributes = attributesOf(node);
        // The pose goes first, since it may be what scales the element to nothing.
        if (posing)
            applyPose(attributes, *posing);
        if (attributes.contains("transform") && isCollapsed(attributes["transform"]))
            attributes["display"] = "none";
        // The original id is always replaced. Children get an empty one, which is then left out,
        // so ids from different files cannot clash.
        attributes["id"] = id;
        if (tag == "svg" && !id.empty()) { // Where a picture lies on its sheet is no part of it.
            attributes.erase("x");
            attributes.erase("y");
        }

        if (tag == "use" && attributes.contains("width") && attributes.contains("height"))
            return copySizedUse(file, attributes, posing);

        std::string text = openingTag(file, tag, attributes, posing);
        for (const Node* child = node.first_node(); child; child = child->next_sibling()) {
            // Definitions are not copied along with their parent; resolve() fetches those that
            // something refers to.
            if (std::string_view(child->name()) != "defs")
                text += copy(file, *child, posing);
        }
        return text + "</" + tag + ">";
    }

    Sources& _sources;
    // A deque keeps its elements in place as it grows, which both the keys of _ids and the
    // references held in defineFrame() need.
    std::deque<Posing> _posings;
    // The posing is part of the key, and a null one stands for a copy without a pose.
    std::map<std::pair<const Node*, const Posing*>, std::string> _ids;
    std::string _definitions;
};

Drawing drawPicture(Sources& sources, const SvgFile& file, const Node& node, const std::string& name) {
    if (attribute(node, "width").empty() || attribute(node, "height").empty())
        throw std::runtime_error(file.path().string() + ": " + name + " needs a width and a height");
    // Only a picture marked as overflowing gets a margin; otherwise the document ends at the frame
    // rectangle.
    Drawing drawing{.name = name,
                    .width = std::stod(attribute(node, "width")),
                    .height = std::stod(attribute(node, "height")),
                    .margin = attribute(node, "overflow") == "visible" ? overhang : 0};
    Composer composer(sources);
    const std::string id = composer.definePicture(file, node);
    drawing.svg = composer.document(drawing, id);
    return drawing;
}

Drawing drawFrame(Sources& sources, const Clip& clip, int frame) {
    if (clip.width <= 0 || clip.height <= 0)
        throw std::runtime_error(clip.name + " needs a size");
    Drawing drawing{.name = clip.frameName(frame),
                    .clip = clip.numbered ? clip.name : "",
                    .width = clip.width,
                    .height = clip.height,
                    .margin = overhang,
                    .originX = clip.originX,
                    .originY = clip.originY};
    // With a new composer the ids start again at e0, so frames with the same pose give the same
    // text, by which writeAtlas() recognises a held drawing.
    Composer composer(sources);
    const std::string id = composer.defineFrame(clip, frame);
    drawing.svg = composer.document(drawing, id);
    return drawing;
}

} // namespace

std::vector<Drawing> drawingsOfFolder(Sources& sources, const Path& folder) {
    // The set sorts the paths, because a directory is listed in no particular order and the
    // drawings should come out the same each time.
    const std::set<Path> paths(std::filesystem::directory_iterator(folder), {});
    std::vector<Drawing> drawings;
    for (const Path& path : paths) {
        if (path.extension() == ".svg") {
            const SvgFile& file = sources.svg(path);
            // Only svg elements directly below the root count as pictures; deeper ones are part of
            // a picture.
            for (const Node* node = file.root().first_node("svg"); node; node = node->next_sibling("svg"))
                drawings.push_back(drawPicture(sources, file, *node, attribute(*node, "id")));
        } else if (path.extension() == ".anim") {
            for (const Clip& clip : sources.keyframes(path).clips) {
                for (int frame = 0; frame < clip.frames; ++frame)
                    drawings.push_back(drawFrame(sources, clip, frame));
            }
        }
    }
    return drawings;
}

Drawing drawingOfFile(Sources& sources, const Path& file) {
    const SvgFile& svg = sources.svg(file);
    return drawPicture(sources, svg, svg.root(), file.stem());
}

} // namespace bake
