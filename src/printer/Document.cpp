#include "printer/CPdfPrinter.h"

namespace dodezo {

bool CPdfPrinter::EmitStartDocument()
{
    // Without a resolution, no place on a page has a meaning.
    if (m_options.wResolutionX == 0 || m_options.wResolutionY == 0 || !InitPdfHandle())
        return false;
    m_pWriter = std::make_unique<CPdfWriter>(&m_hTempFile, m_pHost);

    CFile_Header header(m_pWriter.get());
    header.SetPdfVersion(GetPdfVersion());
    header.WriteObjectInfo();
    if (IsPrintJob() && JobRecords(m_pHost).module.UsesPrintManagement()) {
        SendPaperComment();
        SendMediaTypeComment();
    }

    const bool bXRefStream = GetPdfVersion() > PdfVersion::V14 && m_options.bCompress;
    m_pXRef = std::make_unique<CFile_XRefTable>(m_pWriter.get(), bXRefStream ? NextObjectNumber() : 0);
    m_pInfo = std::make_unique<CInfo>(m_pWriter.get(), NextObjectNumber());
    m_pInfo->SetInfo(m_pHost);
    return (!IsSecurityOn() || StartSecurity()) && !m_pWriter->HasFailed();
}

bool CPdfPrinter::StartSecurity()
{
    m_pEncrypt = std::make_unique<CStdEncrypt>(m_pWriter.get(), NextObjectNumber());
    const JobRecords job(m_pHost);
    m_pEncrypt->SetEncrypt(&job.module, m_pInfo->GetKeyingId(), job.settings.GetCodePage());
    m_pWriter->SetKey(m_pEncrypt->GetKey());
    m_pWriter->SetMethod(GetEncryptionMethod());
    return m_pWriter->IsEnabled();
}

bool CPdfPrinter::EmitEndDocument()
{
    const uint32_t nCatalog = SendPageTree();
    SendPages();
    Send(*m_pInfo);
    if (m_pEncrypt)
        Send(*m_pEncrypt);
    SendCrossReferences(nCatalog);
    m_pWriter->FlushBuffer();
    return !m_pWriter->HasFailed();
}

void CPdfPrinter::SendCrossReferences(uint32_t nCatalog)
{
    CFile_Trailer trailer(m_pWriter.get());
    const bool bXRefStream = m_pXRef->GetObjectNumber() != 0;
    TrailerEntries& entries = bXRefStream ? static_cast<TrailerEntries&>(*m_pXRef) : trailer;
    entries.SetRoot(nCatalog);
    entries.SetInfo(m_pInfo->GetObjectNumber());
    entries.SetID(m_pInfo->GetDocumentId());
    if (m_pEncrypt)
        entries.SetEncrypt(m_pEncrypt->GetObjectNumber());

    m_pXRef->SetSize(m_dwLastObject);
    m_pXRef->WriteObjectInfo();

    trailer.SetSize(m_pXRef->GetSize());
    trailer.SetStartXref(m_pXRef->GetFileOffset());
    if (bXRefStream)
        trailer.WriteStartXref();
    else
        trailer.WriteObjectInfo();
}

} // namespace dodezo
