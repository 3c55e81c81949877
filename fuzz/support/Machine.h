#pragma once

#include "platform/File.h"
#include "support/TestMachine.h"

#include <map>
#include <memory>
#include <string>

namespace dodezo::fuzz {

// Files in memory. No path that an input makes up can reach the disk.
class MemoryFiles : public platform::FileSystem {
public:
    std::map<std::u16string, std::shared_ptr<std::string>> files;

    [[nodiscard]] bool AreAllClosed() const { return m_open.empty(); }

    platform::FileKind Kind(const std::u16string& path) override;
    std::u16string Resolve(const std::u16string& path) override { return path; }
    bool Replace(const std::u16string& target, const std::u16string& source) override;
    bool Remove(const std::u16string& path) override { return files.erase(path) > 0; }
    Handle Open(const std::u16string& path, platform::OpenMode mode) override;
    Handle OpenTemporary(const std::u16string& prefix) override;
    std::optional<size_t> Read(Handle handle, std::span<uint8_t> buffer) override;
    std::optional<size_t> Write(Handle handle, std::span<const uint8_t> data) override;
    bool Seek(Handle handle, uint64_t nOffset) override;
    std::optional<uint64_t> Size(Handle handle) override { return m_open.at(handle).pContent->size(); }
    bool Truncate(Handle handle) override;
    bool Close(Handle handle) override { return m_open.erase(handle) > 0; }

private:
    struct OpenFile {
        std::shared_ptr<std::string> pContent;
        size_t nPosition = 0;
    };

    Handle Add(std::shared_ptr<std::string> pContent);

    std::map<Handle, OpenFile> m_open;
    Handle m_lastHandle = 0;
    Replacement m_installed{*this};
};

// A registry in memory, in which every key exists and has the same values.
class MemoryRegistry : public platform::Registry {
public:
    std::map<std::u16string, Bytes> values;

    std::unique_ptr<platform::RegistryKey> Open(platform::Hive, const std::u16string&, platform::KeyAccess) override;
    std::unique_ptr<platform::RegistryKey> OpenAnsi(platform::Hive, const std::string&) override;

private:
    Replacement m_installed{*this};
};

// The machine of one input. Making one does not touch the disk.
class Machine {
public:
    explicit Machine(uint32_t nAnsiCodePage);
    ~Machine();

    void SetTrace(bool bOn);

    test::TestSystem& system; // the one part that is made only once
    test::TestClock clock;
    test::TestLoader loader;
    test::TestNetwork network;
    MemoryRegistry registry;
    MemoryFiles disk;
};

} // namespace dodezo::fuzz
