#include "jobheader/SenderCases.h"

namespace dodezo::test {
namespace {

TEST(SettingLines, Resolution)
{
    const auto dpi = [](int16_t nDpi) { return [=](Job& j) { j.devMode.dmPrintQuality = nDpi; }; };
    ExpectSent(&CPDLInit::SendPJL_SETRESOLUTION, dpi(1200),
               {
                   {{}, "@PJL SET RESOLUTION=1200\r\n"},
                   {[](Job& j) { j.Restart(PdlId::PclVariant); }, "@PJL SET RESOLUTION=600\r\n"},
                   {dpi(150), "@PJL SET RESOLUTION=150\r\n"},
                   {dpi(400), ""},
               });
}

TEST(SettingLines, ResolutionConversionDecidesTheDepth)
{
    // One character for each kind of conversion from 1 to 7.
    const auto byKind = [](Job& job) {
        std::string depths;
        std::string switches;
        for (job.model.wResolutionConversion = 1; job.model.wResolutionConversion <= 7;
             ++job.model.wResolutionConversion) {
            depths += job.Sent(&CPDLInit::SendPJL_SETBITSPERPIXEL).at(sizeof "@PJL SET BITSPERPIXEL");
            const std::string line = job.Sent(&CPDLInit::SendPJL_SETKRESOLUTIONCONVERSION);
            switches += line == "@PJL SET KRESOLUTIONCONVERSION=ON \r\n"    ? '+'
                        : line == "@PJL SET KRESOLUTIONCONVERSION=OFF \r\n" ? '-'
                                                                            : '?';
        }
        return depths + ' ' + switches;
    };
    const auto gray = [](Job& j) { j.main.dwSecondGrayLevel.bOn = 1; };
    const auto model82 = [&](Job& j) {
        gray(j);
        j.model.Set(ModelField::ModelClass, 2);
        j.model.wModelCode = 82;
    };
    ExpectAnswers<std::string>(byKind, {},
                               {
                                   {{}, "4888812 -+-----"},
                                   {gray, "4888822 -++----"},
                                   {model82, "4888822 -+-----"},
                                   {[&](Job& j) {
                                        model82(j);
                                        j.main.dwForceResolutionConversion = 1;
                                    },
                                    "4888822 -++----"},
                                   {[&](Job& j) {
                                        gray(j);
                                        j.devMode.dmPrintQuality = 1200;
                                    },
                                    "2828812 ---+-+-"},
                               });

    const auto depth = [](int nBits) { return Format("@PJL SET BITSPERPIXEL=%d \r\n", nBits); };
    const auto color = [](uint32_t nLevel) {
        return [=](Job& j) {
            j.model.Set(ModelCap::ColorDevice);
            j.model.Set(ModelField::ColorLevel, nLevel);
        };
    };
    ExpectSent(&CPDLInit::SendPJL_SETBITSPERPIXEL, {},
               {
                   {{}, depth(1)},
                   {gray, depth(2)},
                   {[&](Job& j) {
                        gray(j);
                        j.Restart(PdlId::PclVariant);
                    },
                    depth(1)},
                   {[](Job& j) { j.model.Set(ModelField::DepthCode, 4); }, depth(4)},
                   {color(6), depth(2)},
                   {color(5), depth(1)},
                   {[&](Job& j) {
                        color(5)(j);
                        j.main.wColorOptions.bFourBitsPerPixel = 1;
                    },
                    depth(4)},
               });
}

TEST(SettingLines, Economy)
{
    const auto lines = [](Job& job) {
        job.header->SendPJL_SETKECOPRNLEVEL(&job.host);
        return job.Sent(&CPDLInit::SendPJL_SETKECOPLEVEL);
    };
    const auto level = [](uint32_t nLevel) { return [=](Job& j) { j.main.dwMainFlags.nEcoLevel = nLevel; }; };
    ExpectAnswers<std::string>(
        lines, {},
        {
            {level(0), "@PJL SET ECONOMODE=OFF \r\n"},
            {level(2), "@PJL SET ECONOMODE=ON \r\n@PJL SET KECOPRNLEVEL=2 \r\n@PJL SET KECOPLEVEL=75 \r\n"},
            {level(3), "@PJL SET ECONOMODE=ON \r\n@PJL SET KECOPRNLEVEL=3 \r\n@PJL SET KECOPLEVEL=50 \r\n"},
            {level(5), "@PJL SET ECONOMODE=ON \r\n@PJL SET KECOPRNLEVEL=5 \r\n@PJL SET KECOPLEVEL=0 \r\n"},
        });
}

TEST(SettingLines, ColorMode)
{
    const std::string color = "@PJL SET KCOLORMODE=COLOR \r\n@PJL SET KDUALCOLORMODE=OFF \r\n";
    const std::string mono = "@PJL SET KCOLORMODE=MONO \r\n@PJL SET KDUALCOLORMODE=OFF \r\n";
    const auto mode = [](PrintColor wMode) { return [=](Job& j) { j.main.ColorMode.wColorMode = wMode; }; };
    const auto fullColorPcl = [](Job& j) {
        j.Restart(PdlId::Pcl);
        j.model.Set(ModelField::ColorLevel, 4);
    };
    ExpectSent(&CPDLInit::SendPJL_SETKCOLORMODE, fullColorPcl,
               {
                   {{}, color},
                   {mode(PrintColor::Custom), color},
                   {[&](Job& j) {
                        mode(PrintColor::Custom)(j);
                        j.main.wColorOptions.bMonochrome = 1;
                    },
                    mono},
                   {mode(PrintColor{6}), ""},
                   {[](Job& j) { j.module.dwJobFlags.bPrintMonochrome = 1; }, mono},
                   {[](Job& j) {
                        j.main.Tesv.bForceMono = 1;
                        j.main.bColorModeFixed = 1;
                    },
                    color},
                   {[](Job& j) {
                        j.model.Set(ModelField::ColorLevel, 3);
                        j.main.Tesv.bForceMono = 1;
                    },
                    ""},
                   {[](Job& j) {
                        j.model.Set(ModelField::ColorLevel, 3);
                        j.module.dwJobOptionBits.bColorOff = 1;
                    },
                    mono},
                   {[&](Job& j) {
                        mode(PrintColor::DualColor)(j);
                        j.main.dwDualColorPlane = 3;
                    },
                    "@PJL SET KCOLORMODE=COLOR \r\n@PJL SET KDUALCOLORMODE=ON \r\n@PJL SET KDUALCOLORPLANE=3 \r\n"},
               });

    Job pdf;
    pdf.model.Set(ModelField::ColorLevel, 4);
    pdf.main.Tesv.bForceMono = 1;
    EXPECT_EQ(pdf.Sent(&CPDLInit::SendPJL_SETKCOLORMODE), "");
    EXPECT_TRUE(pdf.main.PrintsMonochrome());
}

TEST(SettingLines, Switches)
{
    const auto lines = [](Job& job) {
        for (const auto sender :
             {&CPDLInit::SendPJL_SETKGLOSS, &CPDLInit::SendPJL_SETKPRINTGRAYS, &CPDLInit::SendPJL_SETKTRAPPING,
              &CPDLInit::SendPJL_SETKHALFSPEEDMODE, &CPDLInit::SendPJL_SETKQUIETMODE, &CPDLInit::SendPJL_SETMTANDEM,
              &CPDLInit::SendJobSuspendMode})
            std::invoke(sender, *job.header, &job.host);
        return job.host.TakeStream();
    };
    const auto askForAll = [](Job& j) {
        j.model.Set(ModelCap::ColorDevice);
        j.model.Set(ModelCap::PrintGrays);
        j.main.dwMainFlags.bPrintGrays = j.main.dwTandem.bOn = j.module.bSuspendMode = 1;
        j.main.wTrappingLevel = 40000;
    };
    const auto allowAll = [](Job& j) {
        j.model.Set(ModelCap::Trapping);
        j.main.wColorOptions.bHighGloss = j.main.bHalfSpeed = j.main.bQuietMode = 1;
        j.module.dwJobOptionBits.bTandem = j.module.bFinishNotice = 1;
    };
    const std::string allOff = "@PJL SET KGLOSS=LOW \r\n@PJL SET KQUIETMODE=OFF\r\n@PJL SET MTANDEM=OFF \r\n";
    ExpectAnswers<std::string>(
        lines, askForAll,
        {
            {[](Job& j) { j.main.wColorPreset = 14; }, allOff},
            {[](Job& j) { j.main.ColorMode.wColorMode = PrintColor::Monochrome; }, allOff},
            {allowAll, "@PJL SET KGLOSS=HIGH \r\n@PJL SET KPRINTGRAYS=ON \r\n@PJL SET KTRAPPING=40000 \r\n"
                       "@PJL SET KHALFSPEEDMODE=ON \r\n@PJL SET KQUIETMODE=ON\r\n@PJL SET MTANDEM=ON \r\n"
                       "@PJL SET KJOBSUSPENDMODE=ON \r\n"},
        });
}

TEST(SettingLines, InputTray)
{
    const std::vector<std::vector<int16_t>> sourcesOfTray = {
        {0, 6, 260, 267, 277}, {4, 262},        {1, 14},    {3, 268},  {5, 261}, {2, 263, 264, 269, 273},
        {257, 265, 270, 274},  {258, 266, 271}, {259, 275}, {272, 276}};
    Job job;
    for (size_t nTray = 0; nTray < sourcesOfTray.size(); ++nTray) {
        for (const int16_t nSource : sourcesOfTray[nTray]) {
            job.devMode.dmDefaultSource = nSource;
            EXPECT_EQ(job.Sent(&CPDLInit::SendInTraySelect),
                      nTray ? Format("@PJL SET KINTRAYSELECT=INTRAY%d\n", nTray) : "")
                << nSource;
        }
    }
    job.settings.inputSlots[276] = 4;
    job.module.dwJobOptionBits.bMapInputSlot = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendInTraySelect), "@PJL SET KINTRAYSELECT=INTRAY1\n");
}

