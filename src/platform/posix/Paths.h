#pragma once

#include "platform/Registry.h"

#include <span>
#include <string>
#include <string_view>

namespace dodezo::platform {

// A path of the module as the kernel takes it (UTF-8, slashes for backslashes), and back.
std::string NativePath(std::u16string_view path);
std::u16string WidePath(std::string_view path);

// NativePath() without an allocation, terminated. False for a path that is too long, or not proper UTF-16.
bool WriteNativePath(std::u16string_view path, std::span<char> buffer);

// The folder that stands in for the Windows installation and holds the registry: $DODEZO_ROOT, else
// ~/.local/state/dodezo.
std::string RootFolder();

// A registry key is a folder and a value is a file in it that holds the raw data; both are named in lower case.
std::string KeyFolder(Hive hive, std::u16string_view path);
std::string ValueFile(const std::string& keyFolder, std::u16string_view name);

} // namespace dodezo::platform
