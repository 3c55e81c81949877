#pragma once

#include "support/TestFiles.h"
#include "support/posix/Judge.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dodezo::test {

// A page as a reader drew it, at one pixel to the point.
struct Rendering {
    size_t nWidth = 0;
    std::string pixels;

    // 0xRRGGBB; y counts from the top.
    [[nodiscard]] uint32_t At(size_t x, size_t y) const;
};

// A document on the disk, as qpdf, poppler and MuPDF see it. A reader that fails or warns fails the test.
class PdfFile {
public:
    explicit PdfFile(std::string_view content, std::string password = "");

    [[nodiscard]] const std::string& Path() const { return m_path; }

    // qpdf checks the file, and the other two draw all of its pages.
    void ExpectSound() const;

    // The names of the readers that open the file with this password.
    [[nodiscard]] std::vector<std::string> ReadersThatAccept(const std::string& password) const;

    [[nodiscard]] Rendering PopplerRendering(int nPage = 1) const;
    [[nodiscard]] Rendering MuPdfRendering(int nPage = 1) const;

    // In UTF-8, from poppler.
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] std::string Information() const;

    // Decrypted and decoded, from qpdf.
    [[nodiscard]] std::string StreamData(uint32_t nObject) const;

private:
    [[nodiscard]] std::vector<std::string> Qpdf(const std::string& password, std::vector<std::string> options) const;
    [[nodiscard]] std::vector<std::string> Poppler(const std::string& tool, const std::string& password,
                                                   std::vector<std::string> options = {}) const;
    [[nodiscard]] std::vector<std::string> MuPdf(const std::string& password, const std::string& pages) const;

    ScratchFolder m_folder;
    std::string m_path = m_folder.Path() / "document.pdf";
    std::string m_picture = m_folder.Path() / "page.ppm";
    std::string m_password;
};

} // namespace dodezo::test
