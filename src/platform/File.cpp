/*
 * Owns one file handle and passes each operation on to the FileSystem service. Without an open
 * file, operations fail without reaching the service.
 */
#include "platform/File.h"

namespace dodezo::platform {

File::File(File&& other) noexcept : m_handle(std::exchange(other.m_handle, FileSystem::NoHandle)) {}

File& File::operator=(File&& other) noexcept
{
    // Without this test, a self-assignment would close the file and lose its handle.
    if (this != &other) {
        Close();
        m_handle = std::exchange(other.m_handle, FileSystem::NoHandle);
    }
    return *this;
}

File::~File()
{
    Close();
}

File File::Open(const std::u16string& path, OpenMode mode)
{
    return File(FileSystem::Get().Open(path, mode));
}

File File::CreateTemporary(const std::u16string& prefix)
{
    return File(FileSystem::Get().OpenTemporary(prefix));
}

std::optional<size_t> File::Read(std::span<uint8_t> buffer) const
{
    return *this ? FileSystem::Get().Read(m_handle, buffer) : std::nullopt;
}

bool File::Write(std::span<const uint8_t> data) const
{
    // Empty data succeeds without a system call, but only on an open file.
    return *this && (data.empty() || FileSystem::Get().Write(m_handle, data) == data.size());
}

bool File::Seek(uint64_t nOffset) const
{
    return *this && FileSystem::Get().Seek(m_handle, nOffset);
}

std::optional<uint64_t> File::Size() const
{
    return *this ? FileSystem::Get().Size(m_handle) : std::nullopt;
}

bool File::Truncate() const
{
    return *this && FileSystem::Get().Truncate(m_handle);
}

bool File::Close()
{
    // The handle is cleared before the result is known, so even a failed close is not repeated by
    // the destructor.
    return *this && FileSystem::Get().Close(std::exchange(m_handle, FileSystem::NoHandle));
}

} // namespace dodezo::platform
