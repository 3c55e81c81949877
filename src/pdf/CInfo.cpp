#include "pdf/CInfo.h"

#include "base/Text.h"
#include "base/Trace.h"
#include "host/PdlHost.h"
#include "platform/Clock.h"
#include "platform/System.h"

namespace dodezo {
namespace {

constexpr size_t LongestText = 255;

std::u16string Author()
{
    const std::optional<std::u16string> name = platform::System::Get().UserName();
    if (!name)
        DebugTrace("CInfo::SetInfo(): 'Error --- Failed to get username.'\n");
    return std::u16string(CutText(name.value_or(u""), LongestText));
}

// The driver's 8.3 file name, with PD for its third and fourth letter, and our version.
std::string Creator(const DriverInfo* pDriver)
{
    constexpr size_t NameLength = 12;
    const std::u16string_view path = pDriver ? pDriver->wszModulePath.View() : u"";
    std::string name = Narrow(path.substr(path.size() - std::min(path.size(), NameLength)));
    if (name.size() >= 4)
        name.replace(2, 2, "PD");
    return name + " Version 5.2";
}

std::string Producer(CApiSettings* pSettings)
{
    return pSettings ? Narrow(HostText(pSettings->GetProducerNameW()).substr(0, LongestText)) : "";
}

// ISO 32000-1, 7.9.4.
std::string PresentDate()
{
    const platform::TimeZone zone = platform::Clock::Get().Zone();
    const platform::DateTime now = platform::Clock::Get().LocalTime();
    const int64_t nBias = int64_t{zone.nBias} + zone.nDaylightBias;
    return Format("D:%04d%02d%02d%02d%02d%02d%c%02d'%02u'", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                  now.wSecond, nBias > 0 ? '-' : '+', std::abs(nBias) / 60, std::abs(nBias) % 60);
}

} // namespace

void CInfo::SetInfo(CApiPDLHost* pHost)
{
    if (!pHost) {
        DebugTrace("CInfo::SetInfo(): 'Error --- pPrintJob is NULL!'\n");
        return;
    }
    m_title = CutText(HostText(pHost->GetDocumentName()), LongestText);
    m_author = Author();
    m_creator = Creator(pHost->GetDriverInfo());
    m_producer = Producer(pHost->GetSettings());
    m_creationDate = PresentDate();
}

const DocumentId& CInfo::GetDocumentId()
{
    constexpr size_t TitleUnits = 32;
    constexpr size_t RandomPart = 16;
    if (!m_id) {
        CPdfWriter* pWriter = GetWriter();
        const std::optional<Bytes> random = pWriter ? RandomBytes(pWriter->GetCrypto(), RandomPart) : std::nullopt;
        m_bRandomId = random.has_value();
        m_id = MD5Digest(WideBytes(std::u16string_view(m_title).substr(0, TitleUnits)), AsBytes(m_creator),
                         AsBytes(m_producer), AsBytes(m_creationDate), random.value_or(Bytes()));
    }
    return *m_id;
}

// The texts and the time are the same for two documents of one name saved within a second; so only the random bytes
// keep two such documents from sharing their key.
const DocumentId& CInfo::GetKeyingId()
{
    const DocumentId& id = GetDocumentId();
    if (CPdfWriter* pWriter = GetWriter(); pWriter && !m_bRandomId)
        pWriter->Fail(WriterError::Cipher);
    return id;
}

uint32_t CInfo::WriteObjectInfo()
{
    if (!HasWriter("CInfo"))
        return 0;
    const uint32_t nOffset = WriteObjectBegin();
    WriteStringEntry("CreationDate", m_creationDate);
    WriteStringEntry("Author", m_author);
    WriteStringEntry("Creator", m_creator);
    WriteStringEntry("Producer", m_producer);
    WriteStringEntry("Title", m_title);
    WriteObjectEnd();
    return nOffset;
}

} // namespace dodezo
