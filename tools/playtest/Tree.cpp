/*
 * Turns a display object and its descendants, hidden ones too, into nested JSON, with text and
 * animation details where an object has them.
 */
#include "tools/playtest/Tree.h"

#include <cstdlib>

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include "engine/display/TextField.h"
#include "source/framework/AntActor.h"

namespace playtest {

std::string className(const engine::DisplayObject& object) {
    // The demangler allocates with malloc, hence std::free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled.get();
    // Searches back from the template arguments, so colons inside them do not count:
    // a::Box<b::Item> gives Box<b::Item>. Without any, find() gives npos and the whole name is
    // searched.
    const size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

Report describeTree(const engine::DisplayObject& object) {
    Report node{{"class", className(object)},
                {"name", object.name},
                {"x", object.x},
                {"y", object.y},
                {"visible", object.visible}};
    if (const auto* field = dynamic_cast<const engine::TextField*>(&object))
        node["text"] = field->text;
    if (const auto* actor = dynamic_cast<const AntActor*>(&object); actor && actor->getCurMov()) {
        node["anim"] = actor->animName();
        node["clipFrame"] = actor->currFrame();
    }
    Report& children = node["children"] = Report::array();
    for (const auto& child : object.children())
        children.push_back(describeTree(*child));
    return node;
}

} // namespace playtest
