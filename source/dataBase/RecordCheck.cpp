/*
 * Checks stored JSON without throwing on a wrong shape. Each step down yields a new check that
 * carries the value, or null, and its path, while all of them share one fault text. The leaf tests
 * end in require, which writes that text, so callers can run through a whole record and look at
 * the result once.
 */
#include "source/dataBase/RecordCheck.h"

#include <nlohmann/json.hpp>

RecordCheck RecordCheck::operator[](const std::string& key) const {
    return {_value && _value->contains(key) ? &_value->at(key) : nullptr, _path.empty() ? key : _path + "." + key,
            _fault};
}

RecordCheck RecordCheck::entry(size_t index) const {
    const bool present = _value && _value->is_array() && index < _value->size();
    return {present ? &_value->at(index) : nullptr, _path + "[" + std::to_string(index) + "]", _fault};
}

bool RecordCheck::isEmpty() const {
    // The library's empty() is false for every string, even one of no length, so texts need their
    // own test.
    return !_value || _value->empty() || (_value->is_string() && _value->get_ref<const std::string&>().empty());
}

void RecordCheck::flag() const {
    require(_value && _value->is_boolean(), "true or false");
}

void RecordCheck::text() const {
    require(_value && _value->is_string(), "a text");
}

void RecordCheck::integer(int lowest, int highest) const {
    const bool isWhole = _value && _value->is_number_integer();
    // Compares as double, because a stored 64-bit number converted to int could wrap round into
    // the allowed range.
    require(isWhole && _value->get<double>() >= lowest && _value->get<double>() <= highest,
            "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest));
}

void RecordCheck::list(size_t length) const {
    require(_value && _value->is_array() && _value->size() == length, "a list of " + std::to_string(length));
}

void RecordCheck::flags(size_t length) const {
    list(length);
    for (size_t i = 0; i < length; ++i)
        entry(i).flag();
}

void RecordCheck::integers(size_t length, int lowest, int highest) const {
    list(length);
    for (size_t i = 0; i < length; ++i)
        entry(i).integer(lowest, highest);
}

void RecordCheck::require(bool holds, const std::string& expected) const {
    // The first fault stays, for example "shopDB.level_star.star[3] is not a whole number from 0
    // to 3".
    if (!holds && _fault.empty())
        _fault = _path + " is not " + expected;
}
