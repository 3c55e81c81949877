#include "platform/File.h"

#include "platform/win32/Win32.h"

#include <algorithm>
#include <memory>

namespace dodezo::platform {
namespace {

HANDLE AsNative(FileSystem::Handle handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

FileSystem::Handle OpenNative(const wchar_t* pszPath, DWORD access, DWORD sharing, DWORD disposition,
                              DWORD flags = FILE_ATTRIBUTE_NORMAL)
{
    return reinterpret_cast<FileSystem::Handle>(
        CreateFileW(pszPath, access, sharing, nullptr, disposition, flags, nullptr));
}

DWORD TransferSize(size_t nBytes)
{
    return static_cast<DWORD>(std::min<size_t>(nBytes, MAXDWORD));
}

} // namespace

FileKind FileSystem::Kind(const std::u16string& path)
{
    // Names such as NUL and LPT1 expand into the device namespace, wherever they stand in a path.
    const std::u16string full =
        QueryText([&](wchar_t* pBuffer, DWORD size) { return GetFullPathNameW(Native(path), size, pBuffer, nullptr); });
    if (full.starts_with(uR"(\\.\)") && full.find(u':') == std::u16string::npos)
        return FileKind::Device;

    const DWORD attributes = GetFileAttributesW(Native(path));
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return FileKind::Missing;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? FileKind::Folder : FileKind::Regular;
}

std::u16string FileSystem::Resolve(const std::u16string& path)
{
    const DWORD attributes = GetFileAttributesW(Native(path));
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;

    const Handle handle = OpenNative(Native(path), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    if (handle == NoHandle)
        return path;
    const std::unique_ptr<void, decltype(&CloseHandle)> file(AsNative(handle), CloseHandle);
    const std::u16string resolved = QueryText(
        [&](wchar_t* pBuffer, DWORD size) { return GetFinalPathNameByHandleW(file.get(), pBuffer, size, 0); });
    return resolved.empty() ? path : resolved;
}

bool FileSystem::Replace(const std::u16string& target, const std::u16string& source)
{
    if (Kind(target) == FileKind::Missing)
        return MoveFileExW(Native(source), Native(target), 0);

    if (ReplaceFileW(Native(target), Native(source), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        return true;
    // Some network file systems cannot do the above, and it may give up with the old file already gone.
    return MoveFileExW(Native(source), Native(target), MOVEFILE_REPLACE_EXISTING);
}

bool FileSystem::Remove(const std::u16string& path)
{
    return DeleteFileW(Native(path));
}

FileSystem::Handle FileSystem::Open(const std::u16string& path, OpenMode mode)
{
    constexpr DWORD Shared = FILE_SHARE_READ | FILE_SHARE_WRITE;
    switch (mode) {
    case OpenMode::Read:
        return OpenNative(Native(path), GENERIC_READ, Shared, OPEN_EXISTING);
    case OpenMode::Overwrite:
        return OpenNative(Native(path), GENERIC_WRITE, Shared, CREATE_ALWAYS);
    case OpenMode::CreateNew:
        return OpenNative(Native(path), GENERIC_WRITE, Shared, CREATE_NEW);
    case OpenMode::UpdateExclusive:
        return OpenNative(Native(path), GENERIC_READ | GENERIC_WRITE, 0, OPEN_ALWAYS);
    }
    return NoHandle;
}

FileSystem::Handle FileSystem::OpenTemporary(const std::u16string& prefix)
{
    const std::u16string folder = QueryText([](wchar_t* pBuffer, DWORD size) { return GetTempPathW(size, pBuffer); });
    wchar_t szName[MAX_PATH];
    if (folder.empty() || !GetTempFileNameW(Native(folder), Native(prefix), 0, szName))
        return NoHandle;

    const Handle handle = OpenNative(szName, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE);
    if (handle == NoHandle) {
        const DWORD error = GetLastError();
        DeleteFileW(szName);
        SetLastError(error);
    }
    return handle;
}

std::optional<size_t> FileSystem::Read(Handle handle, std::span<uint8_t> buffer)
{
    DWORD done = 0;
    if (!ReadFile(AsNative(handle), buffer.data(), TransferSize(buffer.size()), &done, nullptr))
        return std::nullopt;
    return done;
}

std::optional<size_t> FileSystem::Write(Handle handle, std::span<const uint8_t> data)
{
    DWORD done = 0;
    if (!WriteFile(AsNative(handle), data.data(), TransferSize(data.size()), &done, nullptr))
        return std::nullopt;
    return done;
}

bool FileSystem::Seek(Handle handle, uint64_t nOffset)
{
    LARGE_INTEGER offset;
    offset.QuadPart = static_cast<LONGLONG>(nOffset);
    return SetFilePointerEx(AsNative(handle), offset, nullptr, FILE_BEGIN);
}

std::optional<uint64_t> FileSystem::Size(Handle handle)
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(AsNative(handle), &size))
        return std::nullopt;
    return size.QuadPart;
}

bool FileSystem::Truncate(Handle handle)
{
    return SetEndOfFile(AsNative(handle));
}

bool FileSystem::Close(Handle handle)
{
    return CloseHandle(AsNative(handle));
}

bool FitsFileName(std::u16string_view name)
{
    constexpr size_t MostUnits = 255;
    return name.size() <= MostUnits;
}

} // namespace dodezo::platform
