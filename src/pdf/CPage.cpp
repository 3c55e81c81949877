#include "pdf/CPage.h"

namespace dodezo {
namespace {

// Saves a page of ordinary size from growing step by step.
constexpr size_t FirstContentBlock = 32768;

} // namespace

void CPage::SetMediaBox(uint32_t nWidth, uint32_t nHeight, bool bWrite)
{
    m_mediaBox = {nWidth, nHeight};
    m_bOwnMediaBox = bWrite;
}

void CPage::SetCropBox(uint32_t nLeft, uint32_t nTop, uint32_t nRight, uint32_t nBottom)
{
    m_cropBox = CropBox{nLeft, nTop, nRight, nBottom};
}

void CPage::CreateResource(uint32_t nObject)
{
    m_pResource = std::make_unique<CResource>(GetWriter(), nObject);
    m_nResource = nObject;
}

const ResourceEntry* CPage::AddResource(uint32_t nId, uint32_t nObject, ResourceType type, ProcSet sets)
{
    if (!m_pResource)
        return nullptr;
    m_pResource->AddProcSet(sets);
    return m_pResource->GetAccessPointer(nId, nObject, type);
}

std::span<const ResourceEntry> CPage::GetResourceList(ResourceType type) const
{
    return m_pResource ? m_pResource->GetResourceList(type) : std::span<const ResourceEntry>();
}

void CPage::CreateContent(uint32_t nObject)
{
    m_pContent = std::make_unique<CContent>(GetWriter(), nObject);
    m_nContent = nObject;
    m_pContent->Data().Reserve(FirstContentBlock);
    WriteMatrix(m_matrix);
    Write("cm\n");
}

void CPage::SetContentFilter(Filter filter)
{
    if (m_pContent)
        m_pContent->SetFilter(filter);
}

size_t CPage::WriteNumber(float value, NumberForm form, bool bTrailingBlank)
{
    const size_t nBytes = form == NumberForm::Compact ? Write(Compact{value}) : Write(Plain{value});
    return bTrailingBlank ? nBytes + Write(' ') : nBytes;
}

size_t CPage::WriteMatrix(const PdfMatrix& matrix)
{
    size_t nBytes = 0;
    for (const float value : matrix)
        nBytes += Write(Compact{value}, ' ');
    return nBytes;
}

uint32_t CPage::WriteContentInfo()
{
    const std::unique_ptr<CContent> pContent = std::move(m_pContent);
    return pContent ? pContent->WriteObjectInfo() : 0;
}

uint32_t CPage::WriteResourceInfo()
{
    return m_pResource ? m_pResource->WriteObjectInfo() : 0;
}

uint32_t CPage::WriteObjectInfo()
{
    if (!HasWriter("CPage"))
        return 0;
    const uint32_t nOffset = WriteObjectBegin();
    WriteReferenceEntry("Parent", m_nParent);
    if (m_nContent)
        WriteReferenceEntry("Contents", m_nContent);
    if (m_nResource)
        WriteReferenceEntry("Resources", m_nResource);
    if (IsRotated())
        WriteIntegerEntry("Rotate", m_wRotate);
    if (m_bOwnMediaBox)
        m_mediaBox.WriteEntry(Writer());
    if (const auto& box = m_cropBox)
        Writer().WriteFormat("/CropBox[%u %u %u %u]", box->nLeft, box->nBottom, box->nRight, box->nTop);
    WriteNameEntry("Type", "Page");
    WriteObjectEnd();
    return nOffset;
}

} // namespace dodezo
