/*
 * Turns an entry of the job's raw field list into bytes and puts them into one of four settings
 * records. The constructor does the checking: it picks the record by name, converts the one value
 * given and makes sure that the bytes fit. Apply can then write without a check and may run
 * repeatedly, since the entry keeps its own bytes and a view of the record.
 */
#include "printhost/job/Fields.h"

#include "base/Format.h"

namespace printhost {
namespace {

template <class Record>
std::span<uint8_t> Memory(Record& record)
{
    return {reinterpret_cast<uint8_t*>(&record), sizeof record};
}

std::span<uint8_t> ReadRecordName(const Node& name, Settings& settings)
{
    const Row<std::string_view, std::span<uint8_t>> records[] = {{"module", Memory(settings.module)},
                                                                 {"main", Memory(settings.main)},
                                                                 {"model", Memory(settings.model)},
                                                                 {"devmode", Memory(settings.devMode)}};
    return name.Choice(records);
}

template <class Number>
Bytes NumberBytes(const Node& value)
{
    // Bits returns 32 bits, of which the cast keeps the low ones: -1 as u16 becomes FF FF. The
    // bytes lie in the machine's own order, as in the record.
    auto number = static_cast<Number>(value.Bits(8 * sizeof(Number)));
    const std::span bytes = Memory(number);
    return {bytes.begin(), bytes.end()};
}

template <class Char>
Bytes WithTerminator(const std::basic_string<Char>& text)
{
    // The size leaves out the terminator, so one more unit is copied: "AB" gives 3 bytes as text
    // and 6 as wide.
    const auto* pBytes = reinterpret_cast<const uint8_t*>(text.c_str());
    return {pBytes, pBytes + (text.size() + 1) * sizeof(Char)};
}

constexpr Row<std::string_view, Bytes (*)(const Node&)> ValueKinds[] = {
    {"u8", NumberBytes<uint8_t>},
    {"u16", NumberBytes<uint16_t>},
    {"u32", NumberBytes<uint32_t>},
    {"bits", NumberBytes<uint32_t>},
    {"text", [](const Node& value) { return WithTerminator(value.Text()); }},
    {"wide", [](const Node& value) { return WithTerminator(FromUtf8(value.Text())); }},
};

} // namespace

FieldWrite::FieldWrite(const Node& entry, Settings& settings)
{
    entry.AllowKeys({"record", "offset", "u8", "u16", "u32", "bits", "text", "wide"});
    m_record = ReadRecordName(entry["record"], settings);
    m_nOffset = entry["offset"].Number<uint32_t>();
    m_bMerge = entry.Find("bits").has_value();

    int nValues = 0;
    for (const auto& [key, read] : ValueKinds) {
        if (const std::optional<Node> value = entry.Find(key)) {
            m_data = read(*value);
            ++nValues;
        }
    }
    if (nValues != 1)
        entry.Fail("needs exactly one of u8, u16, u32, bits, text, wide");
    // A write may end exactly at the record's end: in 100 bytes, 4 fit at offset 96 but not at 97.
    if (m_nOffset + m_data.size() > m_record.size())
        entry["offset"].Fail(Format("the write goes past the end of the record's %u bytes", m_record.size()));
}

void FieldWrite::Apply() const
{
    uint8_t* pTarget = &m_record[m_nOffset];
    for (const uint8_t byte : m_data) {
        *pTarget = m_bMerge ? *pTarget | byte : byte;
        ++pTarget;
    }
}

} // namespace printhost
