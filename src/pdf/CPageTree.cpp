#include "pdf/CPageTree.h"

namespace dodezo {

uint32_t CCatalog::WriteObjectInfo()
{
    if (!HasWriter("CCatalog") || m_nPages == 0)
        return 0;
    const uint32_t nOffset = WriteObjectBegin();
    WriteReferenceEntry("Pages", m_nPages);
    WriteNameEntry("Type", "Catalog");
    WriteObjectEnd();
    return nOffset;
}

void CPageTree::AddKid(uint32_t nObject)
{
    if (!IsFull())
        m_kids[m_nKids++] = nObject;
}

uint32_t CPageTree::WriteObjectInfo()
{
    if (!HasWriter("CPageTree"))
        return 0;
    const uint32_t nOffset = WriteObjectBegin();
    if (!m_bRoot)
        WriteReferenceEntry("Parent", m_nParent);
    if (m_mediaBox)
        m_mediaBox->WriteEntry(Writer());
    WriteIntegerEntry("Count", m_nCount);
    WriteNameEntry("Type", "Pages");

    Writer().WriteString("/Kids[");
    for (size_t i = 0; i < m_nKids; ++i)
        Writer().Write(i > 0 ? " " : "", m_kids[i], " 0 R");
    Writer().WriteChar(']');
    WriteObjectEnd();
    return nOffset;
}

} // namespace dodezo
