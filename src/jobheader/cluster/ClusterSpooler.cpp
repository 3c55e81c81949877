#include "jobheader/CPDLInit.h"

#include "base/Trace.h"
#include "jobheader/cluster/ClusterApi.h"
#include "platform/System.h"

namespace dodezo {
namespace {

// The NODE of \\NODE\queue.
std::u16string_view FirstComponent(std::u16string_view path)
{
    path.remove_prefix(std::min(path.find_first_not_of(u'\\'), path.size()));
    return path.substr(0, path.find(u'\\'));
}

// The cluster is asked only until it has answered once.
bool FetchFromSpooler(const ClusterApi* pApi, ResourceProperty property, std::string_view label, std::u16string& text)
{
    if (!text.empty())
        return true;
    if (!pApi)
        return false;

    const ClusterApi::SpoolerAnswer answer = pApi->AskSpooler(property);
    if (!answer.text) {
        if (answer.bHasSpooler)
            DebugTrace("Print Spooler resource %s could not be retrieved", label);
        return false;
    }
    text = *answer.text;
    DebugTrace("Print Spooler resource %s: %s", label, text);
    return true;
}

} // namespace

void CPDLInit::LoadClusterApi()
{
    m_pClusterApi = ClusterApi::Load();
}

bool CPDLInit::IsClusterServer() const
{
    if (!m_pClusterApi || !IsWindows2003OrLater() || !m_pClusterApi->HasLocalCluster())
        return false;
    DebugTrace("It is a cluster server\n");
    return true;
}

void CPDLInit::VerifyClusterPort()
{
    if (!m_cluster.bClusterServer || !m_pClusterApi)
        return;

    const std::u16string port(HostText(JobRecords(m_pHost).settings.GetPortNameW()));
    const std::u16string_view server = FirstComponent(port);
    const std::optional<std::u16string> cluster = m_pClusterApi->LocalClusterName();
    if (cluster && !server.empty() && server != *cluster)
        m_cluster.bClusterServer = false;
}

bool CPDLInit::GetPrintSpoolerResourceID()
{
    const ScopeTrace trace("CPDLInit::GetPrintSpoolerResourceID ()");
    return FetchFromSpooler(m_pClusterApi.get(), ResourceProperty::Id, "ID", m_cluster.resourceId);
}

bool CPDLInit::GetPrintSpoolerResourceName()
{
    const ScopeTrace trace("CPDLInit::GetPrintSpoolerResourceName ()");
    return FetchFromSpooler(m_pClusterApi.get(), ResourceProperty::Name, "name", m_cluster.resourceName);
}

bool CPDLInit::GetW2k3ClusterDriverPath()
{
    const std::u16string systemFolder = platform::System::Get().SystemFolder();
    if (systemFolder.empty())
        return false;
    m_cluster.driverPath = systemFolder + u"\\spool\\drivers\\" + m_cluster.resourceId + u"\\Drivers";
    DebugTrace("CPDLInit::GetW2k3ClusterDriverPath - %s", m_cluster.driverPath);
    return true;
}

} // namespace dodezo
