#include "jobheader/CPDLInit.h"

#include "base/DriverSettings.h"
#include "base/Table.h"
#include "jobheader/TextGuard.h"

#include <chrono>

namespace dodezo {
namespace {

constexpr uint32_t Base = 94;

// All of printable ASCII but the quote, which would end the value.
constexpr std::string_view DefaultAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                             "!#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ ";
static_assert(DefaultAlphabet.size() == Base);

std::string Alphabet()
{
    const std::string alphabet = ReadDriverSettingText(u"JobReferenceAlphabet", DefaultAlphabet);
    return alphabet.size() == Base && Guard(alphabet) == alphabet ? alphabet : std::string(DefaultAlphabet);
}

} // namespace

std::string CPDLInit::CopyString(std::u16string_view text, bool bForce) const
{
    return dodezo::CopyString(text, m_nCodePage, bForce);
}

std::u16string CPDLInit::CopyString(std::string_view text, bool bForce) const
{
    return dodezo::CopyString(text, m_nCodePage, bForce);
}

std::string CPDLInit::DigitValuesToText(ByteView values)
{
    std::string digits;
    for (const uint8_t value : values) {
        if (value > 9 && (value < '0' || value > '9'))
            break;
        digits += static_cast<char>(value <= 9 ? '0' + value : value);
    }
    return digits;
}

Bytes CPDLInit::DigitTextToValues(std::string_view text)
{
    Bytes values;
    for (const uint8_t ch : AsBytes(text)) {
        const int value = ch >= '0' ? ch - '0' : ch;
        values.push_back(value <= 9 ? value : 0);
    }
    return values;
}

std::string CPDLInit::FormatBitList(uint16_t wBits)
{
    std::string list;
    for (int number = 1; number <= 15; ++number) {
        if (wBits >> (number - 1) & 1)
            AppendFormat(list, list.empty() ? "%d" : ",%d", number);
    }
    return list + ';';
}

std::string CPDLInit::EncodeBase94(uint32_t value, size_t nDigits)
{
    const std::string alphabet = Alphabet();
    std::string digits;
    for (; digits.size() < nDigits; value /= Base)
        digits.insert(digits.begin(), alphabet[value % Base]);
    return digits;
}

uint32_t CPDLInit::GetDayOfYear(int32_t nYear, uint32_t nMonth, uint32_t nDay)
{
    constexpr uint32_t DaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const std::optional<uint32_t> nBefore = At(DaysBeforeMonth, nMonth - 1);
    if (!nBefore)
        return 0;
    const bool bAfterLeapDay = nMonth > 2 && std::chrono::year(nYear).is_leap();
    return *nBefore + nDay + (bAfterLeapDay ? 1 : 0);
}

} // namespace dodezo
