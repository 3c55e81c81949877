#pragma once

#include "platform/File.h"

#include <string>

namespace dodezo {

// Writes a file so that it is either replaced whole or left as it was: the data goes into a new file beside it, which
// takes its place on Commit() and is removed otherwise. A device or a pipe cannot be replaced and is written directly.
class FileReplacement {
public:
    explicit FileReplacement(const std::u16string& target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Not open when the new file could not be created.
    [[nodiscard]] const platform::File& Output() const { return m_file; }

    [[nodiscard]] bool Commit();

private:
    void CreateDraft();

    std::u16string m_target;
    std::u16string m_draft; // empty unless there is a draft on the disk
    platform::File m_file;
};

} // namespace dodezo
