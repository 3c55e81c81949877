#pragma once

#include "base/Bytes.h"
#include "platform/File.h"

#include <filesystem>
#include <span>
#include <string>

namespace printhost {

// A file that is read. Whatever goes wrong with it is a BadFile.
class InputFile {
public:
    explicit InputFile(const std::filesystem::path& path);

    [[nodiscard]] uint64_t Size() const { return m_file.Size().value_or(0); }
    [[nodiscard]] dodezo::Bytes ReadAll() const;
    [[nodiscard]] dodezo::Bytes ReadAt(uint64_t nOffset, size_t nBytes) const;

private:
    [[nodiscard]] size_t Fill(std::span<uint8_t> buffer) const;

    dodezo::platform::File m_file;
};

std::filesystem::path PathFromUtf8(const std::string& text);
std::string PathToUtf8(const std::filesystem::path& path);

// A folder as the host's records hold one: with a separator at its end.
std::u16string FolderText(const std::filesystem::path& folder);

} // namespace printhost
