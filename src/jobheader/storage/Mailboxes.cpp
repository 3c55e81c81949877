#include "jobheader/CPDLInit.h"

#include "base/DriverSettings.h"
#include "host/Queries.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace dodezo {
namespace {

// No record beyond these can be selected.
constexpr size_t MostRecords = sizeof(MainPrivateData::adwMailboxSelection) * CHAR_BIT;

constexpr size_t MostItemLength = 31;
constexpr uint32_t OpenRangeEnd = 255;

// No digits count as 0, and a number too large to hold as the largest.
uint32_t DecimalValue(std::string_view digits)
{
    uint32_t value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return result.ec == std::errc::result_out_of_range ? UINT32_MAX : value;
}

std::vector<std::string_view> SplitAtCommas(std::string_view list)
{
    std::vector<std::string_view> items;
    for (size_t start = 0; start <= list.size(); start += items.back().size() + 1)
        items.push_back(list.substr(start, list.find(',', start) - start));
    return items;
}

} // namespace

std::vector<uint32_t> CPDLInit::SelectedMailboxes(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (pHost->GetEnvironmentCode() == AnsiEnvironment && job.main.dwMainFlags.bSelectFirstMailbox) {
        job.main.SelectFirstMailbox();
        job.main.dwMainFlags.bSelectFirstMailbox = 0;
    }
    return MarkedMailboxes(job);
}

std::vector<uint32_t> CPDLInit::MarkedMailboxes(const JobRecords& job)
{
    MailboxSet selected;
    const std::vector<VirtualMailboxRecord> records = LoadVirtualMailboxData(&job.host);
    for (size_t i = 0; i < records.size(); ++i) {
        if (IsMailboxSelected(i, job.main))
            selected |= ParseNumberList(records[i].szNumbers.View());
    }

    std::vector<uint32_t> numbers;
    for (uint32_t nNumber = 1; nNumber <= selected.size(); ++nNumber) {
        if (selected[nNumber - 1])
            numbers.push_back(nNumber);
    }
    return numbers;
}

std::vector<VirtualMailboxRecord> CPDLInit::LoadVirtualMailboxData(CApiPDLHost* pHost)
{
    constexpr size_t RecordSize = sizeof(VirtualMailboxRecord);
    const JobRecords job(pHost);
    const size_t nStored = StoredNumber(ReadUserValue(job.settings, "WtVMBCount")).value_or(0);
    const size_t nRecords = std::min(nStored, MostRecords);

    Bytes data = ReadUserValue(job.settings, "WtVMBData");
    if (data.empty())
        return {};
    if (data.size() < nRecords * RecordSize) {
        const Bytes rest = ReadUserValue(job.settings, "WtVMBData2");
        data.insert(data.end(), rest.begin(), rest.end());
    }

    std::vector<VirtualMailboxRecord> records;
    for (size_t i = 0; i < nRecords && i * RecordSize < data.size(); ++i) {
        auto& numbers =
            records.emplace_back(StoredRecord<VirtualMailboxRecord>(ByteView(data).subspan(i * RecordSize))).szNumbers;
        numbers.units[numbers.MaxLength] = '\0';
    }
    return records;
}

bool CPDLInit::IsMailboxSelected(size_t nIndex, const MainPrivateData& main)
{
    return main.SelectsMailbox(nIndex);
}

MailboxSet CPDLInit::ParseNumberList(std::string_view list)
{
    const bool bSingleItem = !Contains(list, ",");
    MailboxSet numbers;
    for (const std::string_view item : SplitAtCommas(bSingleItem ? TrimBlanks(list) : list)) {
        const std::optional<NumberRange> range = ParseNumberRange(item);
        if (!range || (!bSingleItem && item.size() > MostItemLength))
            return {};
        if (range->nFirst == 0)
            continue;
        for (size_t n = range->nFirst; n <= std::min<size_t>(range->nLast, numbers.size()); ++n)
            numbers.set(n - 1);
    }
    return numbers;
}

std::optional<NumberRange> CPDLInit::ParseNumberRange(std::string_view item)
{
    const size_t dash = item.find('-');
    const bool bRange = dash != std::string_view::npos;
    const std::string_view left = item.substr(0, dash);
    const std::string_view right = bRange ? item.substr(dash + 1) : item;
    if (bRange && (left.empty() || Contains(right, "-") || std::max(left.size(), right.size()) > MostItemLength))
        return std::nullopt;

    const std::string_view first = TrimBlanks(left);
    const std::string_view last = TrimBlanks(right);
    if (!IsDigitString(first) || !IsDigitString(last))
        return std::nullopt;
    return NumberRange{DecimalValue(first), bRange && last.empty() ? OpenRangeEnd : DecimalValue(last)};
}

bool CPDLInit::IsDigitString(std::string_view text)
{
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string_view CPDLInit::TrimLeadingBlanks(std::string_view text)
{
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view CPDLInit::CutAtBlank(std::string_view text)
{
    return text.substr(0, text.find(' '));
}

std::string_view CPDLInit::TrimBlanks(std::string_view text)
{
    return CutAtBlank(TrimLeadingBlanks(text));
}

} // namespace dodezo
