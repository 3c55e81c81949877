/*
 * Opens a file once and reads it whole or at an offset; Fill repeats short reads until the span is
 * full or the file ends. Size gives 0 when the length is unknown, which ReadAll copes with by
 * growing its buffer. The free functions convert paths between UTF-8, UTF-16 and path objects.
 */
#include "printhost/Files.h"

#include "base/Text.h"
#include "printhost/Errors.h"

namespace printhost {

using namespace dodezo;

InputFile::InputFile(const std::filesystem::path& path)
    : m_file(platform::File::Open(path.u16string(), platform::OpenMode::Read))
{
    if (!m_file)
        throw BadFile("cannot be opened");
}

// A pipe does not tell its size, so the buffer grows until a read leaves some of it free.
Bytes InputFile::ReadAll() const
{
    constexpr uint64_t LargestGuess = 1 << 30;
    // The extra byte lets a file of known size end the loop at once: 10 bytes leave one of 11
    // free. It also keeps the buffer from being empty, which doubling could never enlarge.
    Bytes data(std::min(Size(), LargestGuess) + 1);
    size_t nFilled = Fill(data);
    while (nFilled == data.size()) {
        data.resize(2 * nFilled);
        nFilled += Fill(std::span(data).subspan(nFilled));
    }
    data.resize(nFilled);
    return data;
}

Bytes InputFile::ReadAt(uint64_t nOffset, size_t nBytes) const
{
    if (nOffset + nBytes > Size())
        throw BadFile("is cut short");
    Bytes data(nBytes);
    if (!m_file.Seek(nOffset) || Fill(data) != nBytes)
        throw BadFile("cannot be read");
    return data;
}

size_t InputFile::Fill(std::span<uint8_t> buffer) const
{
    size_t nFilled = 0;
    while (nFilled < buffer.size()) {
        const std::optional<size_t> nRead = m_file.Read(buffer.subspan(nFilled));
        if (!nRead)
            throw BadFile("cannot be read");
        if (*nRead == 0)
            break;
        nFilled += *nRead;
    }
    return nFilled;
}

std::filesystem::path PathFromUtf8(const std::string& text)
{
    return FromUtf8(text);
}

std::string PathToUtf8(const std::filesystem::path& path)
{
    return ToUtf8(path.u16string());
}

std::u16string FolderText(const std::filesystem::path& folder)
{
    // Appending an empty name adds a separator only where none is there yet; an empty folder
    // becomes the current one.
    return ((folder.empty() ? "." : folder) / "").make_preferred().u16string();
}

} // namespace printhost
