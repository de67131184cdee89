#pragma once

#include <functional>
#include <vector>

#include "engine/runtime/Device.h"

namespace device {

/// The desktop's file dialog, by way of the zenity program. The game stands still while it is open.
class ZenityDialog final : public engine::FileDialog {
public:
    /// `keepWaiting` is called several times a second while a dialog is open, and closes it by returning false.
    explicit ZenityDialog(std::function<bool()> keepWaiting) : _keepWaiting(std::move(keepWaiting)) {}

    std::optional<std::string> open(size_t largestSize) override;
    void save(const std::string& proposedName, const std::string& content) override;

private:
    /// The chosen path; nothing when the dialog was cancelled or could not be shown.
    std::optional<std::string> choose(std::vector<std::string> arguments) const;

    std::function<bool()> _keepWaiting;
};

} // namespace device
