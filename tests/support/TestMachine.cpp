/*
 * Puts test doubles between the driver and the machine: clock, system, registry, library loader
 * and network. The registry remains a real one, but each path is moved below a key of the test's
 * own under the current user, and keys may be wrapped so that their use is logged. Error boxes and
 * debug output are collected in lists. Wrapped keys and the network helper refer back to the
 * object that made them, which must therefore outlive them.
 */
#include "support/TestMachine.h"

#include "base/DriverSettings.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "support/TestHost.h"

#include <algorithm>

namespace dodezo::test {

using namespace platform;

namespace {

// A key that passes every call on, and notes those of the ANSI kind.
class AnsiKey final : public RegistryKey {
public:
    // Takes over the key but only borrows the list of calls.
    AnsiKey(std::unique_ptr<RegistryKey> pKey, std::vector<std::string>& calls)
        : m_pKey(std::move(pKey)), m_calls(calls)
    {
    }

    [[nodiscard]] std::optional<Bytes> Read(const std::u16string& name) const override { return m_pKey->Read(name); }
    bool Delete(const std::u16string& name) override { return m_pKey->Delete(name); }
    [[nodiscard]] std::optional<Bytes> ReadAnsi(const std::string& name) const override
    {
        m_calls.push_back("ReadAnsi(" + name + ")");
        return m_pKey->ReadAnsi(name);
    }

private:
    std::unique_ptr<RegistryKey> m_pKey;
    std::vector<std::string>& m_calls;
};

} // namespace

std::optional<DateTime> TestClock::ToLocalTime(const DateTime& utc)
{
    // The base decides only whether the time can be converted; the result is the UTC time itself,
    // so that tests do not depend on the machine's time zone.
    return Clock::ToLocalTime(utc) ? std::optional(utc) : std::nullopt;
}

std::optional<std::string> TestClock::FormatTime(const DateTime& time)
{
    // A fixed form in place of the user's locale: 9, 5 and 3 give "09:05:03".
    return Format("%02d:%02d:%02d", time.wHour, time.wMinute, time.wSecond);
}

AccountName TestSystem::QualifiedUserName(AccountNameForm form)
{
    // Every form other than DnsDomain gets the SAM account.
    return form == AccountNameForm::DnsDomain ? dnsAccount : samAccount;
}

void TestSystem::ShowError(const std::string& text, const std::string& title)
{
    errorBoxes.push_back(title + '\n' + text);
}

void TestSystem::WriteDebugOutput(const char* pszText)
{
    KeepDebugLine(pszText);
}

void TestSystem::WriteDebugOutput(const char16_t* pszText)
{
    KeepDebugLine(ToUtf8(pszText));
}

void TestSystem::KeepDebugLine(std::string line)
{
    // Stored before the callback runs, which thus finds its line at the end of debugLines.
    debugLines.push_back(std::move(line));
    if (onDebugLine)
        onDebugLine(debugLines.back());
}

std::optional<Bytes> TestRegistry::Value(Hive hive, const std::u16string& path, const std::u16string& name)
{
    // Goes through Open, so the path is moved as for the driver, and with bRecordsKeys on this
    // read enters the key log too. A missing key and a missing value both give nothing.
    const auto pKey = Open(hive, path, KeyAccess::Read);
    return pKey ? pKey->Read(name) : std::nullopt;
}

namespace {

// A key that enters its closing in the log of the registry.
class LoggedKey final : public RegistryKey {
public:
    LoggedKey(std::unique_ptr<RegistryKey> pKey, std::vector<std::string>& log, std::string path)
        : m_pKey(std::move(pKey)), m_log(log), m_path(std::move(path))
    {
        m_log.push_back("open " + m_path);
    }
    // The entry is made before the members are destroyed, so "close" is logged just ahead of the
    // release of the real key.
    ~LoggedKey() override { m_log.push_back("close " + m_path); }
    // With copying deleted there is no moving either, so each "open" in the log has one "close".
    LoggedKey(const LoggedKey&) = delete;
    LoggedKey& operator=(const LoggedKey&) = delete;

