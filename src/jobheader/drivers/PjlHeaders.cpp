// Devices expect the lines of a header in this order. A sender that is called without a condition has its own.

#include "jobheader/CPDLInit.h"

#include "host/Queries.h"
#include "platform/System.h"

namespace dodezo {
namespace {

using Sender = void (CPDLInit::*)(CApiPDLHost*);

// The lines that the "M" dialect sends or not as the device's option table says.
constexpr std::pair<OptionSwitch OptionTable::*, Sender> OptionalMLines[] = {
    {&OptionTable::sort, &CPDLInit::SendPJL_SETMSORT},
    {&OptionTable::booklet, &CPDLInit::SendPJL_SETMBOOKLET},
    {&OptionTable::stapler, &CPDLInit::SendPJL_SETMSTAPLER},
    {&OptionTable::holePunch, &CPDLInit::SendPJL_SETMHOLEPUNCH},
    {&OptionTable::cover, &CPDLInit::SendPJL_SETMCOVER},
    {&OptionTable::insertTray, &CPDLInit::SendPJL_SETMINSERTTRAY},
    {&OptionTable::input, &CPDLInit::SendPJL_SETMINPUT},
    {&OptionTable::jobManagerCode, &CPDLInit::SendPJL_SETMJOBMANAGERCODE},
    {&OptionTable::outputBin, &CPDLInit::SendPJL_SETMOUTBIN},
    {&OptionTable::tandem, &CPDLInit::SendPJL_SETMTANDEM},
    {&OptionTable::jobProcess, &CPDLInit::SendPJL_SETMJOBPROCESS},
    {&OptionTable::finish, &CPDLInit::SendPJL_SETFINISHM},
    {&OptionTable::quantity, &CPDLInit::SendPJL_SETQTY},
    {&OptionTable::plainOutputBin, &CPDLInit::SendPJL_SETOUTBINM},
    {&OptionTable::resolutionEnhancement, &CPDLInit::SendPJL_SETRET},
    {&OptionTable::jobReserve, &CPDLInit::SendPJL_SETMJOBRESERVE},
};

void SendStatusDestination(CPDLInit& header, CApiPDLHost* pHost)
{
    header.SendPJL_SETKSENDADDR(pHost);
    header.SendPJL_SETKSENDPORT(pHost);
    header.SendPJL_SETKLOCKKEY(pHost);
}

// The plug-ins may change the settings, so they hear of the job before anything is taken from those.
void SendJobStart(CPDLInit& header, CApiPDLHost* pHost)
{
    CPDLInit::NotifyExtensionObjects(pHost, 1, UINT32_MAX);
    header.SendDictaline_SEM6(pHost);
    header.SendUEL(pHost);

    const bool bStatusReports = JobRecords(pHost).main.dwStatusReports.bOn;
    header.SendPJL_OPMSG(pHost);
    if (bStatusReports) {
        SendStatusDestination(header, pHost);
        header.SendPJL_USTATUSON(pHost);
    }
    header.SendPJL_JOBNAME(pHost);
    if (bStatusReports) {
        header.SendStatusJobName(pHost);
        SendStatusDestination(header, pHost);
    }

    if (header.IsPcl())
        header.SendPJL_SETDUPLEX(pHost);
    header.SendPJL_SETTIMEOUT(pHost);
    header.SendPJL_RDYMSG(pHost);
}

void SendResolution(CPDLInit& header, CApiPDLHost* pHost)
{
    header.SendPJL_SETRESOLUTION(pHost);
    if (JobRecords(pHost).model.wResolutionConversion)
        header.SendPJL_SETKRESOLUTIONCONVERSION(pHost);
    header.SendPJL_SETBITSPERPIXEL(pHost);
}

bool IsKeptInDevice(const JobRecords& job)
{
    const JobOptionBits options = job.module.dwJobOptionBits;
    const bool bHasRoom = options.bStorageUnit || (options.bSpoolMemory && job.model.Has(ModelCap::HoldInSpoolMemory));
    return bHasRoom && (job.main.dwStorage.bOn || job.main.dwSeparation.bOn || job.main.dwJobProcess.bOn);
}

bool IsEarlyAnsiSystem(const JobRecords& job)
{
    return job.settings.GetEnvironmentCode() == AnsiEnvironment && platform::System::Get().Version().nMinor == 0;
}

void SendIdentification(CPDLInit& header, CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.module.dwJobFlags.bJobInfoComment)
        header.SendJobInfoComment(pHost);
    if (job.module.dwJobFlags.bApplicationComment)
        header.SendPJL_COMMENTAPP(pHost);
    header.SendPJL_DOMAINNAME(pHost);
    if (job.main.bCarbonCopy)
        header.SendPJL_COMMENTCARBONCOPY(pHost);
    if (job.model.Has(ModelCap::JobReference) && header.LoadIpHelper() && !IsEarlyAnsiSystem(job) &&
        !IsKeptInDevice(job)) {
        header.SendPJL_SETKPJRI(pHost);
        header.SendProductCodeComment(pHost);
    }
}

void SendEconomy(CPDLInit& header, CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.model.wEcoPrintLevels)
        header.SendPJL_SETKECOPRNLEVEL(pHost);
    else if (job.model.Has(ModelCap::EcoPercentages))
        header.SendPJL_SETKECOPLEVEL(pHost);
    else
        header.SendPJL_SETECONOMODE(pHost);
}

