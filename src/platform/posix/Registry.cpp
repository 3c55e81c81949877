#include "platform/Registry.h"

#include "platform/posix/Paths.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace dodezo::platform {
namespace {

// The tree has one kind of name; an ANSI name is taken byte by byte.
std::u16string ByteByByte(const std::string& text)
{
    std::u16string wide;
    for (const char ch : text)
        wide += static_cast<char16_t>(static_cast<unsigned char>(ch));
    return wide;
}

class FolderKey final : public RegistryKey {
public:
    FolderKey(std::string folder, KeyAccess access) : m_folder(std::move(folder)), m_access(access) {}

    [[nodiscard]] std::optional<std::vector<uint8_t>> Read(const std::u16string& name) const override
    {
        std::ifstream file(ValueFile(m_folder, name), std::ios::binary);
        if (!file)
            return std::nullopt;
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
    }

    [[nodiscard]] std::optional<std::vector<uint8_t>> ReadAnsi(const std::string& name) const override
    {
        return Read(ByteByByte(name));
    }

    bool Delete(const std::u16string& name) override
    {
        std::error_code error;
        return m_access != KeyAccess::Read && std::filesystem::remove(ValueFile(m_folder, name), error);
    }

private:
    std::string m_folder;
    KeyAccess m_access;
};

} // namespace

std::unique_ptr<RegistryKey> Registry::Open(Hive hive, const std::u16string& path, KeyAccess access)
{
    std::string folder = KeyFolder(hive, path);
    std::error_code error;
    if (access == KeyAccess::Create)
        std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error))
        return nullptr;
    return std::make_unique<FolderKey>(std::move(folder), access);
}

std::unique_ptr<RegistryKey> Registry::OpenAnsi(Hive hive, const std::string& path)
{
    return Registry::Open(hive, ByteByByte(path), KeyAccess::Read);
}

} // namespace dodezo::platform
