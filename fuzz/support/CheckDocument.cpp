/*
 * Reads a PDF file object by object and checks that its parts agree with each other. The
 * constructor gathers the objects and their offsets up to the cross-reference table. CheckTable
 * compares them with that table and sets the trailer, so it has to come before the other checks,
 * which rely on the trailer. Those follow references, count pages, and undo the streams' filters
 * to test images and to hand page and pattern content to CheckContent. The objects keep views into
 * the file, which has to outlive the Document.
 */
#include "fuzz/support/Checks.h"
#include "fuzz/support/PdfSyntax.h"
#include "fuzz/support/Target.h"

#include <algorithm>
#include <map>
#include <string>
#include <zlib.h>

namespace dodezo::fuzz {
namespace {

using Kind = PdfValue::Kind;
using Offsets = std::map<size_t, size_t>; // by object number

std::string Inflate(std::string_view data)
{
    // One byte more, as an empty buffer could never grow by factors. 100 bytes get 401 at first,
    // then 1,604.
    for (std::string plain(4 * data.size() + 1, '\0');; plain.resize(4 * plain.size())) {
        // Set anew on each pass, since uncompress overwrites it.
        uLongf nSize = plain.size();
        const int result = uncompress(reinterpret_cast<Bytef*>(plain.data()), &nSize,
                                      reinterpret_cast<const Bytef*>(data.data()), data.size());
        if (result == Z_OK)
            return plain.substr(0, nSize);
        Require(result == Z_BUF_ERROR, "a compressed stream can be inflated");
    }
}

// ISO 32000-1, 7.4.5
std::string ExpandRuns(std::string_view data)
{
    constexpr uint8_t End = 128;
    std::string plain;
    // Leaves the last byte, which must be the end mark; a mark before that fails.
    while (data.size() > 1) {
        const uint8_t nCode = data[0];
        // Codes below 128 copy code + 1 bytes, those above repeat one byte 257 - code times: 02 a
        // b c FE x 80 gives abcxxx.
        const size_t nStored = nCode < End ? nCode + 1 : 1;
        Require(nCode != End && nStored < data.size(), "a run is whole");
        plain += nCode < End ? std::string(data.substr(1, nStored)) : std::string(257 - nCode, data[1]);
        data.remove_prefix(1 + nStored);
    }
    Require(data == "\x80", "the runs are followed by their end mark");
    return plain;
}

struct Object {
    PdfValue value;
    std::string_view stream;

    [[nodiscard]] std::string Data() const
    {
        const PdfValue& filters = value["/Filter"];
        std::string data(stream);
        // A single name and a list are treated alike; the filters are undone in the order listed.
        for (const PdfValue& filter : filters.kind == Kind::Name ? std::vector{filters} : filters.items) {
            // /DCTDecode is not among them, so CheckImage has to return before it asks for the
            // data of a JPEG.
            Require(filter.text == "/FlateDecode" || filter.text == "/RunLengthDecode", "a filter is known");
            data = filter.text == "/FlateDecode" ? Inflate(data) : ExpandRuns(data);
        }
        return data;
    }
};

size_t ComponentsOf(const PdfValue& colorSpace)
{
    // Other spaces count as one, among them an indexed one, whose samples are single indexes.
    return colorSpace.text == "/DeviceRGB" ? 3 : 1;
}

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
        // Taken before the table is read, as that moves the reader on. A table stream has already
        // been read as an object, the last one, so its offset is known.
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

    void CheckPageCount() const
    {
        const auto isPage = [](const auto& entry) { return entry.second.value["/Type"].text == "/Page"; };
        const size_t nPages = std::ranges::count_if(m_objects, isPage);
        // A page outside the tree makes the tree's count too small, and one listed twice makes it
        // too large.
        Require(CountPages(Resolve(m_trailer["/Root"])["/Pages"]) == nPages, "the page tree holds every page");
    }

