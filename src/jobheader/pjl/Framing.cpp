#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "base/Trace.h"
#include "jobheader/TextGuard.h"
#include "jobheader/text/PjlText.h"
#include "jobheader/user/UserName.h"
#include "platform/System.h"

namespace dodezo {
namespace {

constexpr std::string_view ReadyMessageOpening = "@PJL RDYMSG DISPLAY=\"";

constexpr Row<PdlId, std::string_view> LanguageWords[] = {
    {PdlId::PclXl, "PCLXL"}, {PdlId::Pcl, "PCL"},   {PdlId::PclVariant, "PCL"}, {PdlId::Vrse, "VRSE"},
    {PdlId::Pdf, "PDF"},     {PdlId::Zozi, "ZOZI"}, {PdlId::Dozav, "DOZAV"},
};

bool ShowsReadyMessage(const MdBase& model)
{
    return !model.Has(ModelCap::NoReadyMessage) && !model.Has(ModelCap::NoPanelMessages);
}

void TraceMissingDomain(uint32_t dwError)
{
    if (dwError != platform::AccountName::NoneMapped) {
        DebugTrace("    *** Cannot retrieve domain name. Error = %d\n", dwError);
        return;
    }
    // A local account has no domain, whatever this second query says.
    const auto local = platform::System::Get().QualifiedUserName(platform::AccountNameForm::SamCompatible);
    if (local.dwError != 0)
        DebugTrace("    *** Cannot retrieve domain name. Error1 = %d, Error2 = %d\n", dwError, local.dwError);
}

std::optional<std::string> UserDomain()
{
    const auto account = platform::System::Get().QualifiedUserName(platform::AccountNameForm::DnsDomain);
    if (account.dwError != 0) {
        TraceMissingDomain(account.dwError);
        return std::nullopt;
    }
    DebugTrace("CPDLInit::SendPJL_DOMAINNAME() complete domainname-username = %s", account.text);

    const std::string_view text = account.text;
    for (size_t i = 0; i < text.size(); i += CharacterLength(text.substr(i), CodePage::Ansi)) {
        if (text[i] == '\\')
            return account.text.substr(0, i);
    }
    DebugTrace("    *** No domain name retrieved. \n");
    return std::nullopt;
}

std::string FirstOwnerName(const JobRecords& job)
{
    if (job.module.szUserName1.IsEmpty())
        return LookUpUserName(job, CodePage::Ansi).value_or("");
    return std::string(job.module.szUserName1.View());
}

} // namespace

void CPDLInit::SendUEL(CApiPDLHost* pHost)
{
    Stream(pHost).Write("\x1B%-12345X");
}

void CPDLInit::SendPJL_JOBNAME(CApiPDLHost* pHost)
{
    if (const std::optional<std::string> name = FramingName(JobRecords(pHost)))
        Stream(pHost).QuotedLine("@PJL JOB NAME=\"", *name);
}

void CPDLInit::SendPJL_DOMAINNAME(CApiPDLHost* pHost)
{
    if (const std::optional<std::string> domain = pHost ? UserDomain() : std::nullopt)
        Stream(pHost).CommentLine("@PJL COMMENT=\"USERDOMAIN:", InDeviceEncoding(*domain, pHost));
}

void CPDLInit::SendPJL_RDYMSG(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!ShowsReadyMessage(job.model) || !job.module.dwJobFlags.bReadyMessage)
        return;
    // Decided on the bytes that go out: the backslash that their end may get cannot change the answer.
    const std::string owner = Guard(OwnerName(job));
    if (job.model.Has(ModelCap::AnyReadyMessage) || HasOnlyShortUtf8Chars(owner))
        Stream(pHost).QuotedLine(ReadyMessageOpening, owner);
}

uint32_t CPDLInit::SendPJL_ENTERLANGUAGE(CApiPDLHost* pHost)
{
    const PdlId language = JobRecords(pHost).HasMain() ? m_nPdlId : PdlId::PclXl;
    const std::optional<std::string_view> word = LookUp(LanguageWords, language);
    return word ? Stream(pHost).Write("@PJL ENTER LANGUAGE=").Format("%s \r\n", *word).Result() : 0;
}

void CPDLInit::SendPJL_EOJ(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const std::optional<std::string> name = FramingName(job);
    if (!name)
        return;
    Stream(pHost).QuotedLine("@PJL EOJ NAME=\"", *name);
    if (ShowsReadyMessage(job.model))
        Stream(pHost).QuotedLine(ReadyMessageOpening, "");
}

// The name for the lines that open and close the job; nothing for a device that gets neither.
std::optional<std::string> CPDLInit::FramingName(const JobRecords& job)
{
    std::optional<std::string> name = JobNameForDevice(&job.host);
    return job.model.FamilyCode() == ModelFamily::WithoutJobLines ? std::nullopt : std::move(name);
}

std::string CPDLInit::OwnerName(const JobRecords& job)
{
    switch (job.module.wPanelUserSource) {
    case OwnerNameSource::UserName1:
        return FirstOwnerName(job);
    case OwnerNameSource::UserName2:
        return std::string(job.module.szUserName2.View());
    }
    return ModifyJobName(&job.host);
}

} // namespace dodezo
