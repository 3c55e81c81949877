#pragma once

#include "pdf/FileStructure.h"

#include <optional>
#include <string>

namespace dodezo {

class CApiPDLHost;

// The document information dictionary, and the source of the document's ID.
class CInfo : public CPdfObject {
public:
    using CPdfObject::CPdfObject;

    // Takes the texts from the host and the system, and the present time.
    void SetInfo(CApiPDLHost* pHost);

    // Fixed by the first call, so that the ID that keyed the encryption is the one in the trailer. It takes in the
    // system's random bytes where there are any, and is the digest of the texts alone where there are none.
    const DocumentId& GetDocumentId();

    // The ID that an encrypted document's key follows from. Without random bytes in it the writer fails.
    const DocumentId& GetKeyingId();

    uint32_t WriteObjectInfo() override;

private:
    std::u16string m_title;
    std::u16string m_author;
    std::string m_creator;
    std::string m_producer;
    std::string m_creationDate;
    std::optional<DocumentId> m_id;
    bool m_bRandomId = false;
};

} // namespace dodezo
