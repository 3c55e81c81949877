/*
 * Implements the file operations with POSIX calls on descriptors, which travel through the
 * interface as handles. Paths are converted by NativePath on the way in. Whoever opens a handle
 * has to close it, and errors show only as false, an empty value or a handle that is not valid.
 */
#include "platform/File.h"

#include "platform/posix/Paths.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dodezo::platform {
namespace {

int Descriptor(FileSystem::Handle handle)
{
    return static_cast<int>(handle);
}

int OpenFlags(OpenMode mode)
{
    switch (mode) {
    case OpenMode::Overwrite:
        return O_WRONLY | O_CREAT | O_TRUNC;
    case OpenMode::CreateNew:
        return O_WRONLY | O_CREAT | O_EXCL;
    case OpenMode::UpdateExclusive:
        // No O_TRUNC here: the file is opened before its lock is tried, and another holder's
        // contents must survive a refusal.
        return O_RDWR | O_CREAT;
    case OpenMode::Read:
        break;
    }
    return O_RDONLY;
}

} // namespace

FileKind FileSystem::Kind(const std::u16string& path)
{
    struct stat status {};
    // stat follows links, so a link that leads nowhere counts as missing, as does a path that may
    // not be examined.
    if (stat(NativePath(path).c_str(), &status) != 0)
        return FileKind::Missing;
    if (S_ISDIR(status.st_mode))
        return FileKind::Folder;
    return S_ISREG(status.st_mode) ? FileKind::Regular : FileKind::Device;
}

// Link by link, because realpath() gives up on one that leads to a file that is yet to be made.
std::u16string FileSystem::Resolve(const std::u16string& path)
{
    constexpr int MostLinks = 40;
    std::string resolved = NativePath(path);
    for (int i = 0; i < MostLinks; ++i) {
        char szTarget[PATH_MAX] = {};
        if (readlink(resolved.c_str(), szTarget, sizeof szTarget - 1) <= 0)
            break;
        // A relative target replaces the last part of the path: "/a/b" that points to "c" becomes
        // "/a/c". Without any slash, rfind gives npos, and adding 1 wraps to 0, so the whole name
        // goes.
        resolved.erase(szTarget[0] == '/' ? 0 : resolved.rfind('/') + 1);
        resolved += szTarget;
    }
    return WidePath(resolved);
}

bool FileSystem::Replace(const std::u16string& target, const std::u16string& source)
{
    const std::string to = NativePath(target);
    const std::string from = NativePath(source);
    struct stat old {};
    // rename asks only for rights to the folder and would replace a write-protected file, hence
    // the access check. The new file takes over the old permissions before it appears under the
    // target's name. A target that does not exist skips both steps.
    if (stat(to.c_str(), &old) == 0 &&
        (access(to.c_str(), W_OK) != 0 || chmod(from.c_str(), old.st_mode & ACCESSPERMS) != 0))
        return false;
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// This cleans up after failures, so it has to work when memory has run out.
bool FileSystem::Remove(const std::u16string& path)
{
    char szNative[PATH_MAX];
    return unlink(WriteNativePath(path, szNative) ? szNative : NativePath(path).c_str()) == 0;
}

FileSystem::Handle FileSystem::Open(const std::u16string& path, OpenMode mode)
{
    const int file = open(NativePath(path).c_str(), OpenFlags(mode) | O_CLOEXEC, DEFFILEMODE);
    // LOCK_NB makes a second opener fail at once instead of waiting. Closing the file releases the
    // lock, and O_CLOEXEC keeps started programs from inheriting it.
    if (file >= 0 && mode == OpenMode::UpdateExclusive && flock(file, LOCK_EX | LOCK_NB) != 0) {
        close(file);
        return NoHandle;
    }
    return file;
}

FileSystem::Handle FileSystem::OpenTemporary(const std::u16string& prefix)
{
    const char* pszFolder = std::getenv("TMPDIR");
    std::string name = std::string(pszFolder && *pszFolder ? pszFolder : "/tmp") + '/' + NativePath(prefix) + "XXXXXX";
    const int file = mkostemp(name.data(), O_CLOEXEC);
    // Without a name the file lives only as long as its descriptor, so nothing is left behind even
    // after a crash.
    if (file >= 0)
        unlink(name.c_str());
    return file;
}

std::optional<size_t> FileSystem::Read(Handle handle, std::span<uint8_t> buffer)
{
    const ssize_t done = TEMP_FAILURE_RETRY(read(Descriptor(handle), buffer.data(), buffer.size()));
    if (done < 0)
        return std::nullopt;
    return done;
}

std::optional<size_t> FileSystem::Write(Handle handle, std::span<const uint8_t> data)
{
    // write may take less than it is given, so the rest is offered again. After a failure, part of
    // the data may already be in the file.
    for (std::span rest = data; !rest.empty();) {
        const ssize_t done = TEMP_FAILURE_RETRY(write(Descriptor(handle), rest.data(), rest.size()));
        if (done <= 0)
            return std::nullopt;
        rest = rest.subspan(static_cast<size_t>(done));
    }
    return data.size();
}

bool FileSystem::Seek(Handle handle, uint64_t nOffset)
{
    return lseek(Descriptor(handle), static_cast<off_t>(nOffset), SEEK_SET) >= 0;
}

std::optional<uint64_t> FileSystem::Size(Handle handle)
{
    struct stat status {};
    if (fstat(Descriptor(handle), &status) != 0)
        return std::nullopt;
    return status.st_size;
}

bool FileSystem::Truncate(Handle handle)
{
    // Cuts at the current position: after 10 bytes written from the start of a 100-byte file, 10
    // remain. If lseek fails, its -1 makes ftruncate fail too.
    return ftruncate(Descriptor(handle), lseek(Descriptor(handle), 0, SEEK_CUR)) == 0;
}

bool FileSystem::Close(Handle handle)
{
    return close(Descriptor(handle)) == 0;
}

bool FitsFileName(std::u16string_view name)
{
    // NAME_MAX limits bytes, and one character may take several, so the converted name is
    // measured.
    return NativePath(name).size() <= NAME_MAX;
}

} // namespace dodezo::platform
