// Stands in for ClusApi.dll.

#include "ClusterLibrary.h"

#include <cstdint>

using dodezo::test::TestCluster;

namespace {

constexpr uint32_t Failure = 1;

TestCluster* g_pCluster = nullptr;

void* Opened(void* handle)
{
    g_pCluster->nOpenHandles += handle != nullptr;
    return handle;
}

// A handle that is given to the wrong procedure stays open.
int Closed(bool bRightKind)
{
    g_pCluster->nOpenHandles -= bRightKind;
    return bRightKind;
}

uint32_t HandOut(const std::u16string& text, void* pBuffer, uint32_t nUnits)
{
    if (text.empty() || text.size() >= nUnits)
        return Failure;
    std::char_traits<char16_t>::copy(static_cast<char16_t*>(pBuffer), text.c_str(), text.size() + 1);
    return 0;
}

} // namespace

extern "C" {

void Install(TestCluster* pCluster)
{
    g_pCluster = pCluster;
}

void* OpenCluster(const char16_t*)
{
    return Opened(g_pCluster->name.empty() ? nullptr : g_pCluster);
}

int CloseCluster(void* hCluster)
{
    return Closed(hCluster == g_pCluster);
}

uint32_t GetClusterInformation(void*, char16_t* pName, uint32_t* pUnits, void*)
{
    return HandOut(g_pCluster->name, pName, *pUnits);
}

void* ClusterOpenEnum(void*, uint32_t dwKinds)
{
    return Opened(dwKinds == 4 ? &g_pCluster->resources : nullptr);
}

int ClusterCloseEnum(void* hEnum)
{
    return Closed(hEnum == &g_pCluster->resources);
}

uint32_t ClusterEnum(void*, uint32_t nIndex, uint32_t*, char16_t* pName, uint32_t* pUnits)
{
    if (nIndex >= g_pCluster->resources.size())
        return Failure;
    const std::u16string& name = g_pCluster->resources[nIndex].name;
    const uint32_t dwResult = HandOut(name, pName, *pUnits);
    *pUnits = static_cast<uint32_t>(name.size());
    return dwResult;
}

void* OpenClusterResource(void*, const char16_t* pszName)
{
    for (TestCluster::Resource& resource : g_pCluster->resources) {
        if (resource.bOpens && resource.name == pszName)
            return Opened(&resource);
    }
    return nullptr;
}

int CloseClusterResource(void* hResource)
{
    return Closed(hResource != g_pCluster && hResource != &g_pCluster->resources);
}

uint32_t ClusterResourceControl(TestCluster::Resource* pResource, void*, uint32_t dwCode, void*, uint32_t, void* pOut,
                                uint32_t nBytes, uint32_t*)
{
    switch (dwCode) {
    case 0x01000029:
        return HandOut(pResource->name, pOut, nBytes / 2);
    case 0x0100002D:
        return HandOut(pResource->type, pOut, nBytes / 2);
    case 0x01000039:
        return HandOut(pResource->id, pOut, nBytes / 2);
    default:
        return Failure;
    }
}

void GetClusterResourceKey() {}
void ClusterRegOpenKey() {}
void ClusterRegQueryValue() {}
void ClusterRegCloseKey() {}

} // extern "C"
