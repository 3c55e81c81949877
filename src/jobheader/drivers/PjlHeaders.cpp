// Devices expect the lines of a header in this order. A sender that is called without a condition has its own.

#include "jobheader/CPDLInit.h"

#include "host/Queries.h"
#include "jobheader/Surroundings.h"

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

// SendIdentification leaves out the job reference for such jobs. A setting counts only if the
// device can hold jobs at all.
bool IsKeptInDevice(const JobRecords& job)
{
    return job.DeviceCanHoldJobs() &&
           (job.main.dwStorage.bOn || job.main.dwSeparation.bOn || job.main.dwJobProcess.bOn);
}

} // namespace

uint32_t CPDLInit::SendPJLJobHeader(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    // Goes out ahead of SendJobStart, and so before the UEL that begins the PJL part.
    if (job.model.Has(ModelCap::FontOffFirst))
        SendDictaline_FontOff(pHost);
    SendJobStart(pHost);
    SendResolutionLines(pHost);
    SendIdentification(pHost);
    SendEconomyLines(pHost);
    SendFinishing(pHost);
    SendAccountAndStorage(pHost);
    SendImaging(pHost);
    if (job.main.dwMainFlags.bEnvironmentReport)
        SendPJL_EnvironmentInfo(pHost);
    if (job.main.wDuplex.bManual && m_nPdlId == PdlId::PclVariant) {
        // The line goes into every second header of this kind. The toggle is a member and keeps
        // its state from one call to the next; it turns only for manual duplex with PclVariant, so
        // headers of other jobs in between do not disturb the alternation.
        if (m_bAltHeaderToggle)
            SendPJL_SETKMANUALDUPLEX(pHost);
        m_bAltHeaderToggle = !m_bAltHeaderToggle;
    }
    SendDeviceModes(pHost);
    // Has to stay last: after ENTER LANGUAGE the device reads page language, and a PJL line sent
    // later would not be taken as one.
    return SendPJL_ENTERLANGUAGE(pHost);
}

uint32_t CPDLInit::SendPJLJobHeaderM(CApiPDLHost* pHost)
{
    const OptionTable* pOptions = JobRecords(pHost).settings.GetOptionTable();
    // Without a table from the host, a default-constructed one stands in, and its switches decide
    // which optional lines are sent.
    const OptionTable options = pOptions ? *pOptions : OptionTable();

    SendJobStart(pHost);
    if (options.pageProtect.bOn)
        SendPJL_SETPAGEPROTECT(pHost);
    SendResolutionLines(pHost);
    SendEconomyLines(pHost);
    SendPJL_SETTESV2(pHost);
    // The lines go out in the order of the array, so a new entry has to be placed where its line
    // belongs in the header. Each pair joins a member pointer for the switch with one for the
    // sender, both resolved here.
    for (const auto& [pOption, pSender] : OptionalMLines) {
        if ((options.*pOption).bOn)
            (this->*pSender)(pHost);
    }
    return SendPJL_ENTERLANGUAGE(pHost);
}

// The plug-ins may change the settings, so they hear of the job before anything is taken from those.
void CPDLInit::SendJobStart(CApiPDLHost* pHost)
{
    NotifyExtensionObjects(pHost, 1, UINT32_MAX);
    // This is a Dictaline block, so it precedes the UEL; the lines after the UEL are PJL.
    SendDictaline_SEM6(pHost);
    SendUEL(pHost);

    // Read after the plug-ins have been notified, and kept so that both status parts below follow
    // the same decision.
    const bool bStatusReports = JobRecords(pHost).main.dwStatusReports.bOn;
    SendPJL_OPMSG(pHost);
    if (bStatusReports) {
        SendStatusDestination(pHost);
        SendPJL_USTATUSON(pHost);
    }
    SendPJL_JOBNAME(pHost);
    // The destination is sent a second time after the job name: once before USTATUS is turned on,
    // and once more here.
    if (bStatusReports) {
        SendStatusJobName(pHost);
        SendStatusDestination(pHost);
    }

    if (IsPcl())
        SendPJL_SETDUPLEX(pHost);
    SendPJL_SETTIMEOUT(pHost);
    SendPJL_RDYMSG(pHost);
}

// Address, port and lock key belong together. SendJobStart calls this twice per job when status
// reports are on.
void CPDLInit::SendStatusDestination(CApiPDLHost* pHost)
{
    SendPJL_SETKSENDADDR(pHost);
    SendPJL_SETKSENDPORT(pHost);
    SendPJL_SETKLOCKKEY(pHost);
}

void CPDLInit::SendIdentification(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.module.dwJobFlags.bJobInfoComment)
        SendJobInfoComment(pHost);
    if (job.module.dwJobFlags.bApplicationComment)
        SendPJL_COMMENTAPP(pHost);
    SendPJL_DOMAINNAME(pHost);
    if (job.main.bCarbonCopy)
        SendPJL_COMMENTCARBONCOPY(pHost);
    // The order of the tests matters: LoadIpHelper runs only for models that have the job
    // reference. The product code comment depends on the same conditions and follows the reference
    // directly.
    if (job.model.Has(ModelCap::JobReference) && LoadIpHelper() && !IsEarlyAnsiHost(job) && !IsKeptInDevice(job)) {
        SendPJL_SETKPJRI(pHost);
        SendProductCodeComment(pHost);
    }
}

