#include "printer/CPdfPrinter.h"

#include "base/Table.h"
#include "host/MediaNames.h"
#include "host/Queries.h"

// A print-management server looks for the paper and the medium at the head of the document. To a PDF reader these
// Dictaline commands are comments.

namespace dodezo {
namespace {

constexpr Row<uint16_t, std::string_view> LongEnvelopeNames[] = {
    {Paper::Kakugata2, "KAKUGATA2"},
    {Paper::Nagagata3, "NAGAGATA3"},
    {Paper::Nagagata4, "NAGAGATA4"},
    {Paper::Younaga3, "YOUNAGA3"},
};

} // namespace

bool CPdfPrinter::IsDictaline(const JobRecords& job)
{
    return TakesDictaline(job);
}

bool CPdfPrinter::CheckLongEnvelopeNames(const MdBase& model)
{
    return model.Has(ModelCap::WideModelCode) && model.IsOf51Series();
}

std::string_view CPdfPrinter::GetDictalinePaperName(const JobRecords& job, uint16_t wPaperCode)
{
    const auto envelope = LookUp(LongEnvelopeNames, wPaperCode);
    return envelope && CheckLongEnvelopeNames(job.model) ? *envelope : DictalinePaperName(job, wPaperCode);
}

std::string_view CPdfPrinter::GetDictalineMediaName(const JobRecords& job, uint16_t wMediaCode)
{
    return DictalineMediaName(job, wMediaCode);
}

void CPdfPrinter::SendPaperComment()
{
    const JobRecords job(m_pHost);
    const PaperRecord* pForm = job.settings.GetFormRecord();
    if (pForm && IsDictaline(job))
        m_pWriter->WriteFormat("%%!R! CMNT Paper=%s; EXIT;\r\n", GetDictalinePaperName(job, pForm->wPaperCode));
}

void CPdfPrinter::SendMediaTypeComment()
{
    const JobRecords job(m_pHost);
    const auto wMediaCode = static_cast<uint16_t>(job.devMode.dmMediaType);
    if (job.HasDevMode() && IsDictaline(job))
        m_pWriter->WriteFormat("%%!R! CMNT MediaType=%s; EXIT;\r\n", GetDictalineMediaName(job, wMediaCode));
}

} // namespace dodezo
