/*
 * Tests yes-or-no questions and small mappings that depend on the model, the registry, the host's
 * settings and its plugins, then the check of a text run against a clip and the scaling of sizes.
 * Each test builds its own Job and changes one input after another, so a later expectation also
 * rests on the settings made before it. The clip tests go through ClippedRun, which plays both the
 * font and the glyph outline and hands its positions and clip to ClassifyTextClip.
 */
#include "host/Queries.h"
#include "jobheader/Job.h"

namespace dodezo::test {
namespace {

TEST(ModelSwitches, DictalineIsTheHostsChoiceElseTheRegistrysAndTheModels)
{
    Job job;
    const auto setSwitch = [&](uint32_t value) {
        job.machine.registry.Set(platform::Hive::LocalMachine, Widen(ModelSwitchKey), u"IsDictaline",
                                 NumberValue(value));
    };
    EXPECT_TRUE(CPDLInit::IsDictaline(&job.host));
    setSwitch(0);
    EXPECT_FALSE(CPDLInit::IsDictaline(&job.host));
    setSwitch(1);
    // The registry still says 1 here, so the model's capability alone turns the answer to false.
    job.model.Set(ModelCap::NoDictaline);
    EXPECT_FALSE(CPDLInit::IsDictaline(&job.host));
    // The host's setting outweighs the model's NoDictaline, which is still set.
    job.settings.dictalineSetting = true;
    EXPECT_TRUE(CPDLInit::IsDictaline(&job.host));
}

TEST(ModelSwitches, LaterModelsStartAtCode62ButSkip70)
{
    Job job;
    job.model.Set(ModelCap::WideModelCode);
    // Class 3 counts from 62 but not at 70, class 4 counts at 71, and class 2 fails even with code
    // 62.
    for (const auto& [nClass, wCode, bLater] :
         {std::tuple(3, 61, false), {3, 62, true}, {3, 70, false}, {4, 71, true}, {2, 62, false}}) {
        job.model.Set(ModelField::ModelClass, nClass);
        job.model.wModelCode = wCode;
        EXPECT_EQ(CPDLInit::IsModelCode62Plus(&job.host), bLater) << nClass << ", " << wCode;
    }
    EXPECT_FALSE(CPDLInit::IsModelCode62Plus(nullptr));
}

TEST(ModelSwitches, FeatureSetsAreCountedFromTwoToTheFirstGap)
{
    Job job;
    // FeatureSet4 is missing, so the search stops before "d". "a" stands under number 1, which is
    // not searched, and "C" shows that case matters.
    job.settings.featureSets = {{"FeatureSet1", "a"}, {"FeatureSet2", "b"}, {"FeatureSet3", "c"}, {"FeatureSet5", "d"}};
    EXPECT_TRUE(CPDLInit::HasFeatureSet(&job.host, "c"));
    for (const char* pszName : {"a", "C", "d"})
        EXPECT_FALSE(CPDLInit::HasFeatureSet(&job.host, pszName)) << pszName;
    job.settings.bHasModuleManager = false;
    EXPECT_FALSE(CPDLInit::HasFeatureSet(&job.host, "c"));
}

TEST(ModelSwitches, TheSearchForAFeatureSetEndsAtTheThousandth)
{
    Job job;
    // No set matches, so it is the limit that ends the search; the count of queries proves it.
    job.settings.nFurtherFeatureSets = 1'000'000;
    EXPECT_FALSE(CPDLInit::HasFeatureSet(&job.host, "c"));
    EXPECT_EQ(job.settings.nFeatureSetQueries, 1000U);
}

TEST(ModelSwitches, OnlyTheFirstOfSeveralPluginsIsAsked)
{
    Job job;
    TestPlugin first({PluginCapability::JobQuery});
    TestPlugin second({PluginCapability::JobQuery});
    job.host.plugins = {{&first, 0}};
    EXPECT_FALSE(CPDLInit::AskPluginOfKind5(&job.host));

    // The empty entry is passed over and the first real plugin answers. Once it says no, the
    // second is not asked in its place.
    job.host.plugins = {{nullptr, 0}, {&first, 0}, {&second, 0}};
    EXPECT_TRUE(CPDLInit::AskPluginOfKind5(&job.host));
    first.bAnswer = false;
    EXPECT_FALSE(CPDLInit::AskPluginOfKind5(&job.host));
}

TEST(ModelSwitches, SmallMappings)
{
    Job job;
    for (const uint32_t nFactor : {4, 4, 2, 1, 4}) {
        EXPECT_EQ(job.header->GetModeFactor(), nFactor);
        ++job.main.wQuality.nFactorMode;
    }

    EXPECT_FALSE(CPDLInit::IsCodePair13And11(&job.host.layout, 13, 11));
    // The codes alone are not enough: the pending flag must be set too, and 11 before 13 does not
    // count.
    job.host.layout.bPending = true;
    EXPECT_TRUE(CPDLInit::IsCodePair13And11(&job.host.layout, 13, 11));
    EXPECT_FALSE(CPDLInit::IsCodePair13And11(&job.host.layout, 11, 13));

    // Each byte gives one value. Digits and the raw byte 0x09 keep theirs; 0x0A, letters and the
    // neighbours of the digits in ASCII, '/' and ':', give 0.
    EXPECT_EQ(CPDLInit::DigitTextToValues("4a7\x09\x0A/:\xB5"), (Bytes{4, 0, 7, 9, 0, 0, 0, 0}));
}

// Glyphs of 10 by 10 that stand on their position, against a clip from (100, 100) to (200, 200).
struct ClippedRun final : CApiObjFont, CApiGlyphOutline {
    explicit ClippedRun(uint32_t nCodePage = CodePage::Western) : job(PdlId::Pdf, nCodePage)
    {
        // Other characters have no outline. The host keeps this object's address, so a run must
        // stay where it was built.
        job.host.glyphOutlines[u'a'] = this;
    }

