/*
 * Writes the PJL lines that precede the PDF data of each repetition. InitPageSetup records the
 * first page's settings when that page starts, and SendJobHeader uses them after the last page,
 * when the host's settings may have moved on. Without a started page there is no m_setup;
 * PrintDocument then makes no repetitions, so the senders here can rely on it. The PDF is complete
 * by then, which is what lets its size be stated up front.
 */
#include "pdl/CDodEzo.h"

#include "base/Table.h"
#include "base/Trace.h"
#include "host/Language.h"
#include "host/MediaNames.h"
#include "printer/CPdfPrinter.h"

namespace dodezo {
namespace {

constexpr Row<uint16_t, std::string_view> PapersOfPdfJobsOnly[] = {
    {Paper::SRA3, "SRA3"},
    {Paper::Choukei3, "CHOUKEI3"},
    {Paper::SecondNagagata3, "NAGAGATA3"},
};

// The names above go first, then the common PJL names. A code that neither knows becomes LETTER
// for a user interface in United States English, and A4 for any other.
std::string_view PaperName(uint16_t wPaperCode, CApiSettings& settings)
{
    if (const auto name = LookUp(PapersOfPdfJobsOnly, wPaperCode))
        return *name;
    const bool bAmerican = LanguageId(settings.GetUILanguage()) == UnitedStatesEnglish;
    return PjlPaperName(wPaperCode).value_or(bAmerican ? "LETTER" : "A4");
}

} // namespace

// StartPage calls this only while m_setup is empty, so later pages do not change it; StartDocument
// empties it for the next job.
void CDodEzo::InitPageSetup()
{
    const JobRecords job(m_pHost);
    m_setup = PageSetup{
        .wPaperCode = job.PaperCode(Paper::Custom),
        .duplex = GetDuplexBinding(m_pHost),
        .dwRepeatCount = GetJobRepeatCount(m_pHost),
        .wMediaType = static_cast<uint16_t>(job.devMode.dmMediaType),
        .wEcoLevel = static_cast<uint16_t>(job.main.dwMainFlags.nEcoLevel),
        .bHalfSpeed = (job.main.bHalfSpeed & 1) != 0,
    };
}

// The order matters: the first UEL puts the device into PJL, and ENTERLANGUAGE must be the last
// line, since what follows it is read as the document.
void CDodEzo::SendJobHeader()
{
    const JobRecords job(m_pHost);

    // Whose job it is.
    SendUEL(m_pHost);
    SendPJL_JOBNAME(m_pHost);
    SendPJL_DOMAINNAME(m_pHost);
    SendPJL_FileSize();
    SendPJL_Password();
    SendPJL_SETHOLD(m_pHost);
    SendPJL_SETTESV2(m_pHost);
    SendPJL_SETLOGIN(m_pHost);
    SendPJL_RDYMSG(m_pHost);

    // How it is printed, and on what.
    SendResolutionLines(m_pHost);
    SendCopies(m_pHost);
    SendPJL_Media();
    SendInTraySelect(m_pHost);
    SendPJL_SETKJOBMANAGERCODE(m_pHost);
    SendPJL_Paper();
    SendPJL_Duplex();
    SendTonerLines(job);
    SendDeviceModeLines(job);

    SendPJL_ENTERLANGUAGE(m_pHost);
}

// Here and below, the senders read the host's settings, so the first page's values are put back there.
void CDodEzo::SendTonerLines(const JobRecords& job)
{
    // Colour mode and gloss go only to full-colour devices; trapping and grey printing go to all.
    if (job.model.IsFullColorDevice()) {
        SendPJL_SETKCOLORMODE(m_pHost);
        SendPJL_SETKGLOSS(m_pHost);
    }
    SendPJL_SETKTRAPPING(m_pHost);
    SendPJL_SETKPRINTGRAYS(m_pHost);

    // SendEconomyLines gets no level of its own, so the value has to be in place before the call.
    job.main.dwMainFlags.nEcoLevel = m_setup->wEcoLevel;
    SendEconomyLines(m_pHost);
}

void CDodEzo::SendDeviceModeLines(const JobRecords& job)
{
    if (job.model.Has(ModelCap::HalfSpeed)) {
        job.main.bHalfSpeed = m_setup->bHalfSpeed;
        SendPJL_SETKHALFSPEEDMODE(m_pHost);
    }
    if (job.model.Has(ModelCap::Tandem))
        SendPJL_SETMTANDEM(m_pHost);
    SendFinishNoticeLines(m_pHost);
    SendQuietModeLine(m_pHost);
}

void CDodEzo::SendPJL_FileSize()
{
    Stream(m_pHost).Write("@PJL SET LPARM:PDF KFILESIZE=").Format("%d\r\n", m_pPrinter->GetPdfFileSize());
}

// The line is left out when security is off or there is no password for opening.
void CDodEzo::SendPJL_Password()
{
    const std::string password = m_pPrinter->IsSecurityOn() ? m_pPrinter->GetEncodedOpenPassword() : "";
    if (!password.empty())
        Stream(m_pHost).Write("@PJL SET LPARM:PDF KPASSWORD=").Format("%s\r\n", password);
}

void CDodEzo::SendPJL_Media()
{
    const ScopeTrace trace("CDodEzo::SendPJL_Media()");
    Stream(m_pHost).Format("@PJL SET MEDIATYPE=%s\n", PjlMediaName(JobRecords(m_pHost), m_setup->wMediaType));
}

void CDodEzo::SendPJL_Paper()
{
    const JobRecords job(m_pHost);
    Stream(m_pHost).Write("@PJL SET PAPER=").Format("%s\r\n", PaperName(m_setup->wPaperCode, job.settings));
}

void CDodEzo::SendPJL_Duplex()
{
    SendDuplexLines(m_pHost, m_setup->duplex);
}

} // namespace dodezo
