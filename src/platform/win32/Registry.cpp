#include "platform/Registry.h"

#include "platform/win32/Win32.h"

#include <type_traits>

namespace dodezo::platform {
namespace {

using KeyHandle = std::unique_ptr<std::remove_pointer_t<HKEY>, decltype([](HKEY hKey) { RegCloseKey(hKey); })>;

class NativeKey final : public RegistryKey {
public:
    explicit NativeKey(KeyHandle hKey) : m_hKey(std::move(hKey)) {}

    [[nodiscard]] std::optional<std::vector<uint8_t>> Read(const std::u16string& name) const override
    {
        std::vector<uint8_t> data(64);
        LSTATUS status = ERROR_MORE_DATA;
        while (status == ERROR_MORE_DATA) {
            auto size = static_cast<DWORD>(data.size());
            status = RegQueryValueExW(m_hKey.get(), Native(name), nullptr, nullptr, data.data(), &size);
            data.resize(size);
        }
        if (status != ERROR_SUCCESS)
            return std::nullopt;
        return data;
    }

    bool Delete(const std::u16string& name) override
    {
        return RegDeleteValueW(m_hKey.get(), Native(name)) == ERROR_SUCCESS;
    }

private:
    KeyHandle m_hKey;
};

std::unique_ptr<RegistryKey> OpenBelow(HKEY hParent, const std::u16string& path, KeyAccess access, REGSAM rights)
{
    HKEY hKey = nullptr;
    const LSTATUS status = access == KeyAccess::Create
                               ? RegCreateKeyExW(hParent, Native(path), 0, nullptr, REG_OPTION_NON_VOLATILE, rights,
                                                 nullptr, &hKey, nullptr)
                               : RegOpenKeyExW(hParent, Native(path), 0, rights, &hKey);
    if (status != ERROR_SUCCESS)
        return nullptr;
    return std::make_unique<NativeKey>(KeyHandle(hKey));
}

} // namespace

std::unique_ptr<RegistryKey> Registry::Open(Hive hive, const std::u16string& path, KeyAccess access)
{
    const REGSAM rights = access == KeyAccess::Read ? KEY_READ : KEY_ALL_ACCESS;
    if (hive != Hive::ImpersonatedUser)
        return OpenBelow(hive == Hive::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, path, access, rights);

    HKEY hUser = nullptr;
    if (RegOpenCurrentUser(rights | KEY_WOW64_64KEY, &hUser) != ERROR_SUCCESS)
        return nullptr;
    const KeyHandle user(hUser);
    return OpenBelow(hUser, path, access, rights | KEY_WOW64_64KEY);
}

} // namespace dodezo::platform
