#include "jobheader/cluster/ClusterApi.h"

#include "base/Text.h"
#include "host/FixedText.h"

#include <algorithm>

namespace dodezo {
namespace {

constexpr uint32_t Success = 0;
constexpr uint32_t EnumerateResources = 4;
constexpr uint32_t ClusterNameUnits = 16;
constexpr uint32_t PropertyBytes = 260;

// Nothing calls these, but a library without them is not the one that the driver was made for.
constexpr const char* RegistryProcedures[] = {"GetClusterResourceKey", "ClusterRegOpenKey", "ClusterRegQueryValue",
                                              "ClusterRegCloseKey"};

} // namespace

std::unique_ptr<ClusterApi> ClusterApi::Load()
{
    auto pApi = std::make_unique<ClusterApi>(platform::Library::LoadSystem(u"ClusApi.dll"));
    return pApi->FindProcedures() ? std::move(pApi) : nullptr;
}

bool ClusterApi::FindProcedures()
{
    const auto find = [this]<class Function>(Function*& pProcedure, const char* pszName) {
        pProcedure = m_library.Find<Function>(pszName);
        return pProcedure != nullptr;
    };
    const auto exists = [this](const char* pszName) { return m_library.Find<void()>(pszName) != nullptr; };

    return find(m_pOpenCluster, "OpenCluster") && find(m_pGetClusterInformation, "GetClusterInformation") &&
           find(m_pCloseCluster, "CloseCluster") && find(m_pClusterOpenEnum, "ClusterOpenEnum") &&
           find(m_pClusterEnum, "ClusterEnum") && find(m_pClusterCloseEnum, "ClusterCloseEnum") &&
           find(m_pOpenClusterResource, "OpenClusterResource") &&
           find(m_pClusterResourceControl, "ClusterResourceControl") &&
           find(m_pCloseClusterResource, "CloseClusterResource") &&
           std::all_of(std::begin(RegistryProcedures), std::end(RegistryProcedures), exists);
}

bool ClusterApi::HasLocalCluster() const
{
    return OpenLocalCluster() != nullptr;
}

std::optional<std::u16string> ClusterApi::LocalClusterName() const
{
    const Handle cluster = OpenLocalCluster();
    FixedText<char16_t, ClusterNameUnits> name{};
    uint32_t nUnits = ClusterNameUnits;
    if (!cluster || m_pGetClusterInformation(cluster.get(), name.units, &nUnits, nullptr) != Success)
        return std::nullopt;
    return std::u16string(name.View());
}

ClusterApi::SpoolerAnswer ClusterApi::AskSpooler(ResourceProperty property) const
{
    const Handle cluster = OpenLocalCluster();
    if (!cluster)
        return {};
    const Handle spooler = OpenSpooler(cluster);
    if (!spooler)
        return {};
    return {true, Ask(spooler, property)};
}

ClusterApi::Handle ClusterApi::OpenLocalCluster() const
{
    return {m_pOpenCluster(nullptr), m_pCloseCluster};
}

ClusterApi::Handle ClusterApi::OpenSpooler(const Handle& cluster) const
{
    const Handle resources(m_pClusterOpenEnum(cluster.get(), EnumerateResources), m_pClusterCloseEnum);
    for (uint32_t nIndex = 0; resources; ++nIndex) {
        char16_t szName[MaxPath + 1] = {};
        uint32_t nUnits = MaxPath;
        uint32_t dwKind = 0;
        if (m_pClusterEnum(resources.get(), nIndex, &dwKind, szName, &nUnits) != Success)
            break;

        Handle resource(m_pOpenClusterResource(cluster.get(), szName), m_pCloseClusterResource);
        if (resource && EqualsIgnoringCase(Ask(resource, ResourceProperty::Type).value_or(u""), u"Print Spooler"))
            return resource;
    }
    return {nullptr, m_pCloseClusterResource};
}

std::optional<std::u16string> ClusterApi::Ask(const Handle& resource, ResourceProperty property) const
{
    FixedText<char16_t, PropertyBytes / sizeof(char16_t)> text{};
    uint32_t nReturned = 0;
    if (m_pClusterResourceControl(resource.get(), nullptr, static_cast<uint32_t>(property), nullptr, 0, text.units,
                                  PropertyBytes, &nReturned) != Success)
        return std::nullopt;
    return std::u16string(text.View());
}

} // namespace dodezo
