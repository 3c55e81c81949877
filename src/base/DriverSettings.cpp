#include "base/DriverSettings.h"

#include "base/Text.h"
#include "platform/Registry.h"

#include <algorithm>

namespace dodezo {

std::optional<Bytes> ReadDriverSetting(const std::u16string& name)
{
    using namespace platform;
    const auto pKey = Registry::Get().Open(Hive::LocalMachine, DriverKey, KeyAccess::Read);
    return pKey ? pKey->Read(name) : std::nullopt;
}

std::string ReadDriverSettingText(const std::u16string& name, std::string_view defaultText)
{
    const std::u16string text = StoredWideText(ReadDriverSetting(name).value_or(Bytes()));
    return text.empty() ? std::string(defaultText) : Narrow(text);
}

std::optional<uint32_t> StoredNumber(const std::optional<Bytes>& data)
{
    uint32_t value = 0;
    if (!data || data->size() > sizeof value)
        return std::nullopt;
    std::copy(data->begin(), data->end(), reinterpret_cast<uint8_t*>(&value));
    return value;
}

} // namespace dodezo
