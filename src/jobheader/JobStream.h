#pragma once

#include "base/Format.h"
#include "host/PdlHost.h"
#include "jobheader/TextGuard.h"

#include <string_view>

namespace dodezo {

// The senders' way into the job stream. Each call is one write of the host's, so the pieces of a line arrive as they
// are written here. A write that the host does not take whole raises the flag, which its owner asks once, at the end.
class JobStream {
public:
    JobStream(CApiPDLHost& host, bool& bFailed) : m_host(host), m_bFailed(bFailed) {}

    JobStream& Write(std::string_view piece)
    {
        m_nLastResult = m_host.WriteJobData(piece.data(), static_cast<uint32_t>(piece.size()));
        m_bFailed |= m_nLastResult != piece.size();
        return *this;
    }

    template <class... Arguments>
    JobStream& Format(std::string_view format, const Arguments&... arguments)
    {
        return Write(dodezo::Format(format, arguments...));
    }

    // Whole PJL lines around a text from outside, which is guarded here. An opening includes its quote.
    JobStream& QuotedLine(std::string_view opening, std::string_view text)
    {
        return Write(opening).Write(WithEndEscaped(text)).Write("\"").Write("\r\n");
    }

    // A comment's value ends in the semicolon behind its field, which no lone backslash can take from the quote.
    JobStream& CommentLine(std::string_view opening, std::string_view field)
    {
        return Write(opening).Write(Guard(field, ValuePlace::CommentField)).Write(";").Write("\"").Write("\r\n");
    }

    JobStream& BareLine(std::string_view keyword, std::string_view word)
    {
        return Write(keyword).Format("%s\r\n", Guard(word, ValuePlace::Bare));
    }

    // What the host answered to the last write.
    [[nodiscard]] uint32_t Result() const { return m_nLastResult; }

private:
    CApiPDLHost& m_host;
    bool& m_bFailed;
    uint32_t m_nLastResult = 0;
};

} // namespace dodezo
