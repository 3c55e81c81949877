#pragma once

#include "base/Bytes.h"
#include "platform/Clock.h"
#include "platform/Library.h"
#include "platform/Network.h"
#include "platform/Registry.h"
#include "platform/System.h"
#include "support/TestFiles.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Each of these takes the place of a part of the system for as long as it lives.

namespace dodezo::test {

// A clock that stands still. Converting from UTC changes nothing.
class TestClock : public platform::Clock {
public:
    platform::DateTime now = {2024, 6, 6, 15, 14, 15, 3, 7}; // 15 June 2024, 14:15:03.007
    platform::TimeZone zone;

    platform::DateTime LocalTime() override { return now; }
    platform::TimeZone Zone() override { return zone; }
    std::optional<platform::DateTime> ToLocalTime(const platform::DateTime& utc) override;
    std::optional<std::string> FormatTime(const platform::DateTime& time) override;

private:
    Replacement m_installed{*this};
};

class TestSystem : public platform::System {
public:
    platform::SystemVersion version = {10, 0, true};
    uint32_t nAnsiCodePage = 1252;
    std::optional<std::u16string> userName = u"ada";
    platform::AccountName dnsAccount = {"", platform::AccountName::NoneMapped};
    platform::AccountName samAccount = {"DESK\\ada", 0};
    std::u16string programPath = u"C:\\Programs\\Writer.exe";
    ScratchFolder windowsFolder;

    std::vector<std::string> debugLines; // wide ones as UTF-8
    std::vector<std::string> errorBoxes; // the title, a line feed and the text

    // Sees each line of the trace as it is written, for a test that puts the trace in order with other calls.
    std::function<void(const std::string& line)> onDebugLine;

    platform::SystemVersion Version() override { return version; }
    uint32_t AnsiCodePage() override { return nAnsiCodePage; }
    std::optional<std::u16string> UserName() override { return userName; }
    platform::AccountName QualifiedUserName(platform::AccountNameForm form) override;
    std::u16string ProgramPath() override { return programPath; }
    std::u16string SystemFolder() override { return windowsFolder.File(u"system32"); }
    std::u16string WindowsFolder() override { return windowsFolder.Path().u16string(); }
    void ShowError(const std::string& text, const std::string& title) override;
    void WriteDebugOutput(const char* pszText) override;
    void WriteDebugOutput(const char16_t* pszText) override;

private:
    void KeepDebugLine(std::string line);

    Replacement m_installed{*this};
};

// The real registry, with each hive moved into a key of its own that starts empty.
class TestRegistry : public platform::Registry {
public:
    TestRegistry();
    ~TestRegistry();

    void Set(platform::Hive hive, const std::u16string& path, const std::u16string& name, const Bytes& value);
    std::optional<Bytes> Value(platform::Hive hive, const std::u16string& path, const std::u16string& name);

    std::unique_ptr<platform::RegistryKey> Open(platform::Hive hive, const std::u16string& path,
                                                platform::KeyAccess access) override;
    std::unique_ptr<platform::RegistryKey> OpenAnsi(platform::Hive hive, const std::string& path) override;

    // What the module did through the ANSI calls, in order, with the names as it gave them: "OpenAnsi(path)" and
    // "ReadAnsi(name)".
    std::vector<std::string> ansiCalls;

    // Keys that open for reading only, as where the user lacks the right to write: creating one, or opening it with
    // full access, fails.
    std::vector<std::u16string> readOnlyKeys;

    // When asked for, the keys opened through Open, in order, as "open <path>" and "close <path>".
    bool bRecordsKeys = false;
    std::vector<std::string> keyLog;

private:
    [[nodiscard]] std::u16string RealPath(platform::Hive hive, const std::u16string& path) const;

    ScratchFolder m_folder;                    // its name is the scratch key's too
    std::optional<std::string> m_replacedRoot; // where the registry is a folder: the one in use before, if any
    Replacement m_installed{*this};
};

// Loads the test's stand-ins in place of system libraries, and counts what is loaded.
class TestLoader : public platform::Loader {
public:
    // File names in TestProgramFolder(), by the name of the system library; an empty one makes that library missing.
    std::map<std::u16string, std::u16string> standIns = {{u"ClusApi.dll", u""}};
    int nLoaded = 0;

    platform::ModuleHandle Load(const std::u16string& path) override;
    platform::ModuleHandle LoadSystem(const std::u16string& name) override;
    void Unload(platform::ModuleHandle hModule) override;

private:
    Replacement m_installed{*this};
};

class TestNetwork : public platform::Network {
public:
    bool bHasIpHelper = true;
    std::vector<platform::Ipv4Address> addresses = {{127, 0, 0, 1}, {192, 168, 1, 20}};
    std::optional<std::vector<platform::NetworkAdapter>> adapters;

    std::unique_ptr<platform::IpHelper> LoadIpHelper() override;

private:
    Replacement m_installed{*this};
};

// A machine that is the same wherever the tests run.
class TestMachine {
public:
    TestMachine() { SetTrace(false); }
    ~TestMachine() { SetTrace(false); }

    // With the trace on, its lines collect in system.debugLines.
    void SetTrace(bool bOn);

    TestClock clock;
    TestSystem system;
    TestRegistry registry;
    TestLoader loader;
    TestNetwork network;
};

} // namespace dodezo::test
