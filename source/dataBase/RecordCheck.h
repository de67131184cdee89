#pragma once

#include <climits>
#include <string>

#include "engine/runtime/Stores.h"

/// Walks a stored value and remembers the first thing that is wrong with it. Every step is safe on any value.
class RecordCheck {
public:
    RecordCheck(const engine::Json& value, std::string& fault) : _value(&value), _fault(fault) {}

    RecordCheck operator[](const std::string& key) const;
    RecordCheck entry(size_t index) const;

    /// Absent, null, or with nothing in it.
    bool isEmpty() const;

    void flag() const;
    void text() const;
    void integer(int lowest = 0, int highest = INT_MAX) const;
    void list(size_t length) const;
    void flags(size_t length) const;
    void integers(size_t length, int lowest = 0, int highest = INT_MAX) const;

private:
    RecordCheck(const engine::Json* value, std::string path, std::string& fault)
        : _value(value), _path(std::move(path)), _fault(fault) {}

    void require(bool holds, const std::string& expected) const;

    const engine::Json* _value; ///< Null when it is absent.
    std::string _path;
    std::string& _fault;
};