TEST(SettingLines, FinishNotice)
{
    const auto notice = [](const std::string& address) { return "@PJL SET KJOBFINISHNOTICE=\"" + address + "\"\r\n"; };
    const auto common = [](Job& j) {
        j.module.bFinishNotice = j.module.bNoticeAddressFromUser = 1;
        j.module.wszNoticeAddress.Assign(u"short@example.org");
        j.module.wszLongNoticeAddress.Assign(u"long@example.org");
    };
    const auto longForm = [](Job& j) {
        j.model.Set(ModelField::ModelClass, 3);
        j.model.Set(ModelCap::WideModelCode);
        j.model.wModelCode = 54;
    };
    const auto typed = [](Job& j) { SetUserValue(j, u"QvJobEmailClient", TextValue(std::string(300, 'a'))); };
    ExpectSent(&CPDLInit::SendJobFinishNotice, common,
               {
                   {{}, notice("short@example.org")},
                   {longForm, notice("long@example.org")},
                   {typed, notice(std::string(135, 'a'))},
                   {[&](Job& j) {
                        typed(j);
                        longForm(j);
                    },
                    notice(std::string(263, 'a'))},
                   {[](Job& j) { j.module.bFinishNotice = 0; }, ""},
                   {[](Job& j) { j.module.bNoticeAddressFromUser = 0; }, ""},
               });

    Job job;
    common(job);
    typed(job);
    SetBridgeName(job, u"printhost");
    job.module.bNoticeAddressFromUser = 0;
    job.module.bNoticeAddressFromSettings = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendJobFinishNotice), notice("short@example.org"));
    EXPECT_FALSE(HasUserValue(job, u"QvJobEmailClient"));
}