    [[nodiscard]] std::optional<std::vector<uint8_t>> Read(const std::u16string& name) const override
    {
        return m_pKey->Read(name);
    }
    bool Delete(const std::u16string& name) override { return m_pKey->Delete(name); }
    [[nodiscard]] std::optional<std::vector<uint8_t>> ReadAnsi(const std::string& name) const override
    {
        return m_pKey->ReadAnsi(name);
    }

private:
    std::unique_ptr<RegistryKey> m_pKey;
    std::vector<std::string>& m_log;
    std::string m_path;
};

} // namespace

std::unique_ptr<RegistryKey> TestRegistry::Open(Hive hive, const std::u16string& path, KeyAccess access)
{
    // Compares the whole path as the driver gives it, before it is moved. Keys below a read-only
    // one are not covered, and the hive makes no difference.
    const auto isPath = [&](const std::u16string& key) { return EqualsIgnoringCase(key, path); };
    if (access != KeyAccess::Read && std::ranges::any_of(readOnlyKeys, isPath))
        return nullptr;
    // The hive asked for lives on only as a part of the path, so keys of the local machine can be
    // written without administrator rights.
    std::unique_ptr<RegistryKey> pKey = Registry::Open(Hive::CurrentUser, RealPath(hive, path), access);
    // A key that could not be opened leaves no entry in the log.
    if (!pKey || !bRecordsKeys)
        return pKey;
    return std::make_unique<LoggedKey>(std::move(pKey), keyLog, ToUtf8(path));
}

std::unique_ptr<RegistryKey> TestRegistry::OpenAnsi(Hive hive, const std::string& path)
{
    // Noted before the attempt, so failed ones are listed as well. Neither readOnlyKeys nor the
    // key log is consulted on this way.
    ansiCalls.push_back("OpenAnsi(" + path + ")");
    std::unique_ptr<RegistryKey> pKey = Registry::OpenAnsi(Hive::CurrentUser, Narrow(RealPath(hive, Widen(path))));
    return pKey ? std::make_unique<AnsiKey>(std::move(pKey), ansiCalls) : nullptr;
}

std::u16string TestRegistry::RealPath(Hive hive, const std::u16string& path) const
{
    // The hive's number keeps equal paths in different hives apart: in a folder named t1, hive 2
    // and path A\B give Software\t1\2\A\B.
    return FromUtf8(Format("Software\\%s\\%d\\%s", m_folder.Path().filename().u16string(), hive, path));
}

ModuleHandle TestLoader::Load(const std::u16string& path)
{
    const ModuleHandle hModule = Loader::Load(path);
    // Adds one only for a load that succeeded; Unload takes it off again.
    nLoaded += hModule != nullptr;
    return hModule;
}

ModuleHandle TestLoader::LoadSystem(const std::u16string& name)
{
    const auto found = standIns.find(name);
    if (found == standIns.end() && name == u"BCrypt.dll") // the ciphers stay real when the system folder is not
        return Load(System::Get().System::SystemFolder() + u'\\' + name);
    if (found == standIns.end())
        return Loader::LoadSystem(name);
    return found->second.empty() ? nullptr : Load(TestProgramFolder() + found->second);
}

void TestLoader::Unload(ModuleHandle hModule)
{
    --nLoaded;
    Loader::Unload(hModule);
}

std::unique_ptr<IpHelper> TestNetwork::LoadIpHelper()
{
    struct Answers : IpHelper {
        explicit Answers(const TestNetwork& source) : network(source) {}

        [[nodiscard]] bool HasAddressTable() const override { return true; }
        [[nodiscard]] std::vector<Ipv4Address> Addresses() const override { return network.addresses; }
        [[nodiscard]] std::optional<std::vector<NetworkAdapter>> Adapters() const override { return network.adapters; }

        // Held by reference, so a test can change the addresses after the helper was loaded and
        // the next call sees them.
        const TestNetwork& network;
    };
    return bHasIpHelper ? std::make_unique<Answers>(*this) : nullptr;
}

void TestMachine::SetTrace(bool bOn)
{
    // The value has to be written first, as the switch is then read back from the registry.
    // Turning the trace off stores 0 and does not delete the value.
    registry.Set(Hive::LocalMachine, DriverKey, u"Debug", NumberValue(bOn));
    ReadDebugTraceSwitch();
}

} // namespace dodezo::test
