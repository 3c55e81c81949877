#include "jobheader/CPDLInit.h"

#include "host/Queries.h"

namespace dodezo {

bool CPDLInit::IsDictaline(CApiPDLHost* pHost)
{
    return TakesDictaline(JobRecords(pHost));
}

const MdBase* CPDLInit::UpdateModelFlags(CApiPDLHost* pHost)
{
    if (!pHost)
        return nullptr;
    const JobRecords job(pHost);
    m_nModelClass = job.model.ModelClass();
    m_nModelCode = job.model.ModelCode();
    m_bModelCode51Series |= m_nModelClass >= 3 && m_nModelCode >= 51 && m_nModelCode != 60;
    m_bModelCode62Series |= m_nModelClass >= 3 && m_nModelCode >= 62;
    return job.settings.GetModelData();
}

} // namespace dodezo