TEST(Copies, AreMadeByTheDeviceOrByRepeatingTheJob)
{
    // Both lines, then the device's copies and the repetitions.
    const auto copies = [](Job& job) {
        job.header->SendCopies(&job.host);
        return Format("%s%d %d", job.Sent(&CPDLInit::SendPJL_SETQTY), CPDLInit::GetDeviceCopies(&job.host),
                      CPDLInit::GetJobRepeatCount(&job.host));
    };
    const auto request = [](Job& j) { j.devMode.dmCollate = j.devMode.dmFields.bCollate = 1; };
    const auto byModule = [](Job& j) { j.module.dwJobOptionBits.bModuleCollates = j.main.dwMainFlags.bCollate = 1; };
    const auto stored = [&](Job& j) {
        request(j);
        j.module.dwJobOptionBits.bSpoolMemory = 1;
    };
    ExpectAnswers<std::string>(copies,
                               [](Job& j) {
                                   j.devMode.dmCopies = 3;
                                   j.main.nCopies = 5;
                               },
                               {
                                   {{}, "@PJL SET COPIES=5\r\n@PJL SET QTY=1\r\n3 1"},
                                   {[](Job& j) { j.module.dwJobFlags.copySource = CopySource::DevMode; },
                                    "@PJL SET COPIES=3\r\n@PJL SET QTY=1\r\n3 1"},
                                   {request, "@PJL SET QTY=1\r\n@PJL SET QTY=1\r\n3 1"},
                                   {[&](Job& j) {
                                        request(j);
                                        j.module.dwJobFlags.copySource = CopySource::DevMode;
                                    },
                                    "@PJL SET QTY=3\r\n@PJL SET QTY=1\r\n3 1"},
                                   {[&](Job& j) {
                                        request(j);
                                        j.module.dwJobOptionBits.bModuleCollates = 1;
                                    },
                                    "@PJL SET COPIES=5\r\n@PJL SET QTY=1\r\n3 1"},
                                   {byModule, "@PJL SET QTY=1\r\n@PJL SET QTY=1\r\n3 3"},
                                   {[&](Job& j) {
                                        byModule(j);
                                        j.devMode.dmCopies = -1;
                                    },
                                    "@PJL SET QTY=1\r\n@PJL SET QTY=1\r\n1 1"},
                                   {[&](Job& j) {
                                        byModule(j);
                                        j.model.Set(ModelCap::DeviceCollates);
                                    },
                                    "@PJL SET QTY=5\r\n@PJL SET QTY=1\r\n1 1"},
                                   {stored, "@PJL SET QTY=5\r\n@PJL SET QTY=3\r\n1 1"},
                                   {[&](Job& j) {
                                        stored(j);
                                        j.settings.finisher.emplace(FinisherInfo()).wCode = 47;
                                        j.settings.finisher->bSorts = 1;
                                    },
                                    "@PJL SET QTY=5\r\n@PJL SET QTY=3\r\n3 1"},
                                   {[&](Job& j) {
                                        stored(j);
                                        j.model.Set(ModelCap::CopierFinisher);
                                        j.model.Set(ModelCap::CopierCopies);
                                    },
                                    "@PJL SET QTY=5\r\n@PJL SET QTY=3\r\n3 1"},
                                   {[](Job& j) { j.module.dwJobOptionBits.bStorageUnit = j.main.dwSeparation.bOn = 1; },
                                    "@PJL SET COPIES=5\r\n@PJL SET QTY=1\r\n1 1"},
                                   {[](Job& j) {
                                        j.module.dwJobOptionBits.bStorageUnit = j.main.dwStorage.bOn = 1;
                                        j.model.Set(ModelCap::DeviceCollates);
                                    },
                                    "@PJL SET COPIES=5\r\n@PJL SET QTY=1\r\n3 1"},
                               });
}

