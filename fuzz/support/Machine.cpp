/*
 * Stands in for the platform while one input runs: files and registry values live in maps, and the
 * module reaches them through the platform interfaces. An open handle shares its file's content
 * with the map, so either may go first. Each machine has its own files and values, but the system
 * object is shared by all machines of the process. The destructor therefore empties the system's
 * logs, after checking that no file or library was left open.
 */
#include "fuzz/support/Machine.h"

#include "base/Text.h"
#include "base/Trace.h"
#include "fuzz/support/Target.h"
#include "support/TestHost.h"

namespace dodezo::fuzz {

using namespace platform;

namespace {

// Refers to the registry's own map, so a deletion through one key shows in every other. A key must
// not outlive its registry.
class MemoryKey : public RegistryKey {
public:
    explicit MemoryKey(std::map<std::u16string, Bytes>& values) : m_values(values) {}

    [[nodiscard]] std::optional<Bytes> Read(const std::u16string& name) const override
    {
        const auto found = m_values.find(name);
        return found == m_values.end() ? std::nullopt : std::optional(found->second);
    }

    [[nodiscard]] std::optional<Bytes> ReadAnsi(const std::string& name) const override { return Read(Widen(name)); }

    bool Delete(const std::u16string& name) override { return m_values.erase(name) > 0; }

private:
    std::map<std::u16string, Bytes>& m_values;
};

test::TestSystem& TheSystem()
{
    static test::TestSystem system;
    return system;
}

} // namespace

FileKind MemoryFiles::Kind(const std::u16string& path)
{
    return files.contains(path) ? FileKind::Regular : FileKind::Missing;
}

bool MemoryFiles::Replace(const std::u16string& target, const std::u16string& source)
{
    // The source is taken out first, so a missing one leaves the target untouched, and replacing a
    // file by itself keeps it.
    auto file = files.extract(source);
    if (file)
        files[target] = file.mapped();
    return !file.empty();
}

MemoryFiles::Handle MemoryFiles::Add(std::shared_ptr<std::string> pContent)
{
    m_open[++m_lastHandle].pContent = std::move(pContent);
    return m_lastHandle;
}

MemoryFiles::Handle MemoryFiles::Open(const std::u16string& path, OpenMode mode)
{
    const bool bExists = files.contains(path);
    // An existing file refuses CreateNew, and a missing one refuses Read.
    if (mode == (bExists ? OpenMode::CreateNew : OpenMode::Read))
        return NoHandle;
    // Overwriting puts a new string in the map instead of clearing the old one, so handles opened
    // earlier keep the content they had.
    if (!bExists || mode == OpenMode::Overwrite)
        files[path] = std::make_shared<std::string>();
    return Add(files[path]);
}

MemoryFiles::Handle MemoryFiles::OpenTemporary(const std::u16string& /*prefix*/)
{
    // The content never enters the map of files, so it vanishes with its handle and Job::End does
    // not check it.
    return Add(std::make_shared<std::string>());
}

std::optional<size_t> MemoryFiles::Read(Handle handle, std::span<uint8_t> buffer)
{
    auto& [pContent, nPosition] = m_open.at(handle);
    const size_t nRead = pContent->copy(reinterpret_cast<char*>(buffer.data()), buffer.size(), nPosition);
    nPosition += nRead;
    return nRead;
}

std::optional<size_t> MemoryFiles::Write(Handle handle, std::span<const uint8_t> data)
{
    auto& [pContent, nPosition] = m_open.at(handle);
    // Replaces what lies under the data and appends the rest: five bytes written at position 8 of
    // a 10-byte file make it 13 bytes long.
    pContent->replace(nPosition, data.size(), AsText(data));
    nPosition += data.size();
    return data.size();
}

bool MemoryFiles::Seek(Handle handle, uint64_t nOffset)
{
    auto& [pContent, nPosition] = m_open.at(handle);
    // Read and Write hand the position to string functions that throw when it lies beyond the end.
    Require(nOffset <= pContent->size(), "no seek goes beyond the end of its file");
    nPosition = nOffset;
    return true;
}

bool MemoryFiles::Truncate(Handle handle)
{
    const auto& [pContent, nPosition] = m_open.at(handle);
    pContent->resize(nPosition);
    return true;
}

std::unique_ptr<RegistryKey> MemoryRegistry::Open(Hive, const std::u16string&, KeyAccess)
{
    return std::make_unique<MemoryKey>(values);
}

std::unique_ptr<RegistryKey> MemoryRegistry::OpenAnsi(Hive, const std::string&)
{
    return std::make_unique<MemoryKey>(values);
}

Machine::Machine(uint32_t nAnsiCodePage) : system(TheSystem())
{
    system.nAnsiCodePage = nAnsiCodePage;
    SetTrace(false);
}

Machine::~Machine()
{
    Require(disk.AreAllClosed(), "no file is left open");
    Require(loader.nLoaded == 0, "no library is left loaded");
    system.debugLines.clear();
    system.errorBoxes.clear();
}

void Machine::SetTrace(bool bOn)
{
    registry.values[u"Debug"] = test::NumberValue(bOn);
    ReadDebugTraceSwitch();
}

} // namespace dodezo::fuzz
