#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "host/Queries.h"

namespace dodezo {

bool CPDLInit::IsUnicodeModel(CApiPDLHost* pHost)
{
    return IsModelSwitchOn(*pHost, "IsUnicodeModel");
}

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
    m_bModelCode51Series |= job.model.IsOf51Series();
    m_bModelCode62Series |= job.model.IsOf62Series();
    return job.settings.GetModelData();
}

bool CPDLInit::IsModelCode62Plus(CApiPDLHost* pHost)
{
    if (!pHost)
        return false;
    const JobRecords job(pHost);
    return job.model.IsOf62Series() && job.model.ModelCode() != 70;
}

// The host numbers its feature sets from 2. The bound, far above any real count, keeps a host that answers every
// number from holding the job for ever.
bool CPDLInit::HasFeatureSet(CApiPDLHost* pHost, std::string_view name)
{
    constexpr uint32_t LastFeatureSet = 1001;
    const JobRecords job(pHost);
    if (!job.settings.GetModuleManager())
        return false;

    for (uint32_t number = 2; number <= LastFeatureSet; ++number) {
        auto record = FeatureSet();
        if (!job.settings.GetFeatureSet(Format("FeatureSet%d", number).c_str(), &record))
            return false;
        if (record.szName.View() == name)
            return true;
    }
    return false;
}

bool CPDLInit::AskPluginOfKind5(CApiPDLHost* pHost)
{
    CApiPlugin* pPlugin = FindPlugin(*pHost, PluginCapability::JobQuery);
    return pPlugin && pPlugin->InvokeJobQuery(pHost);
}

bool CPDLInit::IsCodePair13And11(CApiLayoutInfo* pLayout, uint32_t nFirst, uint32_t nSecond)
{
    return pLayout && (pLayout->IsActive() || pLayout->IsPending()) && nFirst == 13 && nSecond == 11;
}

uint32_t CPDLInit::GetModeFactor() const
{
    constexpr Row<uint16_t, uint32_t> Factors[] = {{2, 2}, {3, 1}};
    const uint16_t nMode = JobRecords(m_pHost).main.wQuality.nFactorMode;
    return LookUp(Factors, nMode).value_or(4);
}

} // namespace dodezo