    void CheckContents() const
    {
        // Encrypted streams cannot be parsed as content.
        if (m_trailer["/Encrypt"])
            return;
        for (const auto& [nNumber, object] : m_objects) {
            if (object.value["/PatternType"])
                CheckContentOf(object.value, object.Data());
            else if (object.value["/Type"].text == "/Page")
                CheckContentOf(object.value, JoinedData(object.value["/Contents"]));
            else if (object.value["/Subtype"].text == "/Image")
                CheckImage(object);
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
        // The length has to stand in the dictionary itself: of a reference, Unsigned gives the
        // object's number.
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
            // Row i starts 20 * i bytes after the first, so a row of another length shows at the
            // next one.
            Require(Offset() == nFirstRow + i * RowBytes, "a row of the table has 20 bytes", m_reader.Rest());
            const size_t nOffset = m_reader.Read().Unsigned();
            // The table starts from object 0, so i is the object's number. A free row has to be
            // 65535 f and is not listed.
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
            // Big-endian: 01 2C with a width of 2 is 300. Beyond the end it reads zeros but still
            // counts, so that missing rows fail the test below just as extra ones do.
            for (size_t nLeft = widths[nIndex].Unsigned(); nLeft > 0; --nLeft, ++nAt)
                value = value << 8 | (nAt < rows.size() ? static_cast<uint8_t>(rows[nAt]) : 0);
            return value;
        };

        Offsets listed;
        for (size_t i = 0; i < m_trailer["/Size"].Unsigned(); ++i) {
            // A braced list is evaluated from left to right, which is needed here, as each call
            // moves nAt.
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
        // Goes one reference deep and then into direct items only, so that /Kids and /Parent,
        // which point at each other, do not make it run in circles.
        Require(Resolve(value).kind != Kind::Word, "a reference leads to an object", value.text);
        for (const PdfValue& item : value.items) {
            if (item.kind != Kind::Word)
                CheckReferences(item);
        }
    }

    [[nodiscard]] size_t CountPages(const PdfValue& reference) const
    {
        const PdfValue& node = Resolve(reference);
        if (node["/Type"].text == "/Page")
            return 1;
        size_t nPages = 0;
        for (const PdfValue& kid : node["/Kids"].items) {
            Require(Resolve(kid)["/Parent"].text == reference.text, "a node of the page tree names its parent");
            nPages += CountPages(kid);
        }
        // Pages, not kids: a node with two kids of three pages each has /Count 6.
        Require(node["/Count"].Unsigned() == nPages, "/Count counts a node's pages");
        return nPages;
    }

    void CheckImage(const Object& object) const
    {
        const PdfValue& image = object.value;
        const PdfValue& space = image["/ColorSpace"];
        // /Mask can also be an array of colours, which is not a stencil.
        if (image["/Mask"].kind == Kind::Reference)
            Require(Resolve(image["/Mask"])["/ImageMask"].text == "true", "an image's mask is a stencil");
        if (space.items.size() == 4) {
            // The third item is the highest index: 255 in /DeviceRGB needs 256 * 3 = 768 bytes.
            const size_t nPaletteBytes = (space.items[2].Unsigned() + 1) * ComponentsOf(space.items[1]);
            Require(Referred(space.items[3]).Data().size() == nPaletteBytes, "a palette has all its colours");
        }
        if (image["/Filter"].text == "/DCTDecode")
            return;

        const size_t nPixelBits = image["/ImageMask"] ? 1 : image["/BitsPerComponent"].Unsigned() * ComponentsOf(space);
        // Rows are filled up to whole bytes: 10 pixels of 1 bit take 2 bytes.
        const size_t nBytes = (image["/Width"].Unsigned() * nPixelBits + 7) / 8 * image["/Height"].Unsigned();
        Require(nBytes > 0 && object.Data().size() == nBytes, "an image has the samples that its size asks for");
    }

    [[nodiscard]] std::string JoinedData(const PdfValue& contents) const
    {
        std::string data = contents.kind == Kind::Reference ? Referred(contents).Data() : "";
        // The newline keeps the last token of one part from running into the first of the next.
        for (const PdfValue& part : contents.items)
            data += JoinedData(part) + '\n';
        return data;
    }

    void CheckContentOf(const PdfValue& owner, std::string_view content) const
    {
        // Looked up on the owner alone, so a page has to name its resources itself.
        const PdfValue& resources = Resolve(owner["/Resources"]);
        CheckContent(content, [&](std::string_view category, std::string_view name) {
            return static_cast<bool>(Resolve(resources[category])[name]);
        });
    }

    std::string_view m_file;
    PdfReader m_reader;
    std::map<size_t, Object> m_objects;
    Offsets m_offsets;
    // The last in the order of the file, which need not be the highest number.
    size_t m_nLastObject = 0;
    PdfValue m_trailer;
};

} // namespace

void CheckDocument(std::string_view file)
{
    Document document(file);
    document.CheckTable();
    document.CheckReferences();
    document.CheckPageCount();
    document.CheckContents();
}

} // namespace dodezo::fuzz