void SelectPaper(Job& job, uint16_t wIndex, uint16_t wCode)
{
    job.settings.papers.resize(wIndex + 1);
    job.settings.papers[wIndex].wPaperCode = wCode;
    job.main.wPaperIndex = wIndex;
}

TEST(PaperFeed, KnowsThePapersThatGoInLongEdgeFirst)
{
    const auto masked = [](uint16_t wIndex) {
        return [=](Job& j) {
            SelectPaper(j, wIndex, Paper::A4);
            j.model.awLongEdgePapers[1] = 0x0100;
        };
    };
    ExpectAnswers<bool>([](Job& j) { return CPDLInit::IsLongEdgeFeedPaper(&j.host); },
                        [](Job& j) { SelectPaper(j, 0, Paper::B5); },
                        {
                            {{}, true},
                            {[](Job& j) { j.model.Set(ModelCap::LongEdgeLetterAndA4); }, false},
                            {[](Job& j) { j.main.wPaperIndex = 1; }, false},
                            {masked(24), true},
                            {masked(8), false},
                            {masked(56), false},
                        });
}

TEST(PaperFeed, BindsDuplexJobs)
{
    using enum DuplexBinding;
    const auto longEdge = [](Job& j) {
        SelectPaper(j, 0, Paper::A3);
        j.model.Set(ModelCap::BuiltInDuplex);
        j.main.wDuplex.bAllowed = j.main.wDuplex.bOn = 1;
        j.main.wBinding.edge = BindingEdge::Long;
    };
    const auto feed = [](uint16_t nMode, uint16_t nLandscapeEdge = 3) {
        return [=](Job& j) {
            j.model.Set(ModelCap::FeedEdge);
            j.main.wFeedEdge.nMode = nMode;
            j.main.wFeedEdge.bChosen = 1;
            j.main.wFeedEdge.nPortraitEdge = 2;
            j.main.wFeedEdge.nLandscapeEdge = nLandscapeEdge;
        };
    };
    ExpectAnswers<DuplexBinding>([](Job& j) { return CPDLInit::GetDuplexBinding(&j.host); }, longEdge,
                                 {
                                     {{}, LongEdge},
                                     {[](Job& j) { j.main.wBinding.edge = BindingEdge::Short; }, ShortEdge},
                                     {[](Job& j) { j.main.wBinding.edge = {}; }, Simplex},
                                     {[](Job& j) { j.main.wDuplex.bOn = 0; }, Simplex},
                                     {[](Job& j) {
                                          j.main.wDuplex.bOn = 0;
                                          j.devMode.dmDuplex = 3;
                                      },
                                      LongEdge},
                                     {feed(1), ShortEdge},
                                     {feed(2), LongEdge},
                                     {feed(4), LongEdge},
                                     {feed(4, 0), ShortEdge},
                                     {[&](Job& j) {
                                          feed(1)(j);
                                          SelectPaper(j, 0, Paper::A4);
                                      },
                                      LongEdge},
                                 });

    Job job;
    longEdge(job);
    job.model.Set(ModelCap::BuiltInDuplex, false);
    EXPECT_EQ(CPDLInit::GetDuplexBinding(&job.host), Simplex);
    EXPECT_FALSE(job.main.wDuplex.bOn || job.main.wDuplex.bAllowed);
    job.model.Set(ModelCap::PjlBooklet);
    job.main.wBooklet.bOn = 1;
    EXPECT_EQ(CPDLInit::GetDuplexBinding(&job.host), ShortEdge);
}

} // namespace
} // namespace dodezo::test
