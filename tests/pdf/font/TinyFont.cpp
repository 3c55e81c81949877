/*
 * Builds the bytes of small test fonts by hand: a name table, a CID-keyed CFF table and a TrueType
 * font of 300 glyphs. The tables are joined from parts, and most offsets and lengths are computed
 * from the sizes of these parts. TinyFont is a base whose tables a test can replace.
 */
#include "pdf/font/TinyFont.h"

namespace dodezo::test {
namespace {

Bytes Joined(const std::vector<Bytes>& parts)
{
    Bytes data;
    for (const Bytes& part : parts)
        AppendBytes(data, part);
    return data;
}

Bytes Text(std::string_view text)
{
    return {text.begin(), text.end()};
}

Bytes CffIndex(const std::vector<Bytes>& items)
{
    // The one-byte offsets count from 1, so items of 1 and 3 bytes give 1, 2, 5. All items
    // together may have 254 bytes.
    Bytes index = Joined({Words(items.size()), {1, 1}});
    for (const Bytes& item : items)
        index.push_back(static_cast<uint8_t>(index.back() + item.size()));
    return Joined({index, Joined(items)});
}

Bytes CffNumber(int value)
{
    // This form takes three bytes whatever the value, so the sizes in CidKeyedCff stay the same
    // when the offsets become known.
    return Joined({{28}, Words(value)});
}

Bytes Bar(int nGlyph)
{
    constexpr uint8_t MoveRight = 22;
    constexpr uint8_t Lines = 6;
    constexpr uint8_t End = 14;
    // The lines go right, up and back left, and the outline closes itself to a bar 200 wide and
    // 1000 high.
    return Joined(
        {CffNumber(200 * nGlyph), {MoveRight}, CffNumber(200), CffNumber(1000), CffNumber(-200), {Lines, End}});
}

} // namespace

Bytes NameTableOf(const std::vector<FontName>& names)
{
    Bytes table = Words(0, names.size(), 6 + 12 * names.size());
    Bytes storage;
    for (const FontName& name : names) {
        const size_t nStart = storage.size();
        // Mac names have one byte per character, the others two, so "A" becomes 00 41.
        for (const uint8_t byte : AsBytes(name.text))
            AppendBytes(storage, name.wPlatform == 1 ? Bytes{byte} : Words(byte));
        AppendU16(table, name.wPlatform, name.wPlatform != 1, name.wLanguage, name.nId, storage.size() - nStart,
                  nStart);
    }
    return Joined({table, storage});
}

Bytes CidKeyedCff(uint8_t nCharsetFormat)
{
    // The three formats say the same: glyphs 1, 2 and 3 have the numbers 3, 1 and 2.
    const Bytes charsets[] = {{0, 0, 3, 0, 1, 0, 2}, {1, 0, 3, 0, 0, 1, 1}, {2, 0, 3, 0, 0, 0, 1, 0, 1}};
    const Bytes privateDict = {139, 20};
    const Bytes fontSelect = {0, 0, 0, 0, 0};
    const Bytes charStrings = CffIndex({{14}, Bar(1), Bar(2), Bar(3)});

    // Laid out twice: the first time only tells where the parts start.
    Bytes table;
    int nStart = 0;
    for (int nPass = 0; nPass < 2; ++nPass) {
        Bytes parts = privateDict;
        const auto place = [&](const Bytes& part, const Bytes& op) {
            const Bytes entry = Joined({CffNumber(nStart + static_cast<int>(parts.size())), op});
            AppendBytes(parts, part);
            return entry;
        };
        // The standard strings end at 390, so 391 and 392 name "Test" and "Bars".
        const Bytes ros = Joined({CffNumber(391), CffNumber(392), {139, 12, 30}});
        const Bytes italicAngle = {30, 0x0A, 0x5F, 12, 2};
        // The private dictionary of 2 bytes leads the parts and so starts at nStart itself.
        const Bytes fonts = CffIndex({Joined({CffNumber(2), CffNumber(nStart), {18}})});
        // Braces evaluate the calls of place from left to right, so each offset counts the parts
        // placed before it.
        const Bytes top = Joined({ros, italicAngle, place(charsets[nCharsetFormat], {15}), place(fontSelect, {12, 37}),
                                  place(charStrings, {17}), place(fonts, {12, 36})});
        table = Joined({{1, 0, 4, 1},
                        CffIndex({Text("Bars")}),
                        CffIndex({top}),
                        CffIndex({Text("Test"), Text("Bars")}),
                        Words(0)});
        nStart = static_cast<int>(table.size());
        AppendBytes(table, parts);
    }
    return table;
}

TestFont TinyFont()
{
    TestFont font;
    font.description.flags.bTrueType = true;
    // The units per em are at offset 18 and the box at 36. The zeros at 50 select short offsets in
    // loca.
    font.tables["head"] =
        Joined({Words(1, 0), Bytes(14), Words(2048), Bytes(16), Words(-1024, -434, 2048, 1854), Bytes(10)});
    font.tables["hhea"] = Joined({Bytes(34), Words(3)});
    font.tables["maxp"] = Words(0, 0x5000, 300);
    font.tables["hmtx"] = Words(1024, 0, 1229, 0, 1434, 0);
    // These are 301 offsets for 300 glyphs. Without the final 1 no glyph would have data, and the
    // font would not be embedded.
    font.tables["loca"] = Joined({Bytes(600), Words(1)});
    font.tables["name"] =
        NameTableOf({{3, 0x409, 1, "Tiny (One)"}, {3, 0x409, 2, "Bold Italic"}, {3, 0x409, 6, "Tiny-Bold"}});
    return font;
}

} // namespace dodezo::test
