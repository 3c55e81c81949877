#include "pdf/CExtGState.h"

namespace dodezo {

void CExtGState::SetAlpha(const TransparencyRecord& record)
{
    m_dwFillAlpha = record.dwFillAlpha;
    m_dwStrokeAlpha = record.dwStrokeAlpha;
}

uint32_t CExtGState::WriteObjectInfo()
{
    if (!HasWriter("CExtGState"))
        return 0;

    const uint32_t nOffset = WriteObjectBegin();
    Writer().WriteFormat("/CA %0.2f/ca %0.2f", m_dwStrokeAlpha / 1000.0, m_dwFillAlpha / 1000.0);
    WriteNameEntry("Type", "ExtGState");
    WriteObjectEnd();
    return nOffset;
}

} // namespace dodezo
