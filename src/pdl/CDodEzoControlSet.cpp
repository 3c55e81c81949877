#include "pdl/CDodEzoControlSet.h"

#include "host/ModulePrivateData.h"
#include "host/Settings.h"

namespace dodezo {

void CDodEzoControlSet::ResetPdlOptions(CApiSettings* pSettings)
{
    constexpr uint32_t DefaultPdlOptions = 1;
    ModulePrivateData* pModule = pSettings ? pSettings->GetModulePrivateData() : nullptr;
    if (pModule && pSettings->MapPdlSelector(pModule->bPdlSelector) == m_dwId)
        pModule->dwPdlOptionBits = DefaultPdlOptions;
}

} // namespace dodezo
