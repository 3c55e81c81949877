#include "base/FileReplacement.h"

#include "base/Format.h"
#include "base/Text.h"

namespace dodezo {

using platform::File;
using platform::FileKind;
using platform::FileSystem;
using platform::OpenMode;

FileReplacement::FileReplacement(const std::u16string& target)
{
    const FileKind kind = FileSystem::Get().Kind(target);
    if (kind == FileKind::Device) {
        m_file = File::Open(target, OpenMode::Overwrite);
    } else if (kind != FileKind::Folder) {
        m_target = FileSystem::Get().Resolve(target);
        CreateDraft();
    }
}

FileReplacement::~FileReplacement()
{
    m_file.Close();
    try {
        if (!m_draft.empty())
            FileSystem::Get().Remove(m_draft);
    } catch (const std::bad_alloc&) {
        return; // nothing more can be done about the draft
    }
}

// The draft's name is short and fixed in length, because the target's may already be as long as a name can be.
void FileReplacement::CreateDraft()
{
    const std::u16string folder = m_target.substr(0, m_target.find_last_of(u"\\/") + 1);
    constexpr int MostFailures = 16;
    int nFailures = 0;
    for (unsigned number = 0; number <= 0xFFFF && nFailures < MostFailures; ++number) {
        std::u16string name = folder + Widen(Format("~QV%04X.tmp", number));
        if (FileSystem::Get().Kind(name) != FileKind::Missing)
            continue;
        m_file = File::Open(name, OpenMode::CreateNew);
        if (m_file) {
            m_draft = std::move(name);
            return;
        }
        ++nFailures; // another job may have been quicker, or the folder takes no file
    }
}

bool FileReplacement::Commit()
{
    if (!m_file.Close())
        return false;
    if (!m_draft.empty() && !FileSystem::Get().Replace(m_target, m_draft))
        return false;
    m_draft.clear();
    return true;
}

} // namespace dodezo
