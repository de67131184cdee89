/*
 * Checks the XML parser and the asset pack reader against sound and broken input. Both report bad
 * input with std::runtime_error, and the parser has to do so for very deep nesting too. The long
 * inputs come from repeated(), which joins 100,000 copies of a text.
 */
#include <gtest/gtest.h>

#include "engine/runtime/AssetPack.h"
#include "engine/runtime/Xml.h"

namespace engine {
namespace {

std::string repeated(const std::string& text) {
    std::string all;
    for (int i = 0; i < 100000; ++i)
        all += text;
    return all;
}

TEST(Xml, ReadsElementsAttributesAndText) {
    // Covers a tag inside a comment, a > inside an attribute, an entity, and blanks around text. A
    // missing child reads as empty text.
    const XmlElement root = parseXml("<?xml version='1.0'?><!-- <a> --><w n='1>0'><i><k> a&amp;b </k></i><i/></w>");
    EXPECT_EQ(root.attribute("n"), "1>0");
    ASSERT_EQ(root.children.size(), 2U);
    EXPECT_EQ(root.children[0].childText("k"), "a&b");
    EXPECT_EQ(root.children[1].childText("k"), "");
}

TEST(Xml, RefusesWhatIsNotAWholeShallowDocument) {
    // The explicit length 8 keeps the zero byte and what follows it in the string.
    const std::string refused[] = {"", "words", std::string("<a>\0</a>", 8), "<a><b>", "<a></b>", "<a b='", "<",
                                   "<!DOCTYPE a [<!ENTITY e 'e'>]><a/>",
                                   // Each of these would overflow the parser's stack, and tries to hide it.
                                   repeated("<a>"), repeated("<a b='/>'>"), repeated("<a><!-- </a> -->"),
                                   repeated("<a><![CDATA[</a>]]>"), repeated("<a><?p </a> ?>"),
                                   "<r><a'>" + repeated("<a>") + "'></r>"};
    for (const std::string& text : refused)
        EXPECT_THROW(parseXml(text), std::runtime_error) << text.substr(0, 40);
}

TEST(AssetPacks, RefuseAPackThatIsCutShort) {
    const std::string bytes = "one 3\na\nbtwo 2\ncd";
    EXPECT_EQ(AssetPack(bytes).get("one"), "a\nb");
    EXPECT_THROW(AssetPack(bytes).get("three"), std::runtime_error);
    // An entry is a name, a byte count, a newline and that many bytes. The cuts fall in the first
    // name, before its newline, in its data, before the second newline and in the last data.
    for (const size_t length : {2, 5, 8, 14, 16})
        EXPECT_THROW(AssetPack(std::string_view(bytes).substr(0, length)), std::runtime_error) << length;
}

} // namespace
} // namespace engine
