/*
 * Saves a document in a scratch folder and lets command-line readers judge it. Qpdf, Poppler and
 * MuPdf only assemble command lines; OutputOf runs one and turns a bad exit status or a message
 * into a test failure. ReadersThatAccept goes straight to Judge instead, because there a refusal
 * is an answer and not a failure. Poppler's pictures arrive on standard output, MuPDF's through a
 * file beside the document.
 */
#include "pdf/posix/PdfFile.h"

#include "base/Bytes.h"

#include <gtest/gtest.h>
#include <sstream>

namespace dodezo::test {
namespace {

std::string OutputOf(const std::vector<std::string>& command)
{
    Verdict verdict = Judge(command);
    EXPECT_EQ(verdict.nStatus, 0) << command[0];

    // Debian's MuPDF says this of itself, whatever the document.
    constexpr std::string_view NoColorManagement = "warning: ICC support is not available\n";
    // Only this line at the very start is forgiven; what follows it still fails the test.
    if (verdict.errors.starts_with(NoColorManagement))
        verdict.errors.erase(0, NoColorManagement.size());
    EXPECT_EQ(verdict.errors, "") << command[0];
    return verdict.output;
}

Rendering FromPpm(const std::string& file)
{
    std::string magic;
    size_t nWidth = 0;
    size_t nHeight = 0;
    std::istringstream(file) >> magic >> nWidth >> nHeight;
    // The header's length varies, so the pixels are counted from the end: a page of 100 by 100 is
    // the last 30,000 bytes. Empty output leaves both sizes at 0 and gives no pixels.
    return {nWidth, file.substr(file.size() - 3 * nWidth * nHeight)};
}

} // namespace

uint32_t Rendering::At(size_t x, size_t y) const
{
    // A zero byte fills the three channels up to a 32-bit word: red reads as 0xFF000000 and shifts
    // down to 0xFF0000.
    return BigEndianReader(AsBytes(pixels.substr(3 * (y * nWidth + x), 3) + '\0')).U32(0) >> 8;
}

PdfFile::PdfFile(std::string_view content, std::string password) : m_password(std::move(password))
{
    WriteWholeFile(m_path, content);
}

std::vector<std::string> PdfFile::Qpdf(const std::string& password, std::vector<std::string> options) const
{
    options.insert(options.begin(), {"qpdf", "--password=" + password, m_path});
    return options;
}

std::vector<std::string> PdfFile::Poppler(const std::string& tool, const std::string& password,
                                          std::vector<std::string> options) const
{
    // The password is offered in both roles, so a caller need not say which one it is.
    options.insert(options.begin(), {tool, "-opw", password, "-upw", password, m_path});
    return options;
}

std::vector<std::string> PdfFile::MuPdf(const std::string& password, const std::string& pages) const
{
    return {"mutool", "draw", "-q", "-p", password, "-r", "72", "-o", m_picture, m_path, pages};
}

void PdfFile::ExpectSound() const
{
    OutputOf(Qpdf(m_password, {"--check"}));
    OutputOf(Poppler("pdftoppm", m_password, {"-r", "72"}));
    OutputOf(MuPdf(m_password, "1-N"));
}

std::vector<std::string> PdfFile::ReadersThatAccept(const std::string& password) const
{
    std::vector<std::string> readers;
    // Each command starts with its tool's name, which is what the caller gets back: "qpdf",
    // "pdfinfo" or "mutool".
    for (const auto& command : {Qpdf(password, {"--check"}), Poppler("pdfinfo", password), MuPdf(password, "1")}) {
        if (Judge(command).nStatus == 0)
            readers.push_back(command[0]);
    }
    return readers;
}

Rendering PdfFile::PopplerRendering(int nPage) const
{
    const std::string page = std::to_string(nPage);
    // First and last page are the same, as FromPpm expects a single picture.
    return FromPpm(OutputOf(Poppler("pdftoppm", m_password, {"-r", "72", "-f", page, "-l", page})));
}

Rendering PdfFile::MuPdfRendering(int nPage) const
{
    OutputOf(MuPdf(m_password, std::to_string(nPage)));
    // The next drawing goes to the same path, so the pixels are read at once.
    return FromPpm(ReadWholeFile(m_picture));
}

std::string PdfFile::Text() const
{
    return OutputOf(Poppler("pdftotext", m_password, {"-"}));
}

std::string PdfFile::Information() const
{
    return OutputOf(Poppler("pdfinfo", m_password));
}

std::string PdfFile::StreamData(uint32_t nObject) const
{
    return OutputOf(Qpdf(m_password, {"--show-object=" + std::to_string(nObject), "--filtered-stream-data"}));
}

} // namespace dodezo::test
