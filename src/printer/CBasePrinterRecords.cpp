#include "printer/CBasePrinter.h"

#include <algorithm>

namespace dodezo {
namespace {

constexpr size_t MostRecords = 300;

} // namespace

CRecordInPrinter* CBasePrinter::FindRecordInPrinter(uint16_t wKey)
{
    if (m_pLastFoundRecord && m_pLastFoundRecord->header.wKey == wKey)
        return m_pLastFoundRecord;
    for (CRecordInPrinter& record : m_records) {
        if (record.header.wKey == wKey)
            return m_pLastFoundRecord = &record;
    }
    return nullptr;
}

uint16_t CBasePrinter::GetRecordIndex(uint16_t wKey)
{
    const CRecordInPrinter* pRecord = FindRecordInPrinter(wKey);
    return pRecord ? static_cast<uint16_t>(pRecord->nIndex) : NoRecord;
}

void CBasePrinter::BeginRecord(const RecordHeader& header)
{
    BeginRecordWithData(header, {});
}

void CBasePrinter::BeginRecordWithData(const RecordHeader& header, ByteView privateData)
{
    CRecordInPrinter record;
    record.header = header;
    record.privateData.assign(privateData.begin(), privateData.end());
    record.nIndex = static_cast<uint32_t>(m_records.GetSize() + 1);
    record.nSize = static_cast<uint32_t>(sizeof header + privateData.size());
    m_pCurrentRecord = &m_records.Append(std::move(record));
}

bool CBasePrinter::AddRecordBlock(const RecordBlockHeader& header, ByteView data)
{
    if (!m_pCurrentRecord || data.size() < header.dwLength)
        return false;
    Bytes block(sizeof header + header.dwLength);
    std::copy_n(data.begin(), header.dwLength, std::copy_n(BytesOf(header).begin(), sizeof header, block.begin()));
    m_pCurrentRecord->nSize += m_pCurrentRecord->blocks.emplace_back(std::move(block)).size();
    return true;
}

CBasePrinter::RecordResult CBasePrinter::EndRecord()
{
    if (!m_pCurrentRecord)
        return RecordResult::Failed;
    CRecordInPrinter* pRecord = m_pCurrentRecord;
    pRecord->bComplete = true;
    pRecord->dwHash = HashRecord(*pRecord);

    for (CRecordInPrinter& stored : m_records) {
        if (&stored != pRecord && IsSameRecord(stored, *pRecord)) {
            stored.header.wKey = pRecord->header.wKey;
            FinishRecordAs(stored);
            return RecordResult::Known;
        }
    }

    // A full cache gives the new record the place, and so the index, of the one that was used least recently.
    if (CRecordInPrinter* pOldest = m_records.GetSize() > MostRecords ? FindLRURecord() : nullptr) {
        m_nMemoryInUse -= pOldest->nSize;
        pRecord->nIndex = pOldest->nIndex;
        *pOldest = std::move(*pRecord);
        pRecord = pOldest;
    }
    m_nMemoryInUse += pRecord->nSize;
    FinishRecordAs(*pRecord);
    DownloadRecord(*pRecord);
    return RecordResult::Stored;
}

void CBasePrinter::FinishRecordAs(CRecordInPrinter& kept)
{
    if (&kept != m_pCurrentRecord)
        m_records.Remove(m_pCurrentRecord);
    m_pCurrentRecord = nullptr;
    m_pLastFoundRecord = &kept;
    kept.nUseStamp = m_nRecordUseClock++;
}

CRecordInPrinter* CBasePrinter::FindLRURecord()
{
    CRecordInPrinter* pOldest = nullptr;
    for (CRecordInPrinter& record : m_records) {
        const bool bCandidate = &record != &m_records.Last() && &record != m_pCurrentRecord && record.bComplete;
        if (bCandidate && (!pOldest || record.nUseStamp < pOldest->nUseStamp))
            pOldest = &record;
    }
    return pOldest;
}

bool CBasePrinter::DeleteAllRecords()
{
    if (m_records.IsEmpty())
        return false;
    for (const CRecordInPrinter& record : m_records)
        m_nMemoryInUse -= record.bComplete ? record.nSize : 0; // a record is charged when it ends
    m_records.RemoveAll();
    m_pCurrentRecord = nullptr;
    m_pLastFoundRecord = nullptr;
    return true;
}

} // namespace dodezo
