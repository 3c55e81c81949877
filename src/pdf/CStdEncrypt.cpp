#include "pdf/CStdEncrypt.h"

#include "base/Table.h"
#include "base/Text.h"
#include "crypto/Arc4.h"

namespace dodezo {
namespace {

// Algorithm 2, step a.
constexpr CStdEncrypt::PaddedPassword Padding = {
    0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E, 0x56, 0xFF, 0xFA, 0x01, 0x08,
    0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68, 0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A,
};

Bytes Joined(std::initializer_list<ByteView> pieces)
{
    Bytes joined;
    for (const ByteView piece : pieces)
        joined.insert(joined.end(), piece.begin(), piece.end());
    return joined;
}

// What revision 5 stores for one password: U and UE, or O and OE.
struct PasswordEntries {
    Bytes validation;
    Bytes encryptedKey;
};

// The owner's entries depend on U as well.
std::optional<PasswordEntries> EntriesFor(CPdfCrypto* pCrypto, std::string_view password, ByteView fileKey,
                                          ByteView userEntry)
{
    constexpr size_t SaltSize = 8;
    const std::optional<Bytes> salts = RandomBytes(pCrypto, 2 * SaltSize);
    if (!salts)
        return std::nullopt;

    const auto hashWith = [&](ByteView salt) {
        return SHA(pCrypto, ShaAlgorithm::Sha256, Joined({AsBytes(password), salt, userEntry}));
    };
    const std::optional<Bytes> validationHash = hashWith(ByteView(*salts).first(SaltSize));
    const std::optional<Bytes> passwordKey = hashWith(ByteView(*salts).last(SaltSize));
    if (!validationHash || !passwordKey)
        return std::nullopt;

    std::optional<Bytes> encryptedKey = AES_CBC_Cipher2(pCrypto, *passwordKey, fileKey);
    if (!encryptedKey)
        return std::nullopt;
    return PasswordEntries{Joined({*validationHash, *salts}), std::move(*encryptedKey)};
}

} // namespace

CStdEncrypt::~CStdEncrypt()
{
    Wipe(m_key.data(), m_key.size());
}

CStdEncrypt::Handler CStdEncrypt::HandlerFor(SecurityLevel level)
{
    static constexpr Row<SecurityLevel, Handler> Handlers[] = {
        {SecurityLevel::Rc4With40Bits, {1, 2, 5, CipherMethod::Rc4}},
        {SecurityLevel::Rc4With128Bits, {2, 3, 16, CipherMethod::Rc4}},
        {SecurityLevel::Aes128, {4, 4, 16, CipherMethod::Aes128}},
        {SecurityLevel::Aes256, {5, 5, 32, CipherMethod::Aes256}},
    };
    return LookUp(Handlers, level).value_or(Handlers[0].value);
}

void CStdEncrypt::SetEncrypt(const ModulePrivateData* pSettings, const DocumentId& id, uint32_t nCodePage)
{
    if (!HasWriter("CStdEncrypt", "SetEncrypt"))
        return;
    if (!pSettings || !ComputeEntries(*pSettings, id, nCodePage)) {
        m_key.clear();
        Writer().Fail(WriterError::Cipher);
    }
}

std::string CStdEncrypt::PasswordBytes(SecurityLevel level, std::string_view stored, uint32_t nCodePage)
{
    constexpr size_t LongestUtf8Password = 127;
    if (HandlerFor(level).method != CipherMethod::Aes256)
        return std::string(stored);
    const std::string utf8 = ToUtf8(ToWide(stored, nCodePage));
    return std::string(CutText(utf8, LongestUtf8Password, CodePage::Utf8));
}

bool CStdEncrypt::ComputeEntries(const ModulePrivateData& settings, const DocumentId& id, uint32_t nCodePage)
{
    m_handler = HandlerFor(settings.wSecurityLevel);
    m_lPermissions = settings.lPermissions;

    // An empty owner password would open the document for anybody.
    const std::string user = PasswordBytes(settings.wSecurityLevel, settings.szUserPassword.View(), nCodePage);
    const std::string owner = settings.szOwnerPassword.IsEmpty()
                                  ? user
                                  : PasswordBytes(settings.wSecurityLevel, settings.szOwnerPassword.View(), nCodePage);

    if (m_handler.method == CipherMethod::Aes256)
        return ComputeAes256Entries(user, owner) && ComputePerms();
    ComputeOwnerEntry(user, owner);
    ComputeUserEntry(user, id);
    return true;
}

CStdEncrypt::PaddedPassword CStdEncrypt::PadPassword(std::string_view password)
{
    PaddedPassword padded;
    const size_t nLength = std::min(password.size(), padded.size());
    std::copy_n(password.begin(), nLength, padded.begin());
    std::copy_n(Padding.begin(), padded.size() - nLength, padded.begin() + nLength);
    return padded;
}

// From revision 3 on a digest is hashed fifty more times before it serves as a key.
Bytes CStdEncrypt::StretchKey(MD5Hash digest) const
{
    const int nRounds = m_handler.nRevision >= 3 ? 50 : 0;
    for (int i = 0; i < nRounds; ++i)
        digest = MD5Digest(digest);
    return {digest.begin(), digest.begin() + m_handler.nKeyBytes};
}

// From revision 3 on RC4 is applied twenty times, the number of the round mixed into each byte of the key.
Bytes CStdEncrypt::EncryptInRounds(ByteView key, ByteView data) const
{
    Bytes encrypted(data.begin(), data.end());
    const int nRounds = m_handler.nRevision >= 3 ? 20 : 1;
    for (int i = 0; i < nRounds; ++i) {
        Bytes roundKey(key.begin(), key.end());
        for (uint8_t& byte : roundKey)
            byte ^= i;
        encrypted = Arc4_Cipher(roundKey, encrypted).value_or(Bytes());
    }
    return encrypted;
}

// Algorithm 3.
void CStdEncrypt::ComputeOwnerEntry(std::string_view userPassword, std::string_view ownerPassword)
{
    m_owner = EncryptInRounds(StretchKey(MD5Digest(PadPassword(ownerPassword))), PadPassword(userPassword));
}

// Algorithm 2. It needs O.
void CStdEncrypt::ComputeKey(std::string_view userPassword, const DocumentId& id)
{
    m_key = StretchKey(MD5Digest(PadPassword(userPassword), m_owner, BytesOf(m_lPermissions), id));
}

// Algorithms 4 and 5. The second half of the newer form is filler that no reader looks at.
void CStdEncrypt::ComputeUserEntry(std::string_view userPassword, const DocumentId& id)
{
    ComputeKey(userPassword, id);
    if (m_handler.nRevision == 2)
        m_user = ComputeUserEntryR2();
    else
        m_user = Joined({EncryptInRounds(m_key, MD5Digest(Padding, id)), MD5Digest(id)});
}

Bytes CStdEncrypt::ComputeUserEntryR2(const PaddedPassword& block) const
{
    return m_handler.nRevision == 2 ? EncryptInRounds(m_key, block) : Bytes();
}

bool CStdEncrypt::ComputeAes256Entries(std::string_view userPassword, std::string_view ownerPassword)
{
    CPdfCrypto* pCrypto = Writer().GetCrypto();
    m_key = RandomBytes(pCrypto, m_handler.nKeyBytes).value_or(Bytes());
    if (m_key.empty())
        return false;

    const std::optional<PasswordEntries> user = EntriesFor(pCrypto, userPassword, m_key, {});
    if (!user)
        return false;
    const std::optional<PasswordEntries> owner = EntriesFor(pCrypto, ownerPassword, m_key, user->validation);
    if (!owner)
        return false;

    m_user = user->validation;
    m_userKey = user->encryptedKey;
    m_owner = owner->validation;
    m_ownerKey = owner->encryptedKey;
    return true;
}

// The permissions as 64 bits, T for encrypted metadata, the mark that a reader checks, and four bytes of filler.
bool CStdEncrypt::ComputePerms()
{
    const Bytes block = Joined({BytesOf(m_lPermissions), AsBytes("\xFF\xFF\xFF\xFFTadb....")});
    m_perms = AES_ECB_Cipher(Writer().GetCrypto(), m_key, block).value_or(Bytes());
    return !m_perms.empty();
}

uint32_t CStdEncrypt::WriteObjectInfo()
{
    if (!HasWriter("CStdEncrypt"))
        return 0;
    const bool bAes256 = m_handler.method == CipherMethod::Aes256;
    const bool bCryptFilter = bAes256 || m_handler.method == CipherMethod::Aes128;

    const uint32_t nOffset = WriteObjectBegin();
    WriteIntegerEntry("Length", m_handler.nKeyBytes * 8);
    if (bCryptFilter) {
        Writer().WriteFormat("/CF<</StdCF<</AuthEvent/DocOpen/CFM/%s/Length %d>>>>", bAes256 ? "AESV3" : "AESV2",
                             m_handler.nKeyBytes);
    }
    WriteNameEntry("Filter", "Standard");
    WritePlainEntry("O", m_owner);
    WriteIntegerEntry("P", m_lPermissions);
    WriteIntegerEntry("R", m_handler.nRevision);
    if (bCryptFilter)
        Writer().WriteString("/StmF/StdCF/StrF/StdCF");
    WritePlainEntry("U", m_user);
    WriteIntegerEntry("V", m_handler.nVersion);
    if (bAes256) {
        WritePlainEntry("OE", m_ownerKey);
        WritePlainEntry("UE", m_userKey);
        WritePlainEntry("Perms", m_perms);
    }
    WriteObjectEnd();
    return nOffset;
}

// The strings of this dictionary are the only ones that are never encrypted.
void CStdEncrypt::WritePlainEntry(std::string_view key, ByteView value) const
{
    Writer().Write('/', key, Literal{AsText(value)});
}

} // namespace dodezo
