#pragma once

#include "writer/CPdfWriter.h"

#include <cstdint>
#include <string_view>

namespace dodezo {

// The codes that model data uses for the versions of PDF.
namespace PdfVersion {
constexpr uint16_t V14 = 0;
constexpr uint16_t V17 = 17;
constexpr uint16_t V18 = 18;
} // namespace PdfVersion

// A piece of the document that writes itself, once, through the writer that it borrows. Its generation is always 0.
class CPdfObject {
public:
    explicit CPdfObject(CPdfWriter* pWriter = nullptr, uint32_t nObject = 0) : m_pWriter(pWriter), m_nObject(nObject) {}
    virtual ~CPdfObject() = default;
    CPdfObject(const CPdfObject&) = delete;
    CPdfObject& operator=(const CPdfObject&) = delete;

    // Writes the whole object. Returns the file offset of its first line, or 0 when nothing was written.
    virtual uint32_t WriteObjectInfo() = 0;

    // The frame of a dictionary object.
    virtual uint32_t WriteObjectBegin();
    virtual void WriteObjectEnd();

    void SetWriter(CPdfWriter* pWriter) { m_pWriter = pWriter; }
    [[nodiscard]] CPdfWriter* GetWriter() const { return m_pWriter; }
    void SetObjectNumber(uint32_t nObject) { m_nObject = nObject; }
    [[nodiscard]] uint32_t GetObjectNumber() const { return m_nObject; }
    uint32_t SetFileOffset(uint32_t nOffset) { return m_nFileOffset = nOffset; }
    [[nodiscard]] uint32_t GetFileOffset() const { return m_nFileOffset; }
    void SetPdfVersion(uint16_t wVersion) { m_wPdfVersion = wVersion; }
    [[nodiscard]] uint16_t GetPdfVersion() const { return m_wPdfVersion; }

protected:
    // Traces the lack of a writer. What follows may be used only when there is one.
    [[nodiscard]] bool HasWriter(std::string_view className, std::string_view operation = "WriteObjectInfo") const;
    [[nodiscard]] CPdfWriter& Writer() const { return *m_pWriter; }

    // Dictionary entries: /Key 12, /Key/Name, /Key 12 0 R, and /Key(text), encrypted for this object.
    void WriteIntegerEntry(std::string_view key, int64_t value) const;
    void WriteNameEntry(std::string_view key, std::string_view name) const;
    void WriteReferenceEntry(std::string_view key, uint32_t nObject) const;
    void WriteStringEntry(std::string_view key, std::string_view text) const;
    void WriteStringEntry(std::string_view key, std::u16string_view text) const;

private:
    CPdfWriter* m_pWriter;
    uint32_t m_nObject;
    uint32_t m_nFileOffset = 0;
    uint16_t m_wPdfVersion = PdfVersion::V14;
};

// An indirect integer.
class CLength : public CPdfObject {
public:
    using CPdfObject::CPdfObject;

    void SetLength(uint32_t nLength) { m_nLength = nLength; }

    uint32_t WriteObjectInfo() override;
    uint32_t WriteObjectBegin() override;
    void WriteObjectEnd() override;

private:
    uint32_t m_nLength = 0;
};

} // namespace dodezo
