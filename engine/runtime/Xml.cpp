/*
 * Turns XML text into a tree of XmlElement values that own their strings. parseXml() first scans
 * the raw text for zeros, document types and deep nesting, then lets rapidxml parse a private
 * copy, and convert() copies the result out. The scan has to come first, since both the parser and
 * convert() recurse once for each level of nesting.
 */
#include "engine/runtime/Xml.h"

#include <algorithm>
#include <stdexcept>

#include <rapidxml/rapidxml.hpp>

namespace engine {
namespace {

constexpr int deepestNesting = 32;

// The lookups return references, so the empty answer needs an object that outlives the call.
const std::string noText;

/// Where the tag that starts at `at` ends; a quoted attribute value may hold a '>'.
size_t endOfTag(std::string_view text, size_t at) {
    // Each quote is matched with the next one of its own kind, and the search goes on after it. In
    // <a b="x>y"> the first '>' is skipped and the last one found; an unclosed quote gives npos.
    at = text.find_first_of("\"'>", at);
    while (at != std::string_view::npos && text[at] != '>') {
        at = text.find(text[at], at + 1);
        if (at != std::string_view::npos)
            at = text.find_first_of("\"'>", at + 1);
    }
    return at;
}

/// The parser recurses, so the depth is measured before it runs.
void checkNesting(std::string_view text) {
    int depth = 0;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<!--")) {
            // Searching from past the opening keeps the dashes of "<!-->" from counting as the end
            // too. When no end is found, `at` is npos, the loop stops, and the parser is left to
            // judge the text.
            at = text.find("-->", at + 4);
        } else if (rest.starts_with("<![CDATA[")) {
            at = text.find("]]>", at);
        } else if (rest.starts_with("<?")) {
            at = text.find("?>", at + 2);
        } else if (rest.starts_with("<!")) {
            throw std::runtime_error("it has a document type, which is not supported");
        } else {
            const size_t end = endOfTag(text, at);
            // A '<' before the closing '>' is refused even inside a quoted value, where XML does
            // not allow it either.
            if (end == std::string_view::npos || rest.substr(1, end - at).find('<') != std::string_view::npos)
                throw std::runtime_error("it is not XML: a tag is not closed");
            // Stopping at zero keeps stray closing tags from buying extra depth later. A tag such
            // as <a/> leaves the depth alone, and the 33rd element open at once throws.
            if (rest.starts_with("</"))
                depth = std::max(depth - 1, 0);
            else if (text[end - 1] != '/' && ++depth > deepestNesting)
                throw std::runtime_error("it is nested too deep");
            at = end;
        }
    }
}

XmlElement convert(const rapidxml::xml_node<char>& node) {
    // An element's value in rapidxml is its first run of text, so <a>x<b/>y</a> gives "x". Later
    // runs are data nodes, which the loop over the children passes over.
    XmlElement element{.name = node.name(), .text = node.value()};
    for (const auto* each = node.first_attribute(); each; each = each->next_attribute())
        element.attributes.emplace_back(each->name(), each->value());
    for (const auto* child = node.first_node(); child; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_element)
            element.children.push_back(convert(*child));
    }
    return element;
}

} // namespace

const std::string& XmlElement::attribute(std::string_view key) const {
    for (const auto& [each, value] : attributes) {
        if (each == key)
            return value;
    }
    return noText;
}

const std::string& XmlElement::childText(std::string_view childName) const {
    for (const XmlElement& child : children) {
        if (child.name == childName)
            return child.text;
    }
    return noText;
}

XmlElement parseXml(std::string_view text) {
    // The parser takes a zero for the end of its input and would ignore whatever follows it.
    if (text.find('\0') != std::string_view::npos)
        throw std::runtime_error("it is not text");
    checkNesting(text);

    // rapidxml writes into the text it parses, and its nodes point into it, so the buffer must
    // live until convert() has copied everything.
    std::string buffer(text);
    rapidxml::xml_document<char> document;
    try {
        // Without the validating flag, rapidxml would accept a closing tag whose name differs from
        // the opening one.
        document.parse<rapidxml::parse_validate_closing_tags | rapidxml::parse_trim_whitespace>(buffer.data());
    } catch (const rapidxml::parse_error& error) {
        throw std::runtime_error(std::string("it is not XML: ") + error.what());
    }
    if (!document.first_node())
        throw std::runtime_error("it is empty");
    return convert(*document.first_node());
}

} // namespace engine
