#pragma once

#include "platform/Service.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dodezo::platform {

enum class Hive {
    LocalMachine,
    CurrentUser,
    // The hive of the user whom the thread impersonates, in its 64-bit view. The spooler's helper processes need it:
    // for them CurrentUser is the service account's.
    ImpersonatedUser,
};

enum class KeyAccess {
    Read,
    Full,
    Create, // full access; the key is made when it is missing
};

// An open key. It closes itself. Names are compared without regard to case, and a value's type is not looked at.
class RegistryKey {
public:
    virtual ~RegistryKey() = default;

    [[nodiscard]] virtual std::optional<std::vector<uint8_t>> Read(const std::u16string& name) const = 0;
    virtual bool Delete(const std::u16string& name) = 0;

    // Through the system's ANSI call, whose name is in the ANSI code page.
    [[nodiscard]] virtual std::optional<std::vector<uint8_t>> ReadAnsi(const std::string& name) const = 0;
};

class Registry : public Service<Registry> {
public:
    // Null when the key cannot be opened.
    virtual std::unique_ptr<RegistryKey> Open(Hive hive, const std::u16string& path, KeyAccess access);

    // For reading, through the system's ANSI call, which some hosts have the driver use. Not for ImpersonatedUser.
    virtual std::unique_ptr<RegistryKey> OpenAnsi(Hive hive, const std::string& path);
};

} // namespace dodezo::platform
