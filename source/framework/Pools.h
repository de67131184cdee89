#pragma once

#include <memory>
#include <utility>
#include <vector>

/// Instances made ahead of need. Each is taken once and never comes back; those still waiting go with the pool.
template <class T>
class MyCache {
public:
    explicit MyCache(size_t count) { make(count); }

    std::shared_ptr<T> get() {
        constexpr size_t refill = 5;
        if (_instances.empty())
            make(refill);
        auto instance = std::move(_instances.back());
        _instances.pop_back();
        return instance;
    }

    void clear() {
        for (const auto& instance : std::exchange(_instances, {}))
            instance->destroy();
    }

    /// The length: how many instances are waiting.
    size_t lenght() const { return _instances.size(); }

private:
    void make(size_t count) {
        for (size_t i = 0; i < count; ++i)
            _instances.push_back(std::make_shared<T>());
    }

    std::vector<std::shared_ptr<T>> _instances;
};

/// A stack of instances that are taken and given back.
template <class T>
class SimpleCache {
public:
    explicit SimpleCache(size_t count = 0) : _available(count) {
        for (size_t i = 0; i < count; ++i)
            _instances.push_back(std::make_shared<T>());
    }

    /// An empty pool makes a new instance.
    std::shared_ptr<T> get() { return _available > 0 ? _instances[--_available] : std::make_shared<T>(); }

    void set(std::shared_ptr<T> instance) {
        if (_available == _instances.size())
            _instances.emplace_back();
        _instances[_available++] = std::move(instance);
    }

    /// Destroys the waiting instances, and those handed out that the store still names.
    void clear() {
        _available = 0;
        for (const auto& instance : std::exchange(_instances, {}))
            instance->destroy();
    }

    size_t size() const { return _available; }

private:
    std::vector<std::shared_ptr<T>> _instances;
    size_t _available;
};
