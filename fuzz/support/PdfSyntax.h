#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// A strict reader of PDF syntax, written from ISO 32000-1 (7.2, 7.3). It shares nothing with the module's writer.

namespace dodezo::fuzz {

struct PdfValue {
    enum class Kind {
        Missing,
        Word,
        Number,
        Name,
        String,
        Array,
        Dictionary,
        Reference
    };

    Kind kind = Kind::Missing;
    std::string_view text;       // as written; of a reference, the object number
    std::vector<PdfValue> items; // of a dictionary, keys and values in turn

    // The value of a dictionary's key, which is given with its slash.
    const PdfValue& operator[](std::string_view key) const;

    explicit operator bool() const { return kind != Kind::Missing; }
    [[nodiscard]] size_t Unsigned() const;
};

// Whatever is not proper syntax ends the program.
class PdfReader {
public:
    explicit PdfReader(std::string_view text) : m_rest(text) {}

    // What follows the white space and the comments.
    std::string_view Rest();

    PdfValue Read();
    bool Skip(std::string_view piece);
    void Expect(std::string_view piece);

    // What follows the keyword "stream", up to and with "endstream".
    std::string_view ReadStream(size_t nLength);

private:
    std::string_view Take(size_t nBytes);
    std::string_view TakeToken();
    std::string_view TakeLiteralString();
    std::string_view TakeHexString();
    PdfValue ReadItems(PdfValue::Kind kind, std::string_view end);

    std::string_view m_rest;
};

} // namespace dodezo::fuzz
