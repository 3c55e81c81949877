#pragma once

#include "base/Format.h"
#include "platform/Library.h"
#include "support/TestFiles.h"

#include <iconv.h>
#include <memory>
#include <span>
#include <vector>

namespace dodezo::fuzz {

// Keeps the print-management client and the converters of some code pages loaded. Loading them anew for each input
// would take most of the time.
class HeldLibraries {
public:
    explicit HeldLibraries(std::span<const uint32_t> codePages)
    {
        platform::Loader::Get().Load(test::TestProgramFolder() + u"ZRPC60_EN.dll");
        for (const uint32_t nCodePage : codePages) {
            const iconv_t converter = iconv_open("UTF-16LE", Format("CP%d", nCodePage).c_str());
            if (reinterpret_cast<intptr_t>(converter) != -1)
                m_converters.emplace_back(converter, iconv_close);
        }
    }

private:
    std::vector<std::shared_ptr<void>> m_converters;
};

} // namespace dodezo::fuzz
