#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// An element of a parsed XML document.
struct XmlElement {
    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    /// An empty text when the attribute is missing.
    const std::string& attribute(std::string_view key) const;
    /// The text of the first child of that name, or an empty text.
    const std::string& childText(std::string_view childName) const;
};

/// The root element. Throws std::runtime_error, saying why, for anything that is not a whole document of modest depth.
XmlElement parseXml(std::string_view text);

} // namespace engine
