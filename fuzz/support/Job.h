#pragma once

#include "fuzz/support/Input.h"
#include "fuzz/support/Machine.h"
#include "pdl/CDodEzo.h"
#include "support/TestHost.h"

namespace dodezo::fuzz {

// The most that a picture with pixels may have of them, in bytes.
inline constexpr size_t MostPictureBytes = 1 << 16;

// The tests' host, with a renderer that leaves large and unsound bitmaps alone.
class Host : public test::TestHost {
public:
    class Renderer : public test::TestRenderer {
    public:
        void BitBlt(const BlitRecord* pRecords, uint32_t nRecords) override;
    };

    Renderer smallRenderer;

    CApiRender* GetRender() override { return bHasRenderer ? &smallRenderer : nullptr; }
    int16_t GetCopyCount() override { return settings.devMode.dmCopies; }
};

// A module on a machine of its own. Unless the settings are changed, it saves a plain colour document.
class Job {
public:
    static constexpr uint32_t Context = 1;

    explicit Job(uint32_t nAnsiCodePage = CodePage::Western);

    // Reads two bytes: compression, version, colour and the like.
    void ChooseOptions(Input& input);

    // Starts the document and its first page.
    void Start();

    // Ends the document, and checks whatever the module reports as delivered.
    bool End();

    Machine machine;
    Host host;
    CDodEzo pdl;
};

} // namespace dodezo::fuzz
