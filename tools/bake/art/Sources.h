#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "Keyframes.h"

namespace bake {

using Path = std::filesystem::path;
using Node = rapidxml::xml_node<char>;

/// The value of an attribute, or an empty text.
std::string attribute(const Node& node, const char* name);

/// A parsed SVG file whose elements can be looked up by id.
class SvgFile {
public:
    SvgFile(Path path, std::string text);

    const Path& path() const { return _path; }
    const Node& root() const { return *_document.first_node("svg"); }
    const Node& element(const std::string& id) const;

private:
    void index(const Node& node);

    Path _path;
    std::string _text; ///< The document points into this.
    rapidxml::xml_document<char> _document;
    std::map<std::string, const Node*> _elements;
};

/// Reads each source file once, fills in the palette's colours and remembers what was read.
class Sources {
public:
    explicit Sources(const Path& palette);

    const SvgFile& svg(const Path& path);
    const KeyframeFile& keyframes(const Path& path);
    const std::set<Path>& filesRead() const { return _filesRead; }

private:
    std::string read(const Path& path);

    std::map<std::string, std::string> _colours;
    std::map<Path, std::unique_ptr<SvgFile>> _svgFiles;
    std::map<Path, KeyframeFile> _keyframeFiles;
    std::set<Path> _filesRead;
};

} // namespace bake