void CPDLInit::SendFinishing(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    SendPJL_SETKBOOKLET(pHost);
    if (job.model.Has(ModelCap::FeedEdge))
        SendPJL_SETKFEEDEDGE(pHost);
    SendPJL_SETOUTBIN(pHost);
    SendPJL_SETKFOLD(pHost);
    // The two branches pair the senders crosswise: with the flag set, the staple line is the
    // OPTION form and the punch line the plain one, and without it the reverse. Exchanging just
    // one of them would mix the two sets of rules.
    if (job.settings.QueryFlag242()) {
        SendPJL_SETSTAPLEOPTION(pHost);
        SendPJL_SETKPUNCH(pHost);
    } else {
        SendPJL_SETSTAPLE(pHost);
        SendPJL_SETKPUNCHOPTION(pHost);
    }
    SendPJL_SETKROTATEDCOLLATION(pHost);
}

// Job manager code, login, user box and hold are called without a condition here, while the M form
// of the code, spool print and tandem depend on the model.
void CPDLInit::SendAccountAndStorage(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    SendPJL_SETKJOBMANAGERCODE(pHost);
    if (job.model.Has(ModelCap::JobAccounting))
        SendPJL_SETMJOBMANAGERCODE(pHost);
    SendPJL_SETTESV2(pHost);
    SendPJL_SETLOGIN(pHost);
    SendPJL_SETUSERBOX(pHost);
    SendPJL_SETHOLD(pHost);
    if (job.model.Has(ModelCap::SpoolPrint))
        SendPJL_SETKJOBSPOOLPRINT(pHost);
    if (job.model.Has(ModelCap::Tandem))
        SendPJL_SETMTANDEM(pHost);
}

void CPDLInit::SendImaging(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.model.IsFullColorDevice()) {
        SendPJL_SETKCOLORMODE(pHost);
        SendPJL_SETKGLOSS(pHost);
        SendAdjustmentValues(pHost);
    }
    SendPJL_SETKTRAPPING(pHost);
    SendPJL_SETKPAGESPERSHEET(pHost);
    if (job.model.Has(ModelCap::SecurityWatermark))
        SendPJL_SETKSECURITYWATERMARK(pHost);
    if (job.model.Has(ModelCap::HalfSpeed))
        SendPJL_SETKHALFSPEEDMODE(pHost);
    if (job.model.Has(ModelCap::BarcodeWidthAdjustment))
        SendPJL_SETKBARCODEWIDTHADJMODE(pHost);
    // Asked a second time because the colour product line comes after trapping, pages per sheet
    // and the model's special modes, not with the other colour lines above.
    if (job.model.IsFullColorDevice())
        SendPJL_SETKCOLORPRODUCT(pHost);
}

void CPDLInit::SendDeviceModes(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    // A wider question than IsFullColorDevice in SendImaging may be, so the two are not
    // interchangeable. Screen mode and moire prevention need it in addition to their own
    // capability.
    const bool bColorDevice = job.model.Has(ModelCap::ColorDevice);
    SendPJL_SETKPRINTGRAYS(pHost);
    SendFinishNoticeLines(pHost);
    if (job.model.Has(ModelCap::ScreenMode) && bColorDevice)
        SendPJL_SETKSCREENMODE(pHost);
    if (job.model.Has(ModelCap::MoirePrevention) && bColorDevice)
        SendPJL_SETKMOIREPREVENTION(pHost);
    // Left out for rasterized jobs even if the model has the capability.
    if (job.model.Has(ModelCap::SuperResolution) && !job.module.dwRenderOptions.bRasterized)
        SendPJL_SETKSUPERRESOLUTION(pHost);
    SendQuietModeLine(pHost);
}

// Calls each plug-in for the option interfaces that it reports, Options10 before Options1; one
// with both is called twice. Entries without a plug-in are skipped. The plug-in gets a pointer to
// the main settings, and a and b are handed through unchanged: SendJobStart passes 1 and
// UINT32_MAX.
void CPDLInit::NotifyExtensionObjects(CApiPDLHost* pHost, uint32_t a, uint32_t b)
{
    for (const PluginEntry& entry : Plugins(*pHost)) {
        const auto notify = [&](PluginCapability capability, auto pApplyOptions) {
            if (entry.pPlugin && entry.pPlugin->HasCapability(capability)) {
                // Built anew for each call, so that the second interface does not work with a
                // JobRecords made before the first one ran.
                const JobRecords job(pHost);
                (entry.pPlugin->*pApplyOptions)(job.module.bPdlSelector, &job.main, a, b);
            }
        };
        notify(PluginCapability::Options10, &CApiPlugin::ApplyOptions10);
        notify(PluginCapability::Options1, &CApiPlugin::ApplyOptions1);
    }
}

} // namespace dodezo