void SendFinishing(CPDLInit& header, CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    header.SendPJL_SETKBOOKLET(pHost);
    if (job.model.Has(ModelCap::FeedEdge))
        header.SendPJL_SETKFEEDEDGE(pHost);
    header.SendPJL_SETOUTBIN(pHost);
    header.SendPJL_SETKFOLD(pHost);
    if (job.settings.QueryFlag242()) {
        header.SendPJL_SETSTAPLEOPTION(pHost);
        header.SendPJL_SETKPUNCH(pHost);
    } else {
        header.SendPJL_SETSTAPLE(pHost);
        header.SendPJL_SETKPUNCHOPTION(pHost);
    }
    header.SendPJL_SETKROTATEDCOLLATION(pHost);
}

void SendAccountAndStorage(CPDLInit& header, CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    header.SendPJL_SETKJOBMANAGERCODE(pHost);
    if (job.model.Has(ModelCap::JobAccounting))
        header.SendPJL_SETMJOBMANAGERCODE(pHost);
    header.SendPJL_SETTESV2(pHost);
    header.SendPJL_SETLOGIN(pHost);
    header.SendPJL_SETUSERBOX(pHost);
    header.SendPJL_SETHOLD(pHost);
    if (job.model.Has(ModelCap::SpoolPrint))
        header.SendPJL_SETKJOBSPOOLPRINT(pHost);
    if (job.model.Has(ModelCap::Tandem))
        header.SendPJL_SETMTANDEM(pHost);
}

void SendImaging(CPDLInit& header, CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.model.IsFullColorDevice()) {
        header.SendPJL_SETKCOLORMODE(pHost);
        header.SendPJL_SETKGLOSS(pHost);
        header.SendAdjustmentValues(pHost);
    }
    header.SendPJL_SETKTRAPPING(pHost);
    header.SendPJL_SETKPAGESPERSHEET(pHost);
    if (job.model.Has(ModelCap::SecurityWatermark))
        header.SendPJL_SETKSECURITYWATERMARK(pHost);
    if (job.model.Has(ModelCap::HalfSpeed))
        header.SendPJL_SETKHALFSPEEDMODE(pHost);
    if (job.model.Has(ModelCap::BarcodeWidthAdjustment))
        header.SendPJL_SETKBARCODEWIDTHADJMODE(pHost);
    if (job.model.IsFullColorDevice())
        header.SendPJL_SETKCOLORPRODUCT(pHost);
}

void SendDeviceModes(CPDLInit& header, CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const bool bColorDevice = job.model.Has(ModelCap::ColorDevice);
    header.SendPJL_SETKPRINTGRAYS(pHost);
    if (job.model.Has(ModelCap::FinishNotice))
        header.SendJobFinishNotice(pHost);
    if (job.model.Has(ModelCap::SuspendMode))
        header.SendJobSuspendMode(pHost);
    if (job.model.Has(ModelCap::ScreenMode) && bColorDevice)
        header.SendPJL_SETKSCREENMODE(pHost);
    if (job.model.Has(ModelCap::MoirePrevention) && bColorDevice)
        header.SendPJL_SETKMOIREPREVENTION(pHost);
    if (job.model.Has(ModelCap::SuperResolution) && !job.module.dwRenderOptions.bRasterized)
        header.SendPJL_SETKSUPERRESOLUTION(pHost);
    if (job.model.Has(ModelCap::QuietMode) && job.module.bPdlSelector != PdlSelector::WithoutQuietMode)
        header.SendPJL_SETKQUIETMODE(pHost);
}

} // namespace

uint32_t CPDLInit::SendPJLJobHeader(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.model.Has(ModelCap::FontOffFirst))
        SendDictaline_FontOff(pHost);
    SendJobStart(*this, pHost);
    SendResolution(*this, pHost);
    SendIdentification(*this, pHost);
    SendEconomy(*this, pHost);
    SendFinishing(*this, pHost);
    SendAccountAndStorage(*this, pHost);
    SendImaging(*this, pHost);
    if (job.main.dwMainFlags.bEnvironmentReport)
        SendPJL_EnvironmentInfo(pHost);
    if (job.main.wDuplex.bManual && m_nPdlId == PdlId::PclVariant) {
        if (m_bAltHeaderToggle)
            SendPJL_SETKMANUALDUPLEX(pHost);
        m_bAltHeaderToggle = !m_bAltHeaderToggle;
    }
    SendDeviceModes(*this, pHost);
    return SendPJL_ENTERLANGUAGE(pHost);
}

uint32_t CPDLInit::SendPJLJobHeaderM(CApiPDLHost* pHost)
{
    const OptionTable* pOptions = JobRecords(pHost).settings.GetOptionTable();
    const OptionTable options = pOptions ? *pOptions : OptionTable();

    SendJobStart(*this, pHost);
    if (options.pageProtect.bOn)
        SendPJL_SETPAGEPROTECT(pHost);
    SendResolution(*this, pHost);
    SendEconomy(*this, pHost);
    SendPJL_SETTESV2(pHost);
    for (const auto& [pOption, pSender] : OptionalMLines) {
        if ((options.*pOption).bOn)
            (this->*pSender)(pHost);
    }
    return SendPJL_ENTERLANGUAGE(pHost);
}

void CPDLInit::NotifyExtensionObjects(CApiPDLHost* pHost, uint32_t a, uint32_t b)
{
    for (const PluginEntry& entry : Plugins(*pHost)) {
        const auto notify = [&](PluginCapability capability, auto pApplyOptions) {
            if (entry.pPlugin && entry.pPlugin->HasCapability(capability)) {
                const JobRecords job(pHost);
                (entry.pPlugin->*pApplyOptions)(job.module.bPdlSelector, &job.main, a, b);
            }
        };
        notify(PluginCapability::Options10, &CApiPlugin::ApplyOptions10);
        notify(PluginCapability::Options1, &CApiPlugin::ApplyOptions1);
    }
}

} // namespace dodezo
