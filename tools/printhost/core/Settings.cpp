/*
 * Implements a printer's settings and its module table on plain members, maps and strings. Stored
 * values leave through HandOutValue, which keeps one rule for size queries and short buffers, and
 * texts leave through CopyInto, which cuts them to the room given. Page sizes all derive from
 * paperSize, turned when the orientation asks for it. Several answers are pointers into the
 * object, so they hold only until the member behind them changes.
 */
#include "printhost/core/Settings.h"

#include "base/Format.h"

#include <algorithm>
#include <functional>

namespace printhost {

// pSize carries the room in and the value's size out. For a value of 10 bytes, a null buffer gives
// true and 10, while a room of 4 gives false and 10 with nothing copied. A missing value leaves
// pSize as it was.
bool HandOutValue(const Bytes* pValue, void* pBuffer, uint32_t* pSize)
{
    if (!pValue)
        return false;
    // Has to be worked out before the next line overwrites the room with the size.
    const bool bFits = pValue->size() <= *pSize;
    *pSize = static_cast<uint32_t>(pValue->size());
    if (pBuffer && bFits)
        std::copy(pValue->begin(), pValue->end(), static_cast<uint8_t*>(pBuffer));
    return !pBuffer || bFits;
}

bool HandOutValue(const ValueStore& store, const std::string& name, void* pBuffer, uint32_t* pSize)
{
    // find, unlike the index operator, adds no empty entry for a name that is merely asked about.
    const auto found = store.find(name);
    return HandOutValue(found == store.end() ? nullptr : &found->second, pBuffer, pSize);
}

bool ModuleTable::GetModuleRegistryEntry(const char* pszName, ModuleRegistryEntry* pEntry)
{
    // When the name is unknown, pEntry is left untouched.
    const auto found = entries.find(pszName);
    if (found != entries.end())
        *pEntry = found->second;
    return found != entries.end();
}

bool ModuleTable::SetModuleRegistryEntry(const char* pszName, const ModuleRegistryEntry* pEntry)
{
    entries[pszName] = *pEntry;
    return true;
}

void ModuleTable::RemoveModuleRegistryEntry(const char* pszPrefix, uint32_t nIndex)
{
    // Removes one exact name, not all that share the prefix: "Mod" and 3 erase "Mod3" alone. An
    // unknown name changes nothing.
    entries.erase(Format("%s%u", pszPrefix, nIndex));
}

void ModuleTable::AnsiToWide(char16_t* pOut, const char* pszIn, uint32_t /*dwFlags*/)
{
    // No room is passed in, so pOut must hold MaxPath units; a longer text is cut.
    CopyInto(pOut, MaxPath, ToWide(pszIn, CodePage::Ansi));
}

uint64_t ModuleTable::GetModuleFileValue(const char16_t* pszPath)
{
    // Hashes the path's text and never opens the file. Equal paths give equal values within one
    // run, but the number is not fit for storing.
    return std::hash<std::u16string_view>()(pszPath);
}

const char* ModuleTable::FormatModuleFileName(const char* pszPattern)
{
    // The result lives in m_fileName, so the next call, including one through
    // FormatModuleFileNameW, replaces the text behind the returned pointer.
    m_fileName = Format(pszPattern, "EN");
    return m_fileName.c_str();
}

void ModuleTable::FormatModuleFileNameW(const char16_t* pszPattern, char16_t* pOut, uint32_t nUnits)
{
    CopyInto(pOut, nUnits, Widen(FormatModuleFileName(Narrow(pszPattern).c_str())));
}

Settings::Settings()
{
    resolution.wDpiX = 600;
    resolution.wDpiY = 600;
    resolution.bColorKind = ResolutionInfo::Color;
}

// The texts are left where they are, in place of following the record as the spooler's do.
bool Settings::GetPrinterInfo(uint32_t /*dwLevel*/, void* pBuffer, uint32_t dwSize, uint32_t* pNeeded)
{
    *pNeeded = sizeof(PrinterInfo);
    // The needed size is already set here, so a first call with a null buffer learns it although
    // it returns false. HandOutValue differs, as it returns true for such a query.
    if (!pBuffer || dwSize < sizeof(PrinterInfo))
        return false;
    *static_cast<PrinterInfo*>(pBuffer) = {serverName.c_str(), printerName.c_str(), nullptr, portName.units};
    return true;
}

void* Settings::GetPrivateItem(PrivateItem kind, uint32_t /*nIndex*/)
{
    return kind == PrivateItem::Main ? GetMainPrivateData() : nullptr;
}

const void* Settings::GetModelItem(ModelItem kind, uint32_t nIndex)
{
    if (kind == ModelItem::Base)
        return GetModelData();
    // An index past the end gives null. The pointer leads into papers and ends when that vector
    // grows.
    return kind == ModelItem::Paper && nIndex < papers.size() ? &papers[nIndex] : nullptr;
}

uint32_t Settings::GetModelItemCount(ModelItem kind)
{
    return kind == ModelItem::Paper ? static_cast<uint32_t>(papers.size()) : 0;
}

void Settings::GetPageMetricsA(PageMetrics* pSize, uint32_t nOrientation, uint32_t /*dwFlags*/)
{
    GetPageMetricsB(pSize, nOrientation);
}

void Settings::GetPageMetricsB(PageMetrics* pSize, uint32_t nOrientation)
{
    // Asks through the virtual call, so a derived class that maps its settings differently changes
    // the page size as well. Landscape turns 4961 x 7016 into 7016 x 4961.
    const bool bLandscape = GetOrientationForSetting(nOrientation) == Orientation::Landscape;
    *pSize = bLandscape ? PageMetrics{paperSize.y, paperSize.x} : paperSize;
}

Orientation Settings::GetOrientationForSetting(uint32_t nOrientation)
{
    // Any number other than Landscape counts as Portrait, so unknown settings still get an upright
    // page.
    return static_cast<Orientation>(nOrientation) == Orientation::Landscape ? Orientation::Landscape
                                                                            : Orientation::Portrait;
}

void Settings::ToMultiByteStringN(char* pOut, uint32_t nBytes, const char16_t* pszIn, uint32_t /*dwFlags*/)
{
    CopyInto(pOut, nBytes, ToMultiByte(pszIn, nCodePage));
}

void Settings::ToWideStringN(char16_t* pOut, uint32_t nUnits, const char* pszIn, uint32_t /*dwFlags*/)
{
    CopyInto(pOut, nUnits, ToWide(pszIn, nCodePage));
}

void Settings::CopyWideString(char16_t* pOut, const char16_t* pszIn)
{
    CopyInto(pOut, MaxPath, std::u16string(pszIn));
}

void Settings::ToWideString(char16_t* pOut, const char* pszIn, uint32_t dwFlags)
{
    Settings::ToWideStringN(pOut, MaxPath, pszIn, dwFlags);
}

void Settings::ToMultiByteString(char* pOut, const char16_t* pszIn, uint32_t dwFlags)
{
    Settings::ToMultiByteStringN(pOut, MaxPath, pszIn, dwFlags);
}

bool Settings::ReadSharedValue(const char* pszName, void* pBuffer, uint32_t* pSize)
{
    return HandOutValue(sharedValues, pszName, pBuffer, pSize);
}

bool Settings::WriteSharedValue(const char* pszName, const void* pData, uint32_t dwSize, uint32_t /*dwType*/)
{
    const auto* pBytes = static_cast<const uint8_t*>(pData);
    // Creates the entry or replaces the whole old value. A size of 0 stores an empty value, which
    // a later read still finds and reports with size 0. The type is not kept.
    sharedValues[pszName].assign(pBytes, pBytes + dwSize);
    return true;
}

} // namespace printhost
