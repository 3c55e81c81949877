#include "platform/CodePage.h"

#include <cerrno>
#include <iconv.h>
#include <new>

namespace dodezo::platform {
namespace {

constexpr uint32_t Utf8 = 65001;
constexpr uint32_t ShiftJis = 932;
constexpr char16_t ReplacementCharacter = 0xFFFD;

std::string IconvName(uint32_t nCodePage)
{
    return nCodePage == Utf8 ? "UTF-8" : "CP" + std::to_string(nCodePage);
}

class Converter {
public:
    Converter(const std::string& to, const std::string& from) : m_state(iconv_open(to.c_str(), from.c_str()))
    {
        if (!*this && errno == ENOMEM)
            throw std::bad_alloc(); // or it would pass for an unknown code page, and the text would be lost
    }
    ~Converter()
    {
        if (*this)
            iconv_close(m_state);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    explicit operator bool() const { return reinterpret_cast<intptr_t>(m_state) != -1; }

    // Where iconv refuses to go on, substitute(rest, out) deals with the head of the rest and says how long that is.
    template <class Out, class In, class Substitute>
    Out Run(In text, Substitute substitute)
    {
        Out out;
        while (!text.empty()) {
            text.remove_prefix(ConvertHead(text, out));
            if (!text.empty())
                text.remove_prefix(substitute(text, out));
        }
        return out;
    }

private:
    template <class In, class Out>
    size_t ConvertHead(In text, Out& out)
    {
        constexpr size_t MostUnitsOutPerUnitIn = 4;
        const size_t start = out.size();
        out.resize(start + MostUnitsOutPerUnitIn * text.size());

        char* pIn = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
        char* pOut = reinterpret_cast<char*>(out.data() + start);
        size_t nInLeft = text.size() * sizeof text[0];
        size_t nOutLeft = (out.size() - start) * sizeof out[0];
        iconv(m_state, &pIn, &nInLeft, &pOut, &nOutLeft);
        iconv(m_state, nullptr, nullptr, &pOut, &nOutLeft); // 1255 and 1258 hold a letter back for its accent

        out.resize(out.size() - nOutLeft / sizeof out[0]);
        return text.size() - nInLeft / sizeof text[0];
    }

    iconv_t m_state;
};

// Windows fills the holes of its single-byte code pages with the control characters of the same value.
bool IsHoleIn1252(unsigned value)
{
    return value == 0x81 || value == 0x8D || value == 0x8F || value == 0x90 || value == 0x9D;
}

// The bytes of a UTF-8 sequence that is cut short count as one fault.
size_t BrokenSequenceLength(std::string_view text)
{
    const auto lead = static_cast<uint8_t>(text[0]);
    if (lead < 0xE0 || lead > 0xF4)
        return 1;
    const size_t longest = lead >= 0xF0 ? 3 : 2;
    size_t length = 1;
    while (length < longest && length < text.size() && (text[length] & 0xC0) == 0x80)
        ++length;
    return length;
}

} // namespace

std::optional<std::string> Encode(std::u16string_view text, uint32_t nCodePage)
{
    Converter converter(IconvName(nCodePage), "UTF-16LE");
    if (!converter)
        return std::nullopt;
    return converter.Run<std::string>(text, [nCodePage](std::u16string_view rest, std::string& out) {
        if (nCodePage == Utf8)
            out += "\xEF\xBF\xBD";
        else
            out += nCodePage == 1252 && IsHoleIn1252(rest[0]) ? static_cast<char>(rest[0]) : '?';
        return size_t{1};
    });
}

std::optional<std::u16string> Decode(std::string_view text, uint32_t nCodePage)
{
    Converter converter("UTF-16LE", IconvName(nCodePage));
    if (!converter)
        return std::nullopt;
    return converter.Run<std::u16string>(text, [nCodePage](std::string_view rest, std::u16string& out) -> size_t {
        if (nCodePage == Utf8) {
            out += ReplacementCharacter;
            return BrokenSequenceLength(rest);
        }
        if (IsLeadByte(rest[0], nCodePage)) {
            out += nCodePage == ShiftJis ? u'\u30FB' : u'?';
            return rest.size() > 1 && rest[1] != '\0' ? 2 : 1;
        }
        const auto byte = static_cast<uint8_t>(rest[0]);
        out += byte < 0xA0 ? char16_t{byte} : u'?';
        return 1;
    });
}

} // namespace dodezo::platform
