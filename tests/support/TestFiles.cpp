/*
 * Provides files and folders for tests, and a file system whose operations can be made to fail.
 * FaultyFiles asks its fails function once per operation and otherwise passes the call on to the
 * real file system. It also counts open handles, so that a test can notice one left open.
 */
#include "support/TestFiles.h"

#include "platform/System.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace dodezo::test {

namespace fs = std::filesystem;

std::string ReadWholeFile(const fs::path& path)
{
    std::ostringstream content;
    // A missing file and an empty one both give an empty string. Binary mode keeps line ends as
    // they are.
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

void WriteWholeFile(const fs::path& path, std::string_view content)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::u16string TestProgramFolder()
{
    // Not the installed service, which may be a test's own.
    const std::u16string program = platform::System::Get().System::ModulePath(nullptr);
    return program.substr(0, program.find_last_of(u"\\/") + 1);
}

ScratchFolder::ScratchFolder()
{
    std::random_device random;
    // create_directory returns false for a folder that already exists, so a name in use leads to
    // another draw instead of a shared folder.
    do
        m_path = fs::temp_directory_path() / ("dodezo-" + std::to_string(random()));
    while (!fs::create_directory(m_path));
}

ScratchFolder::~ScratchFolder()
{
    // With an error code, a folder that cannot be removed does not make the destructor throw.
    std::error_code error;
    fs::remove_all(m_path, error);
}

std::vector<std::u16string> ScratchFolder::Names() const
{
    std::vector<std::u16string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_path))
        names.push_back(entry.path().filename().u16string());
    // The directory iterator promises no order.
    std::sort(names.begin(), names.end());
    return names;
}

void FaultyFiles::FailAfter(Operation operation, int nGoodCalls)
{
    // The lambda keeps its own count, and && lets only calls of this operation lower it. With
    // nGoodCalls = 2, two calls pass and the third and later ones fail. A new call replaces the
    // earlier choice.
    fails = [=](Operation called) mutable { return called == operation && nGoodCalls-- <= 0; };
}

FaultyFiles::Handle FaultyFiles::Counted(Handle handle)
{
    // Adds 1 for a real handle and 0 for a failed open.
    nOpenFiles += handle != NoHandle;
    return handle;
}

FaultyFiles::Handle FaultyFiles::Open(const std::u16string& path, platform::OpenMode mode)
{
    return fails(Operation::Open) ? NoHandle : Counted(FileSystem::Open(path, mode));
}

FaultyFiles::Handle FaultyFiles::OpenTemporary(const std::u16string& prefix)
{
    return fails(Operation::OpenTemporary) ? NoHandle : Counted(FileSystem::OpenTemporary(prefix));
}

std::optional<size_t> FaultyFiles::Read(Handle handle, std::span<uint8_t> buffer)
{
    return fails(Operation::Read) ? std::nullopt : FileSystem::Read(handle, buffer);
}

std::optional<size_t> FaultyFiles::Write(Handle handle, std::span<const uint8_t> data)
{
    if (!fails(Operation::Write))
        return FileSystem::Write(handle, data);
    // Half is rounded down: of 5 bytes, 2 are written, and of 1 byte none.
    return bShortWrites ? FileSystem::Write(handle, data.first(data.size() / 2)) : std::nullopt;
}

bool FaultyFiles::Seek(Handle handle, uint64_t nOffset)
{
    return !fails(Operation::Seek) && FileSystem::Seek(handle, nOffset);
}

std::optional<uint64_t> FaultyFiles::Size(Handle handle)
{
    return fails(Operation::Size) ? std::nullopt : FileSystem::Size(handle);
}

bool FaultyFiles::Truncate(Handle handle)
{
    return !fails(Operation::Truncate) && FileSystem::Truncate(handle);
}

bool FaultyFiles::Close(Handle handle)
{
    --nOpenFiles;
    // Closes the file first, so that a failure made up for the test leaves no handle open.
    return FileSystem::Close(handle) && !fails(Operation::Close);
}

bool FaultyFiles::Replace(const std::u16string& target, const std::u16string& source)
{
    return !fails(Operation::Replace) && FileSystem::Replace(target, source);
}

} // namespace dodezo::test
