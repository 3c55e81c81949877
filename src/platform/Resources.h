#pragma once

#include "platform/Handles.h"
#include "platform/Service.h"

#include <cstdint>
#include <span>
#include <string>

namespace dodezo::platform {

// The data that the build puts into a program or a library: Windows resources, and ELF notes on Linux.
class Resources : public Service<Resources> {
public:
    // The module that is loaded from the path already, or null. An empty path names the program.
    virtual ModuleHandle FindModule(const std::u16string& path);

    // Empty for a resource that is missing. The bytes live as long as the module.
    virtual std::span<const uint8_t> Find(ModuleHandle hModule, const char* pszType, uint16_t nId);
};

} // namespace dodezo::platform
