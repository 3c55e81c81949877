#pragma once

#include <cstdint>

namespace dodezo {

// The low byte of a UI language code. These are the primary languages of Windows, except for the two kinds of Chinese,
// to which the driver gives codes of their own.
enum class Language : uint8_t {
    Arabic = 1,
    Bulgarian = 2,
    Catalan = 3,
    Chinese = 4,
    Czech = 5,
    Danish = 6,
    German = 7,
    Greek = 8,
    English = 9,
    Spanish = 10,
    Finnish = 11,
    French = 12,
    Hebrew = 13,
    Hungarian = 14,
    Italian = 16,
    Japanese = 17,
    Korean = 18,
    Dutch = 19,
    Norwegian = 20,
    Polish = 21,
    Portuguese = 22,
    Romanian = 24,
    Russian = 25,
    Slovak = 27,
    Swedish = 29,
    Thai = 30,
    Turkish = 31,
    Lithuanian = 39,
    Farsi = 41,
    Vietnamese = 42,
    SimplifiedChinese = 192,
    TraditionalChinese = 193,
};

inline constexpr uint32_t UnitedStatesEnglish = 0x0409;
inline constexpr uint32_t CanadianFrench = 0x0C0C;
inline constexpr uint32_t EuropeanPortuguese = 0x0816;

// A language code in its low 16 bits; the host may give more.
constexpr uint32_t LanguageId(uint32_t nLanguageCode)
{
    return nLanguageCode & 0xFFFF;
}

constexpr Language PrimaryLanguage(uint32_t nLanguageCode)
{
    return static_cast<Language>(nLanguageCode & 0xFF);
}

constexpr bool IsWrittenRightToLeft(Language language)
{
    return language == Language::Arabic || language == Language::Hebrew || language == Language::Farsi;
}

} // namespace dodezo
