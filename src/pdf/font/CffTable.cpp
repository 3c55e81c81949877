#include "pdf/font/CffTable.h"

#include "pdf/font/BigEndian.h"

namespace dodezo {
namespace {

constexpr uint8_t MajorVersion = 1;
constexpr size_t LastPredefinedCharset = 2;

// The bytes of a DICT: operators up to LastOperator, operands after that.
constexpr uint8_t Escape = 12;
constexpr uint8_t CharsetOperator = 15;
constexpr uint8_t CharStringsOperator = 17;
constexpr uint8_t LastOperator = 21;
constexpr uint8_t RosOperator = 30; // after Escape
constexpr uint8_t ShortOperand = 28;
constexpr uint8_t LongOperand = 29;
constexpr uint8_t RealOperand = 30;

// An INDEX: a count, the size of an offset, one offset more than it has items, and the items.
class Index {
public:
    Index(const BigEndianReader& cff, size_t nStart) : m_cff(cff), m_nStart(nStart) {}

    [[nodiscard]] uint16_t Count() const { return m_cff.U16(m_nStart); }
    [[nodiscard]] size_t End() const { return Count() ? ItemOffset(Count()) : m_nStart + 2; }
    [[nodiscard]] ByteView First() const { return m_cff.Range(ItemOffset(0), ItemOffset(1) - ItemOffset(0)); }

private:
    [[nodiscard]] size_t ItemOffset(size_t nItem) const
    {
        const size_t nOffsetSize = m_cff.U8(m_nStart + 2);
        const size_t nOffsets = m_nStart + 3;
        uint32_t nOffset = 0;
        for (const uint8_t byte : m_cff.Range(nOffsets + nItem * nOffsetSize, nOffsetSize))
            nOffset = nOffset << 8 | byte;
        return nOffsets + (Count() + 1) * nOffsetSize + nOffset - 1;
    }

    BigEndianReader m_cff;
    size_t m_nStart;
};

// Steps over an operand. Only offsets matter here, so a real or a negative number gives 0.
size_t TakeOperand(const BigEndianReader& dict, size_t& at)
{
    const uint8_t first = dict.U8(at++);
    if (first == ShortOperand || first == LongOperand) {
        const int32_t value = first == ShortOperand ? dict.I16(at) : static_cast<int32_t>(dict.U32(at));
        at += first == ShortOperand ? 2 : 4;
        return value > 0 ? value : 0;
    }
    if (first == RealOperand) {
        while (at < dict.Size() && (dict.U8(at++) & 0x0F) != 0x0F) {
        }
        return 0;
    }
    if (first < 247)
        return first > 139 ? first - 139 : 0;
    const uint8_t second = dict.U8(at++);
    return first < 251 ? (first - 247) * 256 + second + 108 : 0;
}

struct TopDict {
    bool bCidKeyed = false;
    size_t nCharset = 0;
    uint16_t nGlyphs = 0;
};

TopDict ReadTopDict(ByteView table)
{
    const BigEndianReader cff(table);
    if (cff.U8(0) != MajorVersion)
        return {};
    const Index names(cff, cff.U8(2));
    const BigEndianReader dict(Index(cff, names.End()).First());

    TopDict top;
    size_t nOperand = 0;
    for (size_t at = 0; at < dict.Size();) {
        if (dict.U8(at) > LastOperator) {
            nOperand = TakeOperand(dict, at);
            continue;
        }
        const uint8_t op = dict.U8(at++);
        if (op == Escape)
            top.bCidKeyed |= dict.U8(at++) == RosOperator;
        else if (op == CharsetOperator)
            top.nCharset = nOperand;
        else if (op == CharStringsOperator && Index(cff, nOperand).End() <= cff.Size())
            top.nGlyphs = Index(cff, nOperand).Count();
    }
    return top;
}

} // namespace

uint16_t CountCffGlyphs(ByteView table)
{
    return ReadTopDict(table).nGlyphs;
}

void MakeCidsEqualGlyphIds(std::span<uint8_t> table)
{
    const TopDict top = ReadTopDict(table);
    if (!top.bCidKeyed || top.nCharset <= LastPredefinedCharset)
        return;

    // From glyph 1 on, a charset lists ranges: a first CID, and how many follow it in as many bytes as the format says.
    const BigEndianReader cff(table);
    const size_t nCountSize = cff.U8(top.nCharset);
    if (nCountSize > 2)
        return;
    size_t nGlyph = 1;
    for (size_t at = top.nCharset + 1; nGlyph < top.nGlyphs && cff.Has(at, 2 + nCountSize); at += 2 + nCountSize) {
        StoreU16(table, at, nGlyph++);
        if (nCountSize)
            nGlyph += nCountSize == 1 ? cff.U8(at + 2) : cff.U16(at + 2);
    }
}

} // namespace dodezo
