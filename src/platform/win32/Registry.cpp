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
        return ReadWith([&](uint8_t* pData, DWORD* pSize) {
            return RegQueryValueExW(m_hKey.get(), Native(name), nullptr, nullptr, pData, pSize);
        });
    }

    [[nodiscard]] std::optional<std::vector<uint8_t>> ReadAnsi(const std::string& name) const override
    {
        return ReadWith([&](uint8_t* pData, DWORD* pSize) {
            return RegQueryValueExA(m_hKey.get(), name.c_str(), nullptr, nullptr, pData, pSize);
        });
    }

    bool Delete(const std::u16string& name) override
    {
        return RegDeleteValueW(m_hKey.get(), Native(name)) == ERROR_SUCCESS;
    }

private:
    // Grows the buffer until the value fits.
    template <class Query>
    static std::optional<std::vector<uint8_t>> ReadWith(Query query)
    {
        std::vector<uint8_t> data(64);
        LSTATUS status = ERROR_MORE_DATA;
        while (status == ERROR_MORE_DATA) {
            auto size = static_cast<DWORD>(data.size());
            status = query(data.data(), &size);
            data.resize(size);
        }
        if (status != ERROR_SUCCESS)
            return std::nullopt;
        return data;
    }

    KeyHandle m_hKey;
};

// The key that one of the system's calls opens or makes.
template <class Call>
std::unique_ptr<RegistryKey> KeyOpenedBy(Call call)
{
    HKEY hKey = nullptr;
    if (call(&hKey) != ERROR_SUCCESS)
        return nullptr;
    return std::make_unique<NativeKey>(KeyHandle(hKey));
}

std::unique_ptr<RegistryKey> OpenBelow(HKEY hParent, const std::u16string& path, KeyAccess access, REGSAM rights)
{
    return KeyOpenedBy([&](HKEY* phKey) {
        if (access == KeyAccess::Create)
            return RegCreateKeyExW(hParent, Native(path), 0, nullptr, REG_OPTION_NON_VOLATILE, rights, nullptr, phKey,
                                   nullptr);
        return RegOpenKeyExW(hParent, Native(path), 0, rights, phKey);
    });
}

HKEY RootOf(Hive hive)
{
    return hive == Hive::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

REGSAM RightsFor(KeyAccess access)
{
    return access == KeyAccess::Read ? KEY_READ : KEY_ALL_ACCESS;
}

} // namespace

std::unique_ptr<RegistryKey> Registry::OpenAnsi(Hive hive, const std::string& path)
{
    return KeyOpenedBy(
        [&](HKEY* phKey) { return RegOpenKeyExA(RootOf(hive), path.c_str(), 0, RightsFor(KeyAccess::Read), phKey); });
}

std::unique_ptr<RegistryKey> Registry::Open(Hive hive, const std::u16string& path, KeyAccess access)
{
    const REGSAM rights = RightsFor(access);
    if (hive != Hive::ImpersonatedUser)
        return OpenBelow(RootOf(hive), path, access, rights);

    HKEY hUser = nullptr;
    if (RegOpenCurrentUser(rights | KEY_WOW64_64KEY, &hUser) != ERROR_SUCCESS)
        return nullptr;
    const KeyHandle user(hUser);
    return OpenBelow(hUser, path, access, rights | KEY_WOW64_64KEY);
}

} // namespace dodezo::platform
