#include "printer/CPdfPrinter.h"

#include "base/FileReplacement.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "host/Naming.h"
#include "platform/System.h"
#include "printer/AutomaticName.h"

namespace dodezo {

// The stamp goes into the settings as well, so that the job header names a printed copy like the saved one.
std::u16string CPdfPrinter::TakeDateStamp(const JobRecords& job) const
{
    std::u16string stamp = Widen(DateStamp(platform::Clock::Get().LocalTime(), PrimaryLanguage(job.UILanguage())));
    job.module.szDateStamp.Assign(CopyString(stamp));
    return stamp;
}

std::u16string CPdfPrinter::TargetName(const JobRecords& job) const
{
    if (!m_options.bAutomaticName)
        return std::u16string(job.module.wszTargetFile.View());
    const std::u16string title(job.DocumentName());
    const std::u16string stamp = m_options.bDateStamp ? TakeDateStamp(job) : u"";
    return AutomaticName(job.module.wszDefaultFolder.View(), title, stamp);
}

bool CPdfPrinter::InitPdfHandle()
{
    if (IsSaveToFile()) {
        m_wszTargetFile = TargetName(JobRecords(m_pHost));
        if (m_wszTargetFile.empty()) {
            DebugTrace("CPdfPrinter::InitPdfHandle() - 'Error --- Save To File target filename is NULL!'\n");
            return false;
        }
    }

    m_hTempFile = platform::File::CreateTemporary(u"~QV");
    if (m_hTempFile)
        return true;
    DebugTrace("CPdfPrinter::InitPdfHandle() - 'Error CreateFile!' : %d\n", platform::System::Get().LastError());
    return false;
}

bool CPdfPrinter::RewindTempFile(std::string_view operation) const
{
    if (m_hTempFile && m_hTempFile.Seek(0))
        return true;
    DebugTrace("CPdfPrinter::%s() - 'Inexisting File Handle or No Temp file exists!'\n", operation);
    return false;
}

bool CPdfPrinter::DumpToSpooler()
{
    return RewindTempFile("DumpToSpooler") && m_pWriter->CopyFileToSink(m_hTempFile) == GetPdfFileSize();
}

bool CPdfPrinter::DumpToLocal()
{
    if (!RewindTempFile("DumpToLocal"))
        return false;
    if (!IsSaveToFile())
        return true;

    FileReplacement target(m_wszTargetFile);
    if (!target.Output()) {
        DebugTrace("CPdfPrinter::DumpToLocal() - 'Failed to create target PDF File!'\n");
        return false;
    }
    return m_pWriter->CopyFile(m_hTempFile, target.Output()) == GetPdfFileSize() && target.Commit();
}

} // namespace dodezo