    FontDescription* GetDescription() override { return &font; }
    CApiFontData* GetFontData() override { return nullptr; }
    const GlyphBox* GetMetrics(bool) override { return &box; }
    const PathPointRecord* GetRecords() override { return nullptr; }

    // The record borrows the positions, codes and clip for this one call. pCodes needs a character
    // for each position; the default serves up to two.
    TextClip Classify(const std::vector<Point>& positions, const char16_t* pCodes = u"aa")
    {
        auto record = TextRecord();
        record.pFont = this;
        record.pClip = clip ? &*clip : nullptr;
        record.pCodes = pCodes;
        record.pPositions = positions.data();
        record.nCharacters = static_cast<int32_t>(positions.size());
        return job.header->ClassifyTextClip(record);
    }

    Job job;
    FontDescription font = FontDescription();
    GlyphBox box = {{}, {0, -10}, {10, 10}};
    std::optional<Clip> clip = Clip(std::vector<Rect>{{100, 100, 200, 200}});
};

TEST(TextClip, ComparesGlyphBoxesWithTheClip)
{
    ClippedRun run;
    // The boxes run from 100 to 110 and from 190 to 200 both ways, so touching an edge from within
    // is still Inside. Touching it from without, as x from 90 to 100 does below, is Cut.
    EXPECT_EQ(run.Classify({{100, 110}, {190, 200}}), TextClip::Inside);
    EXPECT_EQ(run.Classify({{89, 150}, {150, 211}}), TextClip::Outside);
    EXPECT_EQ(run.Classify({{90, 150}}), TextClip::Cut);
    // At the ends of the integer range, adding the box to the position would overflow 32 bits.
    EXPECT_EQ(run.Classify({{150, 150}, {INT32_MAX, INT32_MIN}}), TextClip::Cut);
    EXPECT_EQ(run.Classify({}), TextClip::Outside);

    // The box now measures 20 by 20 while positions stay unscaled: y from 99 to 119 and x from 181
    // to 201 each miss by one.
    run.job.host.textTransform = {{1, 0}, 2};
    EXPECT_EQ(run.Classify({{150, 119}}), TextClip::Cut);
    EXPECT_EQ(run.Classify({{181, 150}}), TextClip::Cut);
    EXPECT_EQ(run.Classify({{180, 120}}), TextClip::Inside);

    run.clip.reset();
    EXPECT_EQ(run.Classify({{0, 0}}), TextClip::Inside);
    EXPECT_EQ(run.Classify({{0, 0}, {5, -1}}), TextClip::Cut);
}

TEST(TextClip, LeavesARunAloneThatItCannotMeasure)
{
    ClippedRun run(CodePage::Japanese);
    // Measured, a glyph at (0, 0) would be Outside a clip that starts at 100. Inside means that
    // the run is left as it is, because '?' has no outline; the wide space U+3000 gives Cut
    // instead.
    EXPECT_EQ(run.Classify({{0, 0}, {0, 0}}, u"a?"), TextClip::Inside);
    EXPECT_EQ(run.Classify({{0, 0}, {0, 0}}, u"a\u3000"), TextClip::Cut);
    run.font.dwDeviceFont = 1;
    EXPECT_EQ(run.Classify({{0, 0}}), TextClip::Inside);
}

TEST(ScaleSize, LetsNoSideVanish)
{
    // 3.5 is cut down to 3, and 0.1 is raised to 1 so that the side stays. A side that was 0
    // remains 0, and results too large for 32 bits stop at the limits.
    EXPECT_EQ(ScaleSize({35, 1}, 0.1), (Point{3, 1}));
    EXPECT_EQ(ScaleSize({3, 0}, 1.0), (Point{3, 0}));
    EXPECT_EQ(ScaleSize({3, -3}, 1e30), (Point{INT32_MAX, INT32_MIN}));
}

} // namespace
} // namespace dodezo::test
