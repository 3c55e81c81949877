#pragma once

#include "platform/File.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dodezo::test {

// The whole file; empty when there is none.
std::string ReadWholeFile(const std::filesystem::path& path);
void WriteWholeFile(const std::filesystem::path& path, std::string_view content);

// The folder of the test programs and their stand-in libraries: absolute, with a separator at its end.
std::u16string TestProgramFolder();

// A new, empty folder that is removed with all that it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }
    [[nodiscard]] std::u16string File(std::u16string_view name) const { return (m_path / name).u16string(); }

    // What it holds, in order.
    [[nodiscard]] std::vector<std::u16string> Names() const;

private:
    std::filesystem::path m_path;
};

// While it lives, the file operations that the test picks fail.
class FaultyFiles : public platform::FileSystem {
public:
    enum class Operation {
        Open,
        OpenTemporary,
        Read,
        Write,
        Seek,
        Size,
        Truncate,
        Close,
        Replace,
    };

    std::function<bool(Operation)> fails = [](Operation) { return false; };
    bool bShortWrites = false; // a failing write stores half of its bytes, and says so
    int nOpenFiles = 0;

    // Lets that many calls of the operation pass, and fails every later one.
    void FailAfter(Operation operation, int nGoodCalls = 0);

    Handle Open(const std::u16string& path, platform::OpenMode mode) override;
    Handle OpenTemporary(const std::u16string& prefix) override;
    std::optional<size_t> Read(Handle handle, std::span<uint8_t> buffer) override;
    std::optional<size_t> Write(Handle handle, std::span<const uint8_t> data) override;
    bool Seek(Handle handle, uint64_t nOffset) override;
    std::optional<uint64_t> Size(Handle handle) override;
    bool Truncate(Handle handle) override;
    bool Close(Handle handle) override;
    bool Replace(const std::u16string& target, const std::u16string& source) override;

private:
    Handle Counted(Handle handle);

    Replacement m_installed{*this};
};

} // namespace dodezo::test
