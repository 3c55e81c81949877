#include "module/Exports.h"

#include <dlfcn.h>

// The dynamic loader knows nothing of DllMain, so it is called from the library's own start and end.

namespace dodezo {
namespace {

// A library's handle is its link map.
platform::ModuleHandle OwnHandle()
{
    Dl_info info{};
    void* pLinkMap = nullptr;
    dladdr1(reinterpret_cast<void*>(&OwnHandle), &info, &pLinkMap, RTLD_DL_LINKMAP);
    return static_cast<platform::ModuleHandle>(pLinkMap);
}

[[gnu::constructor]] void Attach()
{
    DllMain(OwnHandle(), ProcessAttach, nullptr);
}

[[gnu::destructor]] void Detach()
{
    DllMain(OwnHandle(), ProcessDetach, nullptr);
}

} // namespace
} // namespace dodezo
