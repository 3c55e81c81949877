#include "fuzz/support/Checks.h"
#include "fuzz/support/PdfSyntax.h"
#include "fuzz/support/Target.h"

#include <map>
#include <string>
#include <zlib.h>

namespace dodezo::fuzz {
namespace {

using Kind = PdfValue::Kind;
using Offsets = std::map<size_t, size_t>; // by object number

std::string Inflate(std::string_view data)
{
    for (std::string plain(4 * data.size() + 1, '\0');; plain.resize(4 * plain.size())) {
        uLongf nSize = plain.size();
        const int result = uncompress(reinterpret_cast<Bytef*>(plain.data()), &nSize,
                                      reinterpret_cast<const Bytef*>(data.data()), data.size());
        if (result == Z_OK)
            return plain.substr(0, nSize);
        Require(result == Z_BUF_ERROR, "a compressed stream can be inflated");
    }
}

struct Object {
    PdfValue value;
    std::string_view stream;

    [[nodiscard]] std::string Data() const
    {
        const PdfValue& filter = value["/Filter"];
        const std::string_view name = filter.items.size() == 1 ? filter.items[0].text : filter.text;
        Require(!filter || name == "/FlateDecode", "content has no filter but Flate", name);
        return filter ? Inflate(stream) : std::string(stream);
    }
};

// Reads the file from its start, without the help of its table, so that the two can be compared.
class Document {
public:
    explicit Document(std::string_view file) : m_file(file), m_reader(file)
    {
        Require(file.starts_with("%PDF-1.") && file.ends_with("%%EOF\r\n"), "a document is whole", file);
        while (!m_reader.Rest().starts_with("xref") && !m_reader.Rest().starts_with("startxref"))
            ReadObject();
    }

    void CheckTable()
    {
        const bool bClassic = m_reader.Rest().starts_with("xref");
        const size_t nStart = bClassic ? Offset() : m_offsets[m_nLastObject];
        const Offsets listed = bClassic ? ReadClassicTable() : ReadTableStream();
        Require(listed == m_offsets, "the table lists exactly the file's objects, at their places");
        m_reader.Expect("startxref");
        Require(m_reader.Read().Unsigned() == nStart, "startxref leads to the table");
    }

    void CheckReferences() const
    {
        Require(Resolve(m_trailer["/Root"])["/Type"].text == "/Catalog", "the trailer leads to the catalog");
        CheckReferences(m_trailer);
        for (const auto& [nNumber, object] : m_objects)
            CheckReferences(object.value);
    }

    void CheckContents() const
    {
        if (m_trailer["/Encrypt"])
            return;
        for (const auto& [nNumber, object] : m_objects) {
            if (object.value["/PatternType"])
                CheckContentOf(object.value, object.Data());
            else if (object.value["/Type"].text == "/Page")
                CheckContentOf(object.value, JoinedData(object.value["/Contents"]));
        }
    }

private:
    size_t Offset() { return m_file.size() - m_reader.Rest().size(); }

    void ReadObject()
    {
        const size_t nOffset = Offset();
        m_nLastObject = m_reader.Read().Unsigned();
        Require(m_offsets.emplace(m_nLastObject, nOffset).second, "an object is written once", m_file.substr(nOffset));
        m_reader.Expect("0 obj");

        Object& object = m_objects[m_nLastObject];
        object.value = m_reader.Read();
        if (m_reader.Skip("stream"))
            object.stream = m_reader.ReadStream(object.value["/Length"].Unsigned());
        m_reader.Expect("endobj");
    }

    Offsets ReadClassicTable()
    {
        constexpr size_t RowBytes = 20;
        m_reader.Expect("xref");
        m_reader.Expect("0 ");
        const size_t nRows = m_reader.Read().Unsigned();
        const size_t nFirstRow = Offset();

        Offsets listed;
        for (size_t i = 0; i < nRows; ++i) {
            Require(Offset() == nFirstRow + i * RowBytes, "a row of the table has 20 bytes", m_reader.Rest());
            const size_t nOffset = m_reader.Read().Unsigned();
            if (m_reader.Skip("00000 n"))
                listed[i] = nOffset;
            else
                m_reader.Expect("65535 f");
        }
        m_reader.Expect("trailer");
        m_trailer = m_reader.Read();
        Require(m_trailer["/Size"].Unsigned() == nRows, "/Size counts the table's rows");
        return listed;
    }

    Offsets ReadTableStream()
    {
        const Object& table = m_objects[m_nLastObject];
        m_trailer = table.value;
        const std::vector<PdfValue>& widths = m_trailer["/W"].items;
        Require(m_trailer["/Type"].text == "/XRef" && widths.size() == 3, "the last object is the table");

        const std::string rows = table.Data();
        size_t nAt = 0;
        const auto field = [&](size_t nIndex) {
            size_t value = 0;
            for (size_t nLeft = widths[nIndex].Unsigned(); nLeft > 0; --nLeft, ++nAt)
                value = value << 8 | (nAt < rows.size() ? static_cast<uint8_t>(rows[nAt]) : 0);
            return value;
        };

        Offsets listed;
        for (size_t i = 0; i < m_trailer["/Size"].Unsigned(); ++i) {
            const size_t row[] = {field(0), field(1), field(2)};
            if (row[0] == 1 && row[2] == 0)
                listed[i] = row[1];
        }
        Require(nAt == rows.size(), "/Size counts the table's rows");
        return listed;
    }

    [[nodiscard]] const Object& Referred(const PdfValue& reference) const
    {
        const auto found = m_objects.find(reference.Unsigned());
        Require(found != m_objects.end(), "no reference dangles", reference.text);
        return found->second;
    }

    [[nodiscard]] const PdfValue& Resolve(const PdfValue& value) const
    {
        return value.kind == Kind::Reference ? Referred(value).value : value;
    }

    void CheckReferences(const PdfValue& value) const
    {
        Require(Resolve(value).kind != Kind::Word, "a reference leads to an object", value.text);
        for (const PdfValue& item : value.items) {
            if (item.kind != Kind::Word)
                CheckReferences(item);
        }
    }

    [[nodiscard]] std::string JoinedData(const PdfValue& contents) const
    {
        std::string data = contents.kind == Kind::Reference ? Referred(contents).Data() : "";
        for (const PdfValue& part : contents.items)
            data += JoinedData(part) + '\n';
        return data;
    }

    void CheckContentOf(const PdfValue& owner, std::string_view content) const
    {
        const PdfValue& resources = Resolve(owner["/Resources"]);
        CheckContent(content, [&](std::string_view category, std::string_view name) {
            return static_cast<bool>(Resolve(resources[category])[name]);
        });
    }

    std::string_view m_file;
    PdfReader m_reader;
    std::map<size_t, Object> m_objects;
    Offsets m_offsets;
    size_t m_nLastObject = 0;
    PdfValue m_trailer;
};

} // namespace

void CheckDocument(std::string_view file)
{
    Document document(file);
    document.CheckTable();
    document.CheckReferences();
    document.CheckContents();
}

} // namespace dodezo::fuzz
