/*
 * Loads the art's source texts, puts palette colours in place of CSS variables before parsing, and
 * keeps the parsed results by normalised path. Files are opened in one method, which also notes
 * their paths, so the list of files read covers the palette and included files too. The palette is
 * read while no colours are known, so it cannot itself use a variable.
 */
#include "Sources.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace bake {

std::string attribute(const Node& node, const char* name) {
    const auto* found = node.first_attribute(name);
    return found ? found->value() : "";
}

SvgFile::SvgFile(Path path, std::string text) : _path(std::move(path)), _text(std::move(text)) {
    const std::string unparsed = _text; // Parsing overwrites line ends.
    try {
        // The parser works in place and its nodes point into the text, so the text must not change
        // or move from here on.
        _document.parse<rapidxml::parse_no_entity_translation | rapidxml::parse_validate_closing_tags>(_text.data());
    } catch (const rapidxml::parse_error& error) {
        const auto line =
            1 + std::count(unparsed.begin(), unparsed.begin() + (error.where<char>() - _text.data()), '\n');
        throw std::runtime_error(_path.string() + ":" + std::to_string(line) + ": " + error.what());
    }
    if (!_document.first_node("svg"))
        throw std::runtime_error(_path.string() + ": no <svg> element");
    index(root());
}

void SvgFile::index(const Node& node) {
    const std::string id = attribute(node, "id");
    // A second use of an id leaves the map as it was and makes emplace report false.
    if (!id.empty() && !_elements.emplace(id, &node).second)
        throw std::runtime_error(_path.string() + ": the id \"" + id + "\" is used twice");
    for (const Node* child = node.first_node(); child; child = child->next_sibling())
        index(*child);
}

const Node& SvgFile::element(const std::string& id) const {
    const auto found = _elements.find(id);
    if (found == _elements.end())
        throw std::runtime_error(_path.string() + ": nothing has the id \"" + id + "\"");
    return *found->second;
}

Sources::Sources(const Path& palette) {
    const std::string text = read(palette);
    const std::regex definition(R"((--[\w-]+):\s*([^;]+);)");
    // The name is stored with its dashes, as a variable's use spells it. If a name is defined
    // twice, the later value wins.
    for (std::sregex_iterator match(text.begin(), text.end(), definition), end; match != end; ++match)
        _colours[(*match)[1]] = (*match)[2];
}

const SvgFile& Sources::svg(const Path& path) {
    const Path key = path.lexically_normal();
    if (!_svgFiles.contains(key))
        _svgFiles.emplace(key, std::make_unique<SvgFile>(key, read(key)));
    return *_svgFiles.at(key);
}

const KeyframeFile& Sources::keyframes(const Path& path) {
    const Path key = path.lexically_normal();
    if (!_keyframeFiles.contains(key)) {
        const auto include = [this](const Path& other) -> const KeyframeFile& { return keyframes(other); };
        // Included files enter the same map during this call, which std::map allows without
        // disturbing references already handed out. The file itself enters only once it is parsed,
        // so a failure leaves no entry behind.
        _keyframeFiles.emplace(key, parseKeyframes(key, read(key), include));
    }
    return _keyframeFiles.at(key);
}

std::string Sources::read(const Path& path) {
    const std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    _filesRead.insert(path);
    std::ostringstream content;
    content << file.rdbuf();
    std::string text = content.str();

    // The rasteriser knows no CSS variables.
    constexpr std::string_view opening = "var(";
    // For "var(--skin)" the name looked up is "--skin", and the whole expression up to the bracket
    // is replaced.
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        const size_t close = text.find(')', at);
        const std::string name = text.substr(at + opening.size(), close - at - opening.size());
        const auto colour = _colours.find(name);
        if (colour == _colours.end())
            throw std::runtime_error(path.string() + ": the palette has no colour " + name);
        text.replace(at, close + 1 - at, colour->second);
    }
    return text;
}

} // namespace bake
