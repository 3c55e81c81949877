#pragma once

#include "host/ModulePrivateData.h"
#include "pdf/FileStructure.h"

#include <array>

namespace dodezo {

// The encryption dictionary of the standard security handler: revisions 2 to 4 of ISO 32000-1, 7.6.3, and revision 5
// of its extension level 3.
class CStdEncrypt : public CPdfObject {
public:
    using PaddedPassword = std::array<uint8_t, 32>;

    using CPdfObject::CPdfObject;
    ~CStdEncrypt() override;

    // Computes the entries and the file key, the settings' passwords read in the code page. When that cannot be done
    // there is no key and the writer has failed, so that the document does not go out in the clear.
    void SetEncrypt(const ModulePrivateData* pSettings, const DocumentId& id, uint32_t nCodePage);

    // A password as the handler of the level takes it, and as a reader must be given it. Revisions 2 to 4 take the
    // code-page bytes that the settings hold. Revision 5 takes UTF-8 (ISO 32000-2, 7.6.4.3.3), which readers derive
    // from the text that they are given whatever their own code page is.
    static std::string PasswordBytes(SecurityLevel level, std::string_view stored, uint32_t nCodePage);

    // What the writer needs in order to encrypt. The key is empty when there is none.
    [[nodiscard]] ByteView GetKey() const { return m_key; }
    [[nodiscard]] CipherMethod GetMethod() const { return m_handler.method; }

    uint32_t WriteObjectInfo() override;

    static PaddedPassword PadPassword(std::string_view password);

    // The /U value of revision 2; empty at any other, and without a key.
    [[nodiscard]] Bytes ComputeUserEntryR2(const PaddedPassword& block = PadPassword({})) const;

private:
    struct Handler {
        uint8_t nVersion = 0;
        uint8_t nRevision = 0;
        uint8_t nKeyBytes = 5;
        CipherMethod method = CipherMethod::None;
    };

    static Handler HandlerFor(SecurityLevel level);
    bool ComputeEntries(const ModulePrivateData& settings, const DocumentId& id, uint32_t nCodePage);

    // Revisions 2 to 4
    void ComputeOwnerEntry(std::string_view userPassword, std::string_view ownerPassword);
    void ComputeKey(std::string_view userPassword, const DocumentId& id);
    void ComputeUserEntry(std::string_view userPassword, const DocumentId& id);
    [[nodiscard]] Bytes StretchKey(MD5Hash digest) const;
    [[nodiscard]] Bytes EncryptInRounds(ByteView key, ByteView data) const;

    // Revision 5
    bool ComputeAes256Entries(std::string_view userPassword, std::string_view ownerPassword);
    bool ComputePerms();

    void WritePlainEntry(std::string_view key, ByteView value) const;

    Handler m_handler;
    int32_t m_lPermissions = 0;
    Bytes m_key;
    Bytes m_owner;    // O
    Bytes m_user;     // U
    Bytes m_ownerKey; // OE
    Bytes m_userKey;  // UE
    Bytes m_perms;
};

} // namespace dodezo
