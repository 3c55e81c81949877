#include "pdf/CPdfObject.h"

#include "base/Trace.h"

namespace dodezo {

uint32_t CPdfObject::WriteObjectBegin()
{
    return SetFileOffset(Writer().Write(m_nObject, " 0 obj\r<<"));
}

void CPdfObject::WriteObjectEnd()
{
    Writer().WriteString(">>\rendobj\r");
}

bool CPdfObject::HasWriter(std::string_view className, std::string_view operation) const
{
    if (!m_pWriter)
        DebugTrace("%s::%s(): 'Error --- CPdfWriter is NULL!'\n", className, operation);
    return m_pWriter != nullptr;
}

void CPdfObject::WriteIntegerEntry(std::string_view key, int64_t value) const
{
    Writer().Write('/', key, ' ', value);
}

void CPdfObject::WriteNameEntry(std::string_view key, std::string_view name) const
{
    Writer().Write('/', key, '/', name);
}

void CPdfObject::WriteReferenceEntry(std::string_view key, uint32_t nObject) const
{
    Writer().Write('/', key, ' ', nObject, " 0 R");
}

void CPdfObject::WriteStringEntry(std::string_view key, std::string_view text) const
{
    Writer().Write('/', key);
    Writer().WriteLiteralString(text, m_nObject);
}

void CPdfObject::WriteStringEntry(std::string_view key, std::u16string_view text) const
{
    Writer().Write('/', key);
    Writer().WriteUnicodeString(text, m_nObject);
}

uint32_t CLength::WriteObjectInfo()
{
    if (!HasWriter("CLength"))
        return 0;
    if (m_nLength == 0) {
        DebugTrace("CLength::WriteObjectInfo(): 'Error --- Length is 0!'\n");
        return 0;
    }
    const uint32_t nOffset = WriteObjectBegin();
    Writer().Write(m_nLength);
    WriteObjectEnd();
    return nOffset;
}

uint32_t CLength::WriteObjectBegin()
{
    return SetFileOffset(Writer().Write(GetObjectNumber(), " 0 obj\r"));
}

void CLength::WriteObjectEnd()
{
    Writer().WriteString("\rendobj\r");
}

} // namespace dodezo
