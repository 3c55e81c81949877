#include "platform/Resources.h"

#include "platform/posix/Paths.h"

#include <dlfcn.h>
#include <link.h>
#include <string_view>

// A resource is a note whose owner is the resource's type and whose number is its identifier. Notes are found through
// the program headers, so they need no exported symbol.

namespace dodezo::platform {
namespace {

struct Search {
    const link_map* pModule;
    std::string_view type;
    uint16_t nId;
    std::span<const uint8_t> found;
};

void SearchNotes(std::span<const uint8_t> notes, size_t nAlignment, Search& search)
{
    const auto aligned = [nAlignment](size_t offset) { return (offset + nAlignment - 1) / nAlignment * nAlignment; };
    for (size_t at = 0; at + sizeof(ElfW(Nhdr)) <= notes.size();) {
        const auto& note = *reinterpret_cast<const ElfW(Nhdr)*>(&notes[at]);
        const size_t dataAt = aligned(at + sizeof note + note.n_namesz);
        if (dataAt + note.n_descsz > notes.size())
            return;
        if (note.n_type == search.nId && note.n_namesz == search.type.size() + 1 &&
            search.type == std::string_view(reinterpret_cast<const char*>(&note + 1), search.type.size()))
            search.found = notes.subspan(dataAt, note.n_descsz);
        at = aligned(dataAt + note.n_descsz);
    }
}

int SearchModule(dl_phdr_info* pInfo, size_t /*nInfoSize*/, void* pSearch)
{
    auto& search = *static_cast<Search*>(pSearch);
    if (pInfo->dlpi_addr != search.pModule->l_addr)
        return 0;
    for (const ElfW(Phdr) & segment : std::span(pInfo->dlpi_phdr, pInfo->dlpi_phnum)) {
        const auto* pStart = reinterpret_cast<const uint8_t*>(pInfo->dlpi_addr + segment.p_vaddr);
        if (segment.p_type == PT_NOTE)
            SearchNotes({pStart, segment.p_memsz}, segment.p_align == 8 ? 8 : 4, search);
    }
    return 1;
}

} // namespace

ModuleHandle Resources::FindModule(const std::u16string& path)
{
    void* hModule = dlopen(path.empty() ? nullptr : NativePath(path).c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (hModule)
        dlclose(hModule); // whoever loaded it keeps it
    return static_cast<ModuleHandle>(hModule);
}

std::span<const uint8_t> Resources::Find(ModuleHandle hModule, const char* pszType, uint16_t nId)
{
    Search search = {nullptr, pszType, nId, {}};
    if (dlinfo(hModule ? hModule : Resources::FindModule(u""), RTLD_DI_LINKMAP, &search.pModule) == 0)
        dl_iterate_phdr(SearchModule, &search);
    return search.found;
}

} // namespace dodezo::platform
