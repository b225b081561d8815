#pragma once

#include <string>

namespace platform {

/// Hands a web page, a store page or a folder to whatever shows it outside the game.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    /// Returns at once, and does not tell whether anything was shown.
    virtual void Open(const std::string& i_Address) = 0;
};

}  // namespace platform
