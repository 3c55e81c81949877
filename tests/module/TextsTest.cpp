#include "base/Format.h"
#include "base/Text.h"
#include "platform/Library.h"
#include "resources/CResourceHandler.h"
#include "support/Languages.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

namespace dodezo::test {
namespace {

std::string SourceOf(uint16_t nResource)
{
    for (const auto& file : std::filesystem::directory_iterator(TEXTS_FOLDER)) {
        if (file.path().filename().string().starts_with(Format("%d-", nResource)))
            return ReadWholeFile(file);
    }
    return {};
}

TEST(BuiltTexts, EveryLanguageHasEveryTextAsItWasWritten)
{
    const std::u16string path = std::filesystem::absolute(MODULE_PATH).u16string();
    const auto library = platform::Library::Load(path);
    ASSERT_TRUE(library);

    CResourceHandler english({path}, 0x0409);
    std::vector<TextId> ids;
    for (uint16_t nId = 900; nId < 3600; ++nId) {
        if (!english.GetString(TextId{nId}, 400).text.empty())
            ids.push_back(TextId{nId});
    }
    ASSERT_EQ(ids.size(), 68U);

    for (const ShippedLanguage& language : ShippedLanguages) {
        CResourceHandler handler({path}, language.wCode);
        const std::string source = SourceOf(language.nResource);
        for (const TextId id : ids) {
            SCOPED_TRACE(Format("text %d of resource %d", id, language.nResource));
            const LocalText found = handler.GetString(id, 400);
            if (language.bLacksCipherNames && id >= TextId::Aes128 && id <= TextId::Rc4With128Bits) {
                EXPECT_TRUE(found.bFallback);
                EXPECT_EQ(found.text, english.GetString(id, 400).text);
            } else {
                EXPECT_EQ(found.bWideSection, language.bWide);
                EXPECT_TRUE(Contains(source, Format("\n%d\t\"%s\"\n", id, found.text))) << ToUtf8(found.text);
            }
        }
    }
}

} // namespace
} // namespace dodezo::test
