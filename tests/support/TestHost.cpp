/*
 * Answers the driver core's questions from containers and flags that a test fills in, and keeps
 * what the core asked and wrote. An override looks for the test's answer first; without one it
 * falls back to the printhost base or reports that there is nothing. Calls on the host and on its
 * settings go into one shared log, so their order relative to each other is kept, while the calls
 * that build key names have a log of their own. Several answers are pointers into the test's own
 * containers, which must stay unchanged while such a pointer is in use.
 */
#include "support/TestHost.h"

#include "base/Format.h"

#include <algorithm>
#include <cstring>

namespace dodezo::test {
namespace {

// Gives a pointer into the map, so that a miss is a null and, unlike with operator[], adds no
// entry. The pointer holds until that entry is erased.
template <class Map, class Key>
auto* Find(Map& map, const Key& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <class Char>
Bytes Terminated(std::basic_string_view<Char> text)
{
    // The vector starts zeroed and one character longer than the text, which leaves the terminator
    // in place: "ab" takes 3 bytes as char and 6 as char16_t.
    Bytes value((text.size() + 1) * sizeof(Char));
    std::copy_n(reinterpret_cast<const uint8_t*>(text.data()), text.size() * sizeof(Char), value.begin());
    return value;
}

} // namespace

std::vector<LongPrinterName> LongPrinterNames()
{
    // In code page 932 U+3042 takes two bytes. So letters plus one of them is 236 + 2 = 238 bytes,
    // and longer is 218 + 41 * 2 = 300. The 9 that are left of it in the last row make 218 + 18 =
    // 236 bytes.
    const std::u16string letters(236, u'k');
    const std::u16string longer = letters.substr(18) + std::u16string(41, u'\u3042');
    return {
        {std::u16string(238, u'k'), true, std::u16string(237, u'k')},
        {letters + u'\u3042', true, letters}, // the last character would end beyond the buffer
        {letters + u'\u3042', false, letters},
        {longer, true, std::nullopt},
        {longer, false, letters.substr(18) + std::u16string(9, u'\u3042')},
    };
}

Bytes TextValue(std::string_view text)
{
    return Terminated(text);
}

Bytes WideValue(std::u16string_view text)
{
    return Terminated(text);
}

Bytes NumberValue(uint32_t value)
{
    const ByteView bytes = BytesOf(value);
    // The view looks at the parameter, so its bytes are copied out before the function returns.
    return {bytes.begin(), bytes.end()};
}

void CallLog::Add(std::string_view operation)
{
    if (bOn)
        calls.emplace_back(operation);
}

void CallLog::Add(std::string_view operation, std::string_view argument)
{
    if (bOn)
        calls.emplace_back(operation).append("(").append(argument).append(")");
}

void CallLog::Add(std::string_view operation, std::u16string_view argument)
{
    // The switch is tested here as well, since the conversion to UTF-8 would allocate even with
    // the log off.
    if (bOn)
        Add(operation, ToUtf8(argument));
}

const ResolutionInfo* TestSettings::GetResolutionInfo()
{
    calls.Add("GetResolutionInfo");
    return Settings::GetResolutionInfo();
}

uint32_t TestSettings::GetUILanguage()
{
    calls.Add("GetUILanguage");
    return Settings::GetUILanguage();
}

uint32_t TestSettings::GetCodePage()
{
    calls.Add("GetCodePage");
    return Settings::GetCodePage();
}

void* TestSettings::GetPrivateItem(PrivateItem kind, uint32_t nIndex)
{
    // An unset watermark gives null and does not fall back to the base; the index plays no part in
    // it.
    return kind == PrivateItem::SecurityWatermark ? OrNull(watermark) : Settings::GetPrivateItem(kind, nIndex);
}

const void* TestSettings::GetModelItem(ModelItem kind, uint32_t nIndex)
{
    const auto* pRecords = Find(codeRecords, kind);
    // An index past the test's records goes to the base: with two records, 0 and 1 are answered
    // here and 2 is not.
    return pRecords && nIndex < pRecords->size() ? &(*pRecords)[nIndex] : Settings::GetModelItem(kind, nIndex);
}

bool TestSettings::GetFeatureSet(const char* pszName, FeatureSet* pRecord)
{
    // Counts each query, whether it is answered or not.
    ++nFeatureSetQueries;
    const std::string* pName = Find(featureSets, pszName);
    if (pName) {
        pRecord->szName.Assign(*pName);
        return true;
    }
    // Only names that featureSets lacks use up this number. With 2, the first two such queries
    // succeed and the third fails, leaving the record as it was.
    if (nFurtherFeatureSets == 0)
        return false;
    --nFurtherFeatureSets;
    pRecord->szName.Assign("further");
    return true;
}

const char* TestSettings::GetJobIdString(const char* pszName)
{
    const std::string* pId = Find(jobIds, pszName);
    return pId ? pId->c_str() : nullptr;
}

uint32_t TestSettings::LoadHostString(uint32_t nId, char16_t* pBuffer, uint32_t nUnits, uint32_t)
{
    // An id without a string gets an empty one through operator[], so the answer is then an empty
    // text of length 0.
    printhost::CopyInto(pBuffer, nUnits, hostStrings[nId]);
    // Counted in the buffer up to its terminator, so the result is the length that the caller can
    // read there, not that of the stored string.
    return static_cast<uint32_t>(std::u16string_view(pBuffer).size());
}

uint32_t TestSettings::MapInputSlot(uint32_t nSource)
{
    const uint32_t* pSlot = Find(inputSlots, nSource);
    return pSlot ? *pSlot : nSource;
}

bool TestSettings::LookUpMediaCode(uint32_t dwKind, uint32_t, uint32_t nCode, uint32_t* pResult, uint32_t)
{
    const uint32_t* pCode = Find(mediaCodes, std::pair(dwKind, nCode));
    // On a miss the caller's result keeps its old value.
    if (pCode)
        *pResult = *pCode;
    return pCode != nullptr;
}

bool TestSettings::ReadUserValue(const char* pszName, void* pBuffer, uint32_t* pSize)
{
    // Noted before the lookup, so that a query for a value that does not exist shows up too.
    calls.Add("ReadUserValue", pszName);
    return printhost::HandOutValue(userValues, pszName, pBuffer, pSize);
}

bool TestSettings::ReadSharedValue(const char* pszName, void* pBuffer, uint32_t* pSize)
{
    calls.Add("ReadSharedValue", pszName);
    return Settings::ReadSharedValue(pszName, pBuffer, pSize);
}

bool TestSettings::ReadHostValue(const char16_t* pszName, void* pBuffer, uint32_t* pSize, uint32_t)
{
    // The store is keyed by narrow names, hence the conversion of the host's wide one.
    return printhost::HandOutValue(hostValues, Narrow(pszName), pBuffer, pSize);
}

bool TestSettings::WriteSharedValue(const char* pszName, const void* pData, uint32_t dwSize, uint32_t dwType)
{
    // While writing is switched off the base is not called, so the stored values stay as they are.
    return bSharedValuesWritable && Settings::WriteSharedValue(pszName, pData, dwSize, dwType);
}

void TestSettings::PrependRootW(char16_t* pOut, const char16_t* pszRoot)
{
    // The log gets the root that the module asked for, even where registryRoot replaces it in the
    // output.
    keyNames.Add("PrependRootW", std::u16string_view(pszRoot));
    Settings::PrependRootW(pOut, registryRoot ? registryRoot->c_str() : pszRoot);
}

// Like a driver's host, this one changes some names before the module turns their backslashes into commas: a comma
// becomes "_", so that the key of a printer "a,b" is not the key of "a\b". In the tests' code pages no byte of a
// double-byte character is a comma.
void TestSettings::MakeKeyName(char* pszName)
{
    // The name is edited in place, so it has to be logged before its commas are replaced.
    keyNames.Add("MakeKeyName", std::string_view(pszName));
    std::replace(pszName, pszName + std::strlen(pszName), ',', '_');
}

// The conversion is made only for a host that refuses, since the fault tests count the blocks of the others.
template <class Char, class Convert>
bool TestSettings::Refuses(Char* pOut, size_t nUnits, Convert convert)
{
    // The size leaves out the terminator, hence >=: a buffer of 260 units takes a text of 259 and
    // refuses one of 260. A buffer of no units refuses everything.
    const bool bRefused = bRefusesLongTexts && convert().size() >= nUnits;
    // A refused text leaves an empty string behind, provided that there is room for the
    // terminator.
    if (bRefused && nUnits > 0)
        pOut[0] = Char();
    return bRefused;
}

void TestSettings::ToMultiByteStringN(char* pOut, uint32_t nBytes, const char16_t* pszIn, uint32_t dwFlags)
{
    keyNames.Add("ToMultiByteStringN", std::u16string_view(pszIn));
    if (!Refuses(pOut, nBytes, [&] { return ToMultiByte(pszIn, nCodePage); }))
        Settings::ToMultiByteStringN(pOut, nBytes, pszIn, dwFlags);
}

void TestSettings::ToWideStringN(char16_t* pOut, uint32_t nUnits, const char* pszIn, uint32_t dwFlags)
{
    keyNames.Add("ToWideStringN", std::string_view(pszIn));
    // A set wideAnswer comes before the refusal, so bRefusesLongTexts has no effect on it.
    if (wideAnswer)
        printhost::CopyInto(pOut, nUnits, *wideAnswer);
    else if (!Refuses(pOut, nUnits, [&] { return ToWide(pszIn, nCodePage); }))
        Settings::ToWideStringN(pOut, nUnits, pszIn, dwFlags);
}

void TestSettings::CopyWideString(char16_t* pOut, const char16_t* pszIn)
{
    keyNames.Add("CopyWideString", std::u16string_view(pszIn));
    Settings::CopyWideString(pOut, pszIn);
}

void TestSettings::ToWideString(char16_t* pOut, const char* pszIn, uint32_t dwFlags)
{
    keyNames.Add("ToWideString", std::string_view(pszIn));
    // This call is given no buffer size, so MaxPath units are taken as the limit; the caller's
    // buffer must hold that many.
    if (wideAnswer)
        printhost::CopyInto(pOut, MaxPath, *wideAnswer);
    else if (!Refuses(pOut, MaxPath, [&] { return ToWide(pszIn, nCodePage); }))
        Settings::ToWideString(pOut, pszIn, dwFlags);
}

void TestSettings::ToMultiByteString(char* pOut, const char16_t* pszIn, uint32_t dwFlags)
{
    keyNames.Add("ToMultiByteString", std::u16string_view(pszIn));
    if (!Refuses(pOut, MaxPath, [&] { return ToMultiByte(pszIn, nCodePage); }))
        Settings::ToMultiByteString(pOut, pszIn, dwFlags);
}

const char16_t* TestSettings::GetPrinterNameW()
{
    // The empty argument selects the overload that writes parentheses, which makes the entry
    // "GetPrinterNameW()".
    keyNames.Add("GetPrinterNameW", std::string_view());
    return Settings::GetPrinterNameW();
}

const char16_t* TestSettings::GetPrinterNameAltW()
{
    keyNames.Add("GetPrinterNameAltW", std::string_view());
    return (secondPrinterName ? *secondPrinterName : printerName).c_str();
}

void TestSettings::GetPageMetricsA(PageMetrics* pSize, uint32_t nOrientation, uint32_t)
{
    // The base fills in the whole page, from which the margin then goes on both sides: 5000 by
    // 7000 with a margin of 100 and 50 leaves 4800 by 6900.
    GetPageMetricsB(pSize, nOrientation);
    *pSize = {pSize->x - 2 * margin.x, pSize->y - 2 * margin.y};
}

uint32_t TestRenderer::EncodeJpeg(const uint8_t* pPixels, uint32_t dwSize, uint8_t* pOut)
{
    // Without an encoder the result is empty, so nothing is written and the size returned is 0.
    // The output buffer must have room for whatever the encoder gives, as its size is not known
    // here.
    const Bytes jpeg = jpegEncoder ? jpegEncoder({pPixels, dwSize}) : Bytes();
    std::copy(jpeg.begin(), jpeg.end(), pOut);
    return static_cast<uint32_t>(jpeg.size());
}

bool TestPlugin::HasCapability(PluginCapability capability)
{
    return std::find(capabilities.begin(), capabilities.end(), capability) != capabilities.end();
}

uint32_t TestPlugin::Invoke(uint32_t dwOperation, CApiPDL*, CApiPDLHost*, uint32_t a, void*, void*, float, uint32_t d,
                            void*)
{
    calls.push_back(Format("Invoke(%u, %u, %u)", dwOperation, a, d));
    return 0;
}

bool TestPlugin::InvokeJobQuery(CApiPDLHost*)
{
    calls.emplace_back("InvokeJobQuery()");
    return bAnswer;
}

void TestPlugin::ApplyOptions1(uint8_t bPdlSelector, MainPrivateData*, uint32_t a, uint32_t b)
{
    // The last number is written in hexadecimal: selector 2 with 5 and 31 reads "ApplyOptions1(2,
    // 5, 1f)".
    calls.push_back(Format("ApplyOptions1(%u, %u, %x)", bPdlSelector, a, b));
}

void TestPlugin::ApplyOptions10(uint8_t bPdlSelector, MainPrivateData*, uint32_t a, uint32_t b)
{
    calls.push_back(Format("ApplyOptions10(%u, %u, %x)", bPdlSelector, a, b));
}

uint32_t TestHost::WriteJobData(const void* pData, uint32_t dwSize)
{
    // The inner min keeps the subtraction from wrapping when the stream is already longer than the
    // limit. With a limit of 10 and 8 bytes written, a call with 5 bytes has 2 taken and returns
    // 2.
    const size_t nTaken = std::min<size_t>(dwSize, nStreamLimit - std::min(nStreamLimit, stream.size()));
    stream.append(static_cast<const char*>(pData), nTaken);
    return static_cast<uint32_t>(nTaken);
}

const char16_t* TestHost::GetDocumentName()
{
    settings.calls.Add("GetDocumentName");
    return Host::GetDocumentName();
}

int16_t TestHost::GetCopyCount()
{
    settings.calls.Add("GetCopyCount");
    return Host::GetCopyCount();
}

const PluginList* TestHost::GetPluginList()
{
    // Filled anew at each call, since the vector may have moved its entries after a test added to
    // it. A list handed out earlier is the same object and changes with it.
    m_pluginList = {plugins.data(), static_cast<int32_t>(plugins.size())};
    return &m_pluginList;
}

CApiGlyphOutline* TestHost::GetGlyphOutline(uint32_t, char16_t code)
{
    // The map's values are pointers themselves, so this is a pointer to one; the outline stays the
    // test's own.
    CApiGlyphOutline** ppOutline = Find(glyphOutlines, code);
    return ppOutline ? *ppOutline : nullptr;
}

} // namespace dodezo::test
