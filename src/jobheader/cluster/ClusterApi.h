#pragma once

#include "platform/Library.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace dodezo {

// What the cluster can tell of a resource, by the control code that asks for it.
enum class ResourceProperty : uint32_t {
    Name = 0x01000029,
    Type = 0x0100002D,
    Id = 0x01000039,
};

// The system's server-cluster library, and the questions that the driver has for the local cluster.
class ClusterApi {
public:
    struct SpoolerAnswer {
        bool bHasSpooler = false;
        std::optional<std::u16string> text;
    };

    // Null unless the library is there with all of its procedures.
    static std::unique_ptr<ClusterApi> Load();

    explicit ClusterApi(platform::Library library) : m_library(std::move(library)) {}

    [[nodiscard]] bool HasLocalCluster() const;
    [[nodiscard]] std::optional<std::u16string> LocalClusterName() const;

    // A property of the first resource of the type "Print Spooler".
    [[nodiscard]] SpoolerAnswer AskSpooler(ResourceProperty property) const;

private:
    // The library's handles are opaque, and each kind has its own procedure to close it.
    using Close = int32_t(void* handle);
    using Handle = std::unique_ptr<void, Close*>;

    bool FindProcedures();
    [[nodiscard]] Handle OpenLocalCluster() const;
    [[nodiscard]] Handle OpenSpooler(const Handle& cluster) const;
    [[nodiscard]] std::optional<std::u16string> Ask(const Handle& resource, ResourceProperty property) const;

    platform::Library m_library;
    void* (*m_pOpenCluster)(const char16_t* pszName) = nullptr;
    uint32_t (*m_pGetClusterInformation)(void* hCluster, char16_t* pName, uint32_t* pUnits, void* pVersion) = nullptr;
    Close* m_pCloseCluster = nullptr;
    void* (*m_pClusterOpenEnum)(void* hCluster, uint32_t dwKinds) = nullptr;
    uint32_t (*m_pClusterEnum)(void* hEnum, uint32_t nIndex, uint32_t* pKind, char16_t* pName,
                               uint32_t* pUnits) = nullptr;
    Close* m_pClusterCloseEnum = nullptr;
    void* (*m_pOpenClusterResource)(void* hCluster, const char16_t* pszName) = nullptr;
    uint32_t (*m_pClusterResourceControl)(void* hResource, void* hNode, uint32_t dwCode, void* pIn, uint32_t nInBytes,
                                          void* pOut, uint32_t nOutBytes, uint32_t* pReturned) = nullptr;
    Close* m_pCloseClusterResource = nullptr;
};

} // namespace dodezo
