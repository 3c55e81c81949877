/*
 * Assembles a small PDF file by driving the writer's objects directly. The constructor writes the
 * header, Secure() may then set up encryption, AddPage() hands out pages to draw on, and Finish()
 * writes the rest. Numbers are given out in order of creation, and an object's offset goes into
 * xref as it is written, so the cross-reference has to come last.
 */
#include "pdf/Document.h"

namespace dodezo::test {

// A cross-reference stream is an object itself and takes number 1, so the information dictionary
// gets 2. A table has no number and leaves 1 to it.
Document::Document(XRefForm form)
    : xref(&writer, form == XRefForm::Stream ? 1 : 0), m_nLastObject(xref.GetObjectNumber())
{
    CFile_Header header(&writer);
    header.SetPdfVersion(PdfVersion::V17);
    header.WriteObjectInfo();

    host.documentName = u"Report";
    m_info.SetInfo(&host);
}

void Document::Secure(SecurityLevel level, std::string_view userPassword, std::string_view ownerPassword)
{
    ModulePrivateData& settings = host.settings.module;
    settings.wSecurityLevel = level;
    settings.szUserPassword.Assign(userPassword);
    settings.szOwnerPassword.Assign(ownerPassword);
    settings.lPermissions = AllPermissions;

    CStdEncrypt& encrypt = m_encrypt.emplace(&writer, NewNumber());
    // Except with AES-256 the key depends on this ID, which the trailer repeats so that a reader
    // can derive the same key.
    encrypt.SetEncrypt(&settings, m_info.GetKeyingId(), CodePage::Western);
    // What was written before this point stays as it is.
    writer.SetKey(encrypt.GetKey());
    writer.SetMethod(encrypt.GetMethod());
}

CPage& Document::AddPage()
{
    CPage& page = m_pages.Append(&writer, NewNumber());
    page.SetParent(m_tree.GetObjectNumber());
    page.SetMatrix({1, 0, 0, 1, 0, 0});
    page.CreateContent(NewNumber());
    page.CreateResource(NewNumber());
    m_tree.AddKid(page.GetObjectNumber());
    m_tree.AddCount(1);
    return page;
}

std::string Document::Finish()
{
    WritePages();
    // The catalog takes the last number, so m_nLastObject is final when WriteXRef() needs it.
    CCatalog catalog(&writer, NewNumber());
    catalog.SetPages(m_tree.GetObjectNumber());
    Write(catalog);
    Write(m_info);
    if (m_encrypt)
        Write(*m_encrypt);
    WriteXRef(catalog.GetObjectNumber());
    return Take();
}

void Document::WritePages()
{
    for (CPage& page : m_pages) {
        xref.SetXRef(page.GetContentNumber(), page.WriteContentInfo());
        Write(page);
        xref.SetXRef(page.GetResourceNumber(), page.WriteResourceInfo());
    }
    m_tree.SetRoot();
    // The pages write no box of their own and inherit this one.
    m_tree.SetMediaBox(PageSize, PageSize);
    Write(m_tree);
}

void Document::WriteXRef(uint32_t nRoot)
{
    CFile_Trailer trailer(&writer);
    const bool bStream = xref.GetObjectNumber() > 0;
    // A cross-reference stream carries the trailer's entries in its own dictionary and is followed
    // by startxref alone. The cast gives both operands one type.
    TrailerEntries& entries = bStream ? static_cast<TrailerEntries&>(xref) : trailer;
    entries.SetRoot(nRoot);
    entries.SetInfo(m_info.GetObjectNumber());
    entries.SetEncrypt(m_encrypt ? m_encrypt->GetObjectNumber() : 0);
    entries.SetID(m_info.GetDocumentId());

    xref.SetSize(m_nLastObject);
    xref.WriteObjectInfo();
    // Size and offset are read after xref has been written, since its place in the file is not
    // known earlier.
    trailer.SetSize(xref.GetSize());
    trailer.SetStartXref(xref.GetFileOffset());
    if (bStream)
        trailer.WriteStartXref();
    else
        trailer.WriteObjectInfo();
}

} // namespace dodezo::test
