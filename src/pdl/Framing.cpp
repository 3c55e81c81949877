#include "pdl/CDodEzo.h"

namespace dodezo {

void CDodEzo::InitPageSetup()
{
    m_setup.emplace(PageSetup{.dwRepeatCount = 1});
}

void CDodEzo::SendJobHeader() {}

void CDodEzo::SendJobFooter() {}

} // namespace dodezo
