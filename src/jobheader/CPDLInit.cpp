#include "jobheader/CPDLInit.h"

#include "jobheader/cluster/ClusterApi.h"

namespace dodezo {

CPDLInit::CPDLInit()
{
    m_cluster.bClusterOs = IsWindows2003OrLater();
    if (m_cluster.bClusterOs)
        LoadClusterApi();
    m_cluster.bClusterServer = IsClusterServer();
}

CPDLInit::~CPDLInit() = default;

} // namespace dodezo
