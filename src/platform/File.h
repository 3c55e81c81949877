#pragma once

#include "platform/Service.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dodezo::platform {

enum class OpenMode {
    Read,            // an existing file
    Overwrite,       // for writing; created or emptied
    CreateNew,       // for writing; fails when the name is taken
    UpdateExclusive, // for reading and writing; created when missing, and closed to everybody else
};

enum class FileKind {
    Missing,
    Regular,
    Folder,
    Device,
};

// Whether a name, without its folder, is short enough for the system.
bool FitsFileName(std::u16string_view name);

// The system's file calls. Paths are written the Windows way or with slashes. Open files are used through File.
class FileSystem : public Service<FileSystem> {
public:
    using Handle = intptr_t;
    static constexpr Handle NoHandle = -1;

    virtual FileKind Kind(const std::u16string& path);

    // The path of the file itself, where the given one is a link to it.
    virtual std::u16string Resolve(const std::u16string& path);

    // Puts one file in the place of another in one step; the target keeps its access rights.
    virtual bool Replace(const std::u16string& target, const std::u16string& source);
    virtual bool Remove(const std::u16string& path);

    virtual Handle Open(const std::u16string& path, OpenMode mode);
    virtual Handle OpenTemporary(const std::u16string& prefix);
    virtual std::optional<size_t> Read(Handle handle, std::span<uint8_t> buffer);
    virtual std::optional<size_t> Write(Handle handle, std::span<const uint8_t> data);
    virtual bool Seek(Handle handle, uint64_t nOffset);
    virtual std::optional<uint64_t> Size(Handle handle);
    virtual bool Truncate(Handle handle);
    virtual bool Close(Handle handle);
};

// An open file, or none. It closes itself; whoever wrote to it calls Close() to learn whether the data arrived.
class File {
public:
    File() = default;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    static File Open(const std::u16string& path, OpenMode mode);

    // A new file in the temporary folder, for reading and writing, that vanishes when it is closed.
    static File CreateTemporary(const std::u16string& prefix);

    explicit operator bool() const { return m_handle != FileSystem::NoHandle; }

    // The number of bytes read, 0 at the end of the file; nothing on failure.
    [[nodiscard]] std::optional<size_t> Read(std::span<uint8_t> buffer) const;

    // A short write counts as a failure.
    [[nodiscard]] bool Write(std::span<const uint8_t> data) const;

    [[nodiscard]] bool Seek(uint64_t nOffset) const;
    [[nodiscard]] std::optional<uint64_t> Size() const;

    // Ends the file at the current position.
    [[nodiscard]] bool Truncate() const;

    bool Close();

private:
    explicit File(FileSystem::Handle handle) : m_handle(handle) {}

    FileSystem::Handle m_handle = FileSystem::NoHandle;
};

} // namespace dodezo::platform
