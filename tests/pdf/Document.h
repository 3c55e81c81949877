#pragma once

#include "base/CObjArray.h"
#include "pdf/CInfo.h"
#include "pdf/CPage.h"
#include "pdf/CStdEncrypt.h"
#include "support/TestHost.h"

#include <optional>
#include <string>

namespace dodezo::test {

// A writer whose bytes the test can look at.
struct Output {
    TestHost host;
    CPdfWriter writer{nullptr, &host};

    // What was written since the last call.
    std::string Take()
    {
        writer.FlushBuffer();
        return host.TakeStream();
    }

    std::string BytesOf(CPdfObject& object)
    {
        object.WriteObjectInfo();
        return Take();
    }
};

enum class XRefForm {
    Table,
    Stream,
};

// A document of up to ten pages, put together from the objects alone. Its unit is the point, and its title "Report".
class Document : public Output {
public:
    static constexpr uint32_t PageSize = 100;

    explicit Document(XRefForm form = XRefForm::Table);

    // Before anything is written.
    void Secure(SecurityLevel level, std::string_view userPassword, std::string_view ownerPassword);

    uint32_t NewNumber() { return ++m_nLastObject; }

    // A page with a content stream and a resource dictionary, all three of which Finish() writes.
    CPage& AddPage();

    // Writes the object and enters it into the cross-reference table.
    void Write(CPdfObject& object) { xref.SetXRef(object.GetObjectNumber(), object.WriteObjectInfo()); }

    // The bytes of the file.
    std::string Finish();

    CFile_XRefTable xref;

private:
    void WritePages();
    void WriteXRef(uint32_t nRoot);

    uint32_t m_nLastObject;
    CInfo m_info{&writer, NewNumber()};
    CPageTree m_tree{&writer, NewNumber()};
    CObjArray<CPage> m_pages;
    std::optional<CStdEncrypt> m_encrypt;
};

} // namespace dodezo::test
