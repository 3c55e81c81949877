// The input is a "Strings" resource.

#include "fuzz/support/Target.h"
#include "resources/StringResource.h"

using namespace dodezo;
using namespace dodezo::fuzz;

namespace {

void ReadSection(const StringResource& resource, size_t nSection)
{
    constexpr size_t FewUnits = 5;
    // The ids include both ends of the 16-bit range.
    for (const uint16_t nId : {0, 7, 915, 2624, 65535}) {
        const auto whole = resource.FindText(nSection, nId, SIZE_MAX);
        const auto cut = resource.FindText(nSection, nId, FewUnits);
        Require(!whole || whole->size() <= StringResource::LongestText, "no text is longer than the longest");
        // If the whole text is missing, the cut one must be too. A text of fewer than five units
        // must come back unshortened, because substr() then gives all of it.
        Require(whole ? cut == whole->substr(0, FewUnits) : !cut, "a text that is cut is the start of the whole");
    }
}

} // namespace

int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const auto resource = StringResource::Parse({pData, nSize});
    for (const uint16_t wLanguage : {0x0009, 0x0011, 0x0816}) {
        // A resource that can't be parsed counts as having no section, so such an input passes
        // without any lookup.
        if (const auto nSection = resource ? resource->FindSection(wLanguage) : std::nullopt)
            ReadSection(*resource, *nSection);
    }
    return 0;
}
