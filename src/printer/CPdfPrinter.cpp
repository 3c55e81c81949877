#include "printer/CPdfPrinter.h"

#include "base/Text.h"
#include "base/Trace.h"
#include "host/Queries.h"

namespace dodezo {

CPdfPrinter::CPdfPrinter(CApiPDLHost* pHost) : m_pHost(pHost)
{
    const ScopeTrace trace("CPdfPrinter::CPdfPrinter()");
}

CPdfPrinter::~CPdfPrinter()
{
    const ScopeTrace trace("CPdfPrinter::~CPdfPrinter()");
}

void CPdfPrinter::AttachHost(CApiPDLHost* pHost)
{
    m_pHost = pHost;
    if (m_pWriter)
        m_pWriter->SetHost(pHost);
}

void CPdfPrinter::GetPrtSetupOptions()
{
    // Print management overwrites the host's port-name buffer, and it may take the colours from the job. So it comes
    // after the port name, the user's setup and the resolution are read, and before the colours are decided.
    const std::string portName = GetPortName();
    m_options = JobOptions::Of(JobRecords(m_pHost), portName);
    ApplyPrintManagement();
    m_options.DecideColors(JobRecords(m_pHost));
}

std::string CPdfPrinter::GetPortName() const
{
    CApiSettings* pSettings = m_pHost->GetSettings();
    const std::optional<PrinterNames> names = pSettings ? GetPrinterNames(*pSettings) : std::nullopt;
    return names ? CopyString(names->port) : std::string();
}

std::string CPdfPrinter::CopyString(std::u16string_view text) const
{
    CApiSettings* pSettings = m_pHost->GetSettings();
    return ToMultiByte(text, pSettings ? pSettings->GetCodePage() : CodePage::Ansi);
}

uint32_t CPdfPrinter::GetPdfFileSize() const
{
    return m_pWriter ? m_pWriter->GetStreamSize() : 0;
}

// The device opens the document with what it decodes, so it gets the bytes that the security handler took.
std::string CPdfPrinter::GetEncodedOpenPassword() const
{
    const JobRecords job(m_pHost);
    const ModulePrivateData& module = job.module;
    return CPdfEncryptor::EncodePassword(
        CStdEncrypt::PasswordBytes(module.wSecurityLevel, module.szUserPassword.View(), job.settings.GetCodePage()));
}

CipherMethod CPdfPrinter::GetEncryptionMethod() const
{
    return m_pEncrypt ? m_pEncrypt->GetMethod() : CipherMethod::None;
}

bool CPdfPrinter::IsSameFont(const CFontInPrinter& record, uint32_t dwKey, CApiObjFont& font)
{
    return record.Matches(dwKey, *font.GetDescription());
}

uint32_t CPdfPrinter::HashFont(CApiObjFont& font)
{
    return CFontInPrinter::Hash(*font.GetDescription());
}

} // namespace dodezo
