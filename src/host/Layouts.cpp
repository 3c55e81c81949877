// The driver core and the stored settings of every user depend on these layouts.

#include "host/DeviceRecords.h"
#include "host/DrawingRecords.h"
#include "host/EnvironmentReport.h"
#include "host/MainPrivateData.h"
#include "host/MdBase.h"
#include "host/ModuleManager.h"
#include "host/ModulePrivateData.h"
#include "host/PrintManagement.h"

#include <cstddef>

namespace dodezo {

static_assert(sizeof(ModulePrivateData) == 6936);
static_assert(offsetof(ModulePrivateData, dwJobOptionBits) == 8);
static_assert(offsetof(ModulePrivateData, wPunchUnit) == 12);
static_assert(offsetof(ModulePrivateData, dwJobFlags) == 16);
static_assert(offsetof(ModulePrivateData, bJobAccountFromUser) == 20);
static_assert(offsetof(ModulePrivateData, szAccountId) == 22);
static_assert(offsetof(ModulePrivateData, wPanelUserSource) == 32);
static_assert(offsetof(ModulePrivateData, dwRenderOptions) == 48);
static_assert(offsetof(ModulePrivateData, dwPdlOptionBits) == 92);
static_assert(offsetof(ModulePrivateData, bPdlSelector) == 193);
static_assert(offsetof(ModulePrivateData, dwMediaOptions) == 212);
static_assert(offsetof(ModulePrivateData, wProfileOptions) == 232);
static_assert(offsetof(ModulePrivateData, wMetricPaperNames) == 234);
static_assert(offsetof(ModulePrivateData, bFixedUILanguage) == 252);
static_assert(offsetof(ModulePrivateData, dwUILanguage) == 256);
static_assert(offsetof(ModulePrivateData, wPdfFlags) == 412);
static_assert(offsetof(ModulePrivateData, wPdfCompression) == 414);
static_assert(offsetof(ModulePrivateData, wPdfOutput) == 416);
static_assert(offsetof(ModulePrivateData, wSecurityLevel) == 418);
static_assert(offsetof(ModulePrivateData, wSecurityOptions) == 420);
static_assert(offsetof(ModulePrivateData, szOwnerPassword) == 422);
static_assert(offsetof(ModulePrivateData, szUserPassword) == 454);
static_assert(offsetof(ModulePrivateData, lPermissions) == 488);
static_assert(offsetof(ModulePrivateData, dwSaveOptions) == 492);
static_assert(offsetof(ModulePrivateData, wszDefaultFolder) == 498);
static_assert(offsetof(ModulePrivateData, bUserLogin) == 1020);
static_assert(offsetof(ModulePrivateData, bLoginNameFromSettings) == 1021);
static_assert(offsetof(ModulePrivateData, bLoginPasswordFromSettings) == 1022);
static_assert(offsetof(ModulePrivateData, szShortLoginName) == 1023);
static_assert(offsetof(ModulePrivateData, szShortLoginPassword) == 1040);
static_assert(offsetof(ModulePrivateData, wszTargetFile) == 1396);
static_assert(offsetof(ModulePrivateData, wOutputMode) == 1916);
static_assert(offsetof(ModulePrivateData, szLongLoginName) == 1924);
static_assert(offsetof(ModulePrivateData, szLongLoginPassword) == 2053);
static_assert(offsetof(ModulePrivateData, szExtendedLoginName) == 2182);
static_assert(offsetof(ModulePrivateData, bTesvEnabled) == 2832);
static_assert(offsetof(ModulePrivateData, bTesvLogin) == 2833);
static_assert(offsetof(ModulePrivateData, wszTesvClientName) == 2834);
static_assert(offsetof(ModulePrivateData, wszTesvUserId) == 3608);
static_assert(offsetof(ModulePrivateData, wszTesvUserInfo) == 4130);
static_assert(offsetof(ModulePrivateData, dwPolicyDialogForm) == 4172);
static_assert(offsetof(ModulePrivateData, bFinishNotice) == 4184);
static_assert(offsetof(ModulePrivateData, bNoticeAddressFromUser) == 4185);
static_assert(offsetof(ModulePrivateData, bNoticeAddressFromSettings) == 4186);
static_assert(offsetof(ModulePrivateData, wszNoticeAddress) == 4188);
static_assert(offsetof(ModulePrivateData, bReportPageCounts) == 4452);
static_assert(offsetof(ModulePrivateData, bPolicyDialogOption) == 4984);
static_assert(offsetof(ModulePrivateData, bSuspendMode) == 4985);
static_assert(offsetof(ModulePrivateData, szUserName1) == 4986);
static_assert(offsetof(ModulePrivateData, szUserName2) == 5246);
static_assert(offsetof(ModulePrivateData, wszLongNoticeAddress) == 5506);
static_assert(offsetof(ModulePrivateData, dwTurnOptions) == 6020);
static_assert(offsetof(ModulePrivateData, bUseWideUserName) == 6024);
static_assert(offsetof(ModulePrivateData, wszUserName) == 6026);
static_assert(offsetof(ModulePrivateData, szDateStamp) == 6670);

static_assert(sizeof(UserSetup) == 6936);
static_assert(offsetof(UserSetup, dwJobFlags) == 16);

static_assert(sizeof(CustomSize) == 16);
static_assert(offsetof(CustomSize, dwLength) == 4);
static_assert(offsetof(CustomSize, unit) == 12);

static_assert(sizeof(TesvSettings) == 788);
static_assert(offsetof(TesvSettings, abPassword) == 644);
static_assert(offsetof(TesvSettings, wPolicyValue1) == 780);
static_assert(offsetof(TesvSettings, bPolicyValue2) == 782);
static_assert(offsetof(TesvSettings, wPolicyValue3) == 784);

static_assert(sizeof(TesvQuota) == 32);
static_assert(offsetof(TesvQuota, adAmounts) == 8);
static_assert(offsetof(TesvQuota, abDetails) == 24);

static_assert(sizeof(CarbonCopySet) == 12);

static_assert(sizeof(MainPrivateData) == 4652);
static_assert(offsetof(MainPrivateData, dwMainFlags) == 16);
static_assert(offsetof(MainPrivateData, wDuplex) == 64);
static_assert(offsetof(MainPrivateData, wBinding) == 66);
static_assert(offsetof(MainPrivateData, wBooklet) == 68);
static_assert(offsetof(MainPrivateData, dwCover) == 76);
static_assert(offsetof(MainPrivateData, wCoverTray) == 80);
static_assert(offsetof(MainPrivateData, dwBookletCover) == 84);
static_assert(offsetof(MainPrivateData, dwInsert) == 88);
static_assert(offsetof(MainPrivateData, adwInsertSheets) == 92);
static_assert(offsetof(MainPrivateData, wInsertTrayIndex) == 104);
static_assert(offsetof(MainPrivateData, dwInterleaf) == 108);
static_assert(offsetof(MainPrivateData, wInterleafTrayIndex) == 112);
static_assert(offsetof(MainPrivateData, dwSheetOption1) == 116);
static_assert(offsetof(MainPrivateData, wCoverSource) == 122);
static_assert(offsetof(MainPrivateData, dwSheetOption2) == 128);
static_assert(offsetof(MainPrivateData, wInsertSource) == 146);
static_assert(offsetof(MainPrivateData, dwSheetOption3) == 148);
static_assert(offsetof(MainPrivateData, wInterleafFromDefaultSource) == 152);
static_assert(offsetof(MainPrivateData, wInterleafSource) == 154);
static_assert(offsetof(MainPrivateData, dwJobNameEntered) == 156);
static_assert(offsetof(MainPrivateData, szJobName) == 160);
static_assert(offsetof(MainPrivateData, dwStorage) == 240);
static_assert(offsetof(MainPrivateData, szPrivateDataBox) == 244);
static_assert(offsetof(MainPrivateData, dwSeparation) == 252);
static_assert(offsetof(MainPrivateData, dwJobProcess) == 256);
static_assert(offsetof(MainPrivateData, szJobProcessBox) == 260);
static_assert(offsetof(MainPrivateData, dwTandem) == 268);
static_assert(offsetof(MainPrivateData, UnscaledCustomSize) == 272);
static_assert(offsetof(MainPrivateData, ScaledCustomSize) == 320);
static_assert(offsetof(MainPrivateData, wPaperIndex) == 376);
static_assert(offsetof(MainPrivateData, dwScaling) == 380);
static_assert(offsetof(MainPrivateData, wOutputTray) == 402);
static_assert(offsetof(MainPrivateData, wMediaIndex) == 404);
static_assert(offsetof(MainPrivateData, ColorMode) == 408);
static_assert(offsetof(MainPrivateData, dwColorMatching) == 412);
static_assert(offsetof(MainPrivateData, dwSimulation) == 420);
static_assert(offsetof(MainPrivateData, wSimulation) == 424);
static_assert(offsetof(MainPrivateData, wColorOptions) == 428);
static_assert(offsetof(MainPrivateData, wStaple) == 430);
static_assert(offsetof(MainPrivateData, wPunch) == 432);
static_assert(offsetof(MainPrivateData, nCopies) == 436);
static_assert(offsetof(MainPrivateData, adwMailboxSelection) == 444);
static_assert(offsetof(MainPrivateData, dwBarcode) == 480);
static_assert(offsetof(MainPrivateData, wPagesPerSheet) == 500);
static_assert(offsetof(MainPrivateData, dwLayout) == 504);
static_assert(offsetof(MainPrivateData, dwSecondGrayLevel) == 528);
static_assert(offsetof(MainPrivateData, dwForceResolutionConversion) == 540);
static_assert(offsetof(MainPrivateData, bResolutionEnhancement) == 549);
static_assert(offsetof(MainPrivateData, dwAdjustment) == 552);
static_assert(offsetof(MainPrivateData, nHue) == 560);
static_assert(offsetof(MainPrivateData, fHueRed) == 564);
static_assert(offsetof(MainPrivateData, fHueYellow) == 568);
static_assert(offsetof(MainPrivateData, fHueGreen) == 572);
static_assert(offsetof(MainPrivateData, fHueCyan) == 576);
static_assert(offsetof(MainPrivateData, fHueBlue) == 580);
static_assert(offsetof(MainPrivateData, fHueMagenta) == 584);
static_assert(offsetof(MainPrivateData, fLightness) == 588);
static_assert(offsetof(MainPrivateData, fContrast) == 592);
static_assert(offsetof(MainPrivateData, fSaturation) == 596);
static_assert(offsetof(MainPrivateData, afRgbLevels) == 600);
static_assert(offsetof(MainPrivateData, dwAdjustmentOn) == 612);
static_assert(offsetof(MainPrivateData, wMonitor) == 616);
static_assert(offsetof(MainPrivateData, anMonitorValues) == 620);
static_assert(offsetof(MainPrivateData, nMonitorGamma) == 644);
static_assert(offsetof(MainPrivateData, wQuality) == 648);
static_assert(offsetof(MainPrivateData, wPdlId) == 676);
static_assert(offsetof(MainPrivateData, wColorPreset) == 678);
static_assert(offsetof(MainPrivateData, dwStatusReports) == 680);
static_assert(offsetof(MainPrivateData, dwStatusPort) == 684);
static_assert(offsetof(MainPrivateData, szStatusAddress) == 688);
static_assert(offsetof(MainPrivateData, szOperatorMessage) == 704);
static_assert(offsetof(MainPrivateData, szJobNameOverride) == 737);
static_assert(offsetof(MainPrivateData, dwLockKey) == 820);
static_assert(offsetof(MainPrivateData, wSpool) == 848);
static_assert(offsetof(MainPrivateData, wBoxSource) == 850);
static_assert(offsetof(MainPrivateData, wBoxNumber) == 852);
static_assert(offsetof(MainPrivateData, szBoxPassword) == 854);
static_assert(offsetof(MainPrivateData, wStripApplicationName) == 898);
static_assert(offsetof(MainPrivateData, wFeedEdge) == 902);
static_assert(offsetof(MainPrivateData, wShortFeedEdge) == 904);
static_assert(offsetof(MainPrivateData, bPlainJobName) == 938);
static_assert(offsetof(MainPrivateData, wTrappingLevel) == 940);
static_assert(offsetof(MainPrivateData, bHalfSpeed) == 952);
static_assert(offsetof(MainPrivateData, bColorModeFixed) == 1000);
static_assert(offsetof(MainPrivateData, bSaveSettingsContext) == 1028);
static_assert(offsetof(MainPrivateData, dwFold) == 1032);
static_assert(offsetof(MainPrivateData, wStapleCount) == 1036);
static_assert(offsetof(MainPrivateData, Tesv) == 1040);
static_assert(offsetof(MainPrivateData, wTypedPrivateCode) == 2012);
static_assert(offsetof(MainPrivateData, wTypedStorageCode) == 2020);
static_assert(offsetof(MainPrivateData, bBarcodeWidthAdjustment) == 2022);
static_assert(offsetof(MainPrivateData, awInsertPages) == 2196);
static_assert(offsetof(MainPrivateData, bCarbonCopy) == 2460);
static_assert(offsetof(MainPrivateData, aCarbonCopySets) == 2464);
static_assert(offsetof(MainPrivateData, wCarbonCopyCopies) == 2656);
static_assert(offsetof(MainPrivateData, wScreen) == 2660);
static_assert(offsetof(MainPrivateData, wColorProfile) == 2662);
static_assert(offsetof(MainPrivateData, bQuietMode) == 2664);
static_assert(offsetof(MainPrivateData, Quota) == 2672);
static_assert(offsetof(MainPrivateData, szLongJobName) == 4356);
static_assert(offsetof(MainPrivateData, bExtraColorPreset) == 4618);
static_assert(offsetof(MainPrivateData, dwDualColorPlane) == 4620);
static_assert(offsetof(MainPrivateData, wMoirePrevention) == 4638);
static_assert(offsetof(MainPrivateData, wSuperResolution) == 4640);
static_assert(offsetof(MainPrivateData, wSecondCoverSource) == 4644);
static_assert(offsetof(MainPrivateData, dwBookletOutside) == 4648);

static_assert(sizeof(MdBase) == 312);
static_assert(offsetof(MdBase, wPclXlVersion) == 178);
static_assert(offsetof(MdBase, wDeviceKind) == 184);
static_assert(offsetof(MdBase, dwModelCaps1) == 190);
static_assert(offsetof(MdBase, dwModelCaps2) == 194);
static_assert(offsetof(MdBase, dwModelCaps3) == 198);
static_assert(offsetof(MdBase, dwModelCaps4) == 202);
static_assert(offsetof(MdBase, dwModelCaps5) == 206);
static_assert(offsetof(MdBase, dwModelCaps6) == 210);
static_assert(offsetof(MdBase, dwModelCaps7) == 214);
static_assert(offsetof(MdBase, dwModelCaps8) == 218);
static_assert(offsetof(MdBase, wModelCode) == 250);
static_assert(offsetof(MdBase, wLoginForm) == 258);
static_assert(offsetof(MdBase, awLongEdgePapers) == 270);
static_assert(offsetof(MdBase, wHelpModelCode) == 274);
static_assert(offsetof(MdBase, wJobNameSize) == 288);
static_assert(offsetof(MdBase, wPdfLevel) == 294);
static_assert(offsetof(MdBase, wEcoPrintLevels) == 296);
static_assert(offsetof(MdBase, wExtendedLoginName) == 298);
static_assert(offsetof(MdBase, wSeparateStapleCount) == 302);
static_assert(offsetof(MdBase, wResolutionConversion) == 308);
static_assert(offsetof(MdBase, wFaceDownTray) == 310);

static_assert(sizeof(DevMode) == 220);
static_assert(offsetof(DevMode, dmFields) == 72);
static_assert(offsetof(DevMode, dmOrientation) == 76);
static_assert(offsetof(DevMode, dmPaperSize) == 78);
static_assert(offsetof(DevMode, dmCopies) == 86);
static_assert(offsetof(DevMode, dmDefaultSource) == 88);
static_assert(offsetof(DevMode, dmPrintQuality) == 90);
static_assert(offsetof(DevMode, dmDuplex) == 94);
static_assert(offsetof(DevMode, dmCollate) == 100);
static_assert(offsetof(DevMode, dmMediaType) == 196);

static_assert(sizeof(PageState) == 8);
static_assert(offsetof(PageState, wSheetCount) == 4);

static_assert(sizeof(PageMetrics) == 8);
static_assert(offsetof(PageMetrics, y) == 4);

static_assert(sizeof(ResolutionInfo) == 30);
static_assert(offsetof(ResolutionInfo, wDpiX) == 14);
static_assert(offsetof(ResolutionInfo, wDpiY) == 16);
static_assert(offsetof(ResolutionInfo, bColorKind) == 28);

static_assert(sizeof(PaperRecord) == 46);
static_assert(offsetof(PaperRecord, wPaperCode) == 16);
static_assert(offsetof(PaperRecord, wWidth) == 24);
static_assert(offsetof(PaperRecord, wLength) == 26);
static_assert(offsetof(PaperRecord, bCanStaple) == 44);

static_assert(sizeof(CodeRecord) == 16);
static_assert(offsetof(CodeRecord, wCode) == 14);

static_assert(sizeof(FinisherInfo) == 22);
static_assert(offsetof(FinisherInfo, wCode) == 14);
static_assert(offsetof(FinisherInfo, wVariant) == 18);
static_assert(offsetof(FinisherInfo, bSorts) == 20);

static_assert(sizeof(WatermarkSettings) == 24);
static_assert(offsetof(WatermarkSettings, dwOn) == 20);

static_assert(sizeof(OptionTable) == 84);
static_assert(offsetof(OptionTable, pageProtect) == 22);
static_assert(offsetof(OptionTable, sort) == 30);
static_assert(offsetof(OptionTable, booklet) == 32);
static_assert(offsetof(OptionTable, stapler) == 34);
static_assert(offsetof(OptionTable, holePunch) == 36);
static_assert(offsetof(OptionTable, cover) == 38);
static_assert(offsetof(OptionTable, insertTray) == 40);
static_assert(offsetof(OptionTable, input) == 42);
static_assert(offsetof(OptionTable, jobManagerCode) == 44);
static_assert(offsetof(OptionTable, outputBin) == 46);
static_assert(offsetof(OptionTable, tandem) == 48);
static_assert(offsetof(OptionTable, jobProcess) == 50);
static_assert(offsetof(OptionTable, finish) == 52);
static_assert(offsetof(OptionTable, quantity) == 54);
static_assert(offsetof(OptionTable, plainOutputBin) == 56);
static_assert(offsetof(OptionTable, resolutionEnhancement) == 58);
static_assert(offsetof(OptionTable, jobReserve) == 82);

static_assert(sizeof(FeatureSet) == 160);
static_assert(offsetof(FeatureSet, szName) == 4);

static_assert(sizeof(VirtualMailboxRecord) == 98);
static_assert(offsetof(VirtualMailboxRecord, szNumbers) == 64);

static_assert(sizeof(DriverInfo) == 1320);
static_assert(offsetof(DriverInfo, wszModulePath) == 800);

static_assert(sizeof(JobInfo) == 96);
static_assert(offsetof(JobInfo, Submitted) == 76);

static_assert(sizeof(PrinterInfo) == 32);
static_assert(offsetof(PrinterInfo, pPrinterName) == 8);
static_assert(offsetof(PrinterInfo, pShareName) == 16);
static_assert(offsetof(PrinterInfo, pPortName) == 24);

static_assert(sizeof(EnvironmentReport) == 8440);
static_assert(offsetof(EnvironmentReport, wszServicePacks) == 520);
static_assert(offsetof(EnvironmentReport, wszRegionalSetting) == 1040);
static_assert(offsetof(EnvironmentReport, wszDriverVersion) == 1560);
static_assert(offsetof(EnvironmentReport, wszPrinterModel) == 2080);
static_assert(offsetof(EnvironmentReport, bServer) == 2600);
static_assert(offsetof(EnvironmentReport, bWorkstation) == 2604);
static_assert(offsetof(EnvironmentReport, wszTotalMemory) == 2608);
static_assert(offsetof(EnvironmentReport, wszAvailableMemory) == 3128);
static_assert(offsetof(EnvironmentReport, wszBrowserVersion) == 3648);
static_assert(offsetof(EnvironmentReport, bUserModeDriver) == 4168);
static_assert(offsetof(EnvironmentReport, bKernelModeDriver) == 4172);
static_assert(offsetof(EnvironmentReport, wszPort) == 4176);
static_assert(offsetof(EnvironmentReport, wszPdlSelection) == 4696);
static_assert(offsetof(EnvironmentReport, bGdiMode) == 5216);
static_assert(offsetof(EnvironmentReport, wszPageSize) == 5760);
static_assert(offsetof(EnvironmentReport, wszPrintSize) == 6280);
static_assert(offsetof(EnvironmentReport, wszOrientation) == 6800);
static_assert(offsetof(EnvironmentReport, bPageRotated) == 7320);
static_assert(offsetof(EnvironmentReport, wPagesPerSheet) == 8364);
static_assert(offsetof(EnvironmentReport, wScalingPercent) == 8366);
static_assert(offsetof(EnvironmentReport, bDuplex) == 8368);
static_assert(offsetof(EnvironmentReport, bBooklet) == 8372);
static_assert(offsetof(EnvironmentReport, fGutterLongEdge) == 8376);
static_assert(offsetof(EnvironmentReport, fGutterShortEdge) == 8380);
static_assert(offsetof(EnvironmentReport, bReduceToFit) == 8384);
static_assert(offsetof(EnvironmentReport, bDownloadOutlines) == 8392);
static_assert(offsetof(EnvironmentReport, bDownloadBitmaps) == 8396);
static_assert(offsetof(EnvironmentReport, bDisableDeviceFonts) == 8404);
static_assert(offsetof(EnvironmentReport, bTextAsBlack) == 8408);
static_assert(offsetof(EnvironmentReport, bMirror) == 8416);
static_assert(offsetof(EnvironmentReport, wCopies) == 8420);
static_assert(offsetof(EnvironmentReport, bCollate) == 8424);
static_assert(offsetof(EnvironmentReport, bReverseOrder) == 8428);
static_assert(offsetof(EnvironmentReport, bWatermark) == 8432);
static_assert(offsetof(EnvironmentReport, bPrologEpilog) == 8436);

static_assert(sizeof(CachedLogin) == 1744);
static_assert(offsetof(CachedLogin, abPassword) == 774);
static_assert(offsetof(CachedLogin, flags) == 908);
static_assert(offsetof(CachedLogin, wPolicyValue1) == 912);
static_assert(offsetof(CachedLogin, bPolicyValue2) == 914);
static_assert(offsetof(CachedLogin, wPolicyValue3) == 916);
static_assert(offsetof(CachedLogin, Quota) == 920);

static_assert(sizeof(ModuleRegistryEntry) == 160);
static_assert(offsetof(ModuleRegistryEntry, szLanguageModule) == 4);
static_assert(offsetof(ModuleRegistryEntry, szPdlClass) == 36);
static_assert(offsetof(ModuleRegistryEntry, szLanguageModule2) == 68);
static_assert(offsetof(ModuleRegistryEntry, szCtrlSetClass) == 100);
static_assert(offsetof(ModuleRegistryEntry, dwType) == 132);
static_assert(offsetof(ModuleRegistryEntry, dwFlags) == 136);
static_assert(offsetof(ModuleRegistryEntry, qwModuleValue) == 144);

static_assert(sizeof(ModuleQueryRecord) == 552);
static_assert(offsetof(ModuleQueryRecord, bReserved) == 520);
static_assert(offsetof(ModuleQueryRecord, qwModuleValue) == 528);
static_assert(offsetof(ModuleQueryRecord, dwStatus) == 536);
static_assert(offsetof(ModuleQueryRecord, qwEntryValue) == 544);

static_assert(sizeof(BitmapHeader) == 40);
static_assert(offsetof(BitmapHeader, biWidth) == 4);
static_assert(offsetof(BitmapHeader, biHeight) == 8);
static_assert(offsetof(BitmapHeader, biPlanes) == 12);
static_assert(offsetof(BitmapHeader, biBitCount) == 14);
static_assert(offsetof(BitmapHeader, biCompression) == 16);
static_assert(offsetof(BitmapHeader, biSizeImage) == 20);
static_assert(offsetof(BitmapHeader, biXPelsPerMeter) == 24);
static_assert(offsetof(BitmapHeader, biYPelsPerMeter) == 28);
static_assert(offsetof(BitmapHeader, biClrUsed) == 32);
static_assert(offsetof(BitmapHeader, biClrImportant) == 36);

static_assert(sizeof(BrushDescription) == 8);
static_assert(offsetof(BrushDescription, color) == 4);

static_assert(sizeof(PenDescription) == 8);
static_assert(offsetof(PenDescription, color) == 4);

static_assert(sizeof(FontDescription) == 120);
static_assert(offsetof(FontDescription, dwDeviceFont) == 4);
static_assert(offsetof(FontDescription, afTransform) == 8);
static_assert(offsetof(FontDescription, afStretch) == 24);
static_assert(offsetof(FontDescription, nSize) == 32);
static_assert(offsetof(FontDescription, fHeight) == 52);
static_assert(offsetof(FontDescription, nEscapement) == 56);
static_assert(offsetof(FontDescription, bCharSet) == 68);
static_assert(offsetof(FontDescription, dwVariant) == 72);
static_assert(offsetof(FontDescription, pszFaceName) == 80);
static_assert(offsetof(FontDescription, pszFirstName) == 88);
static_assert(offsetof(FontDescription, pszSecondName) == 96);
static_assert(offsetof(FontDescription, flags) == 112);

static_assert(sizeof(TextTransform) == 8);
static_assert(offsetof(TextTransform, fScale) == 4);

static_assert(sizeof(GlyphBox) == 24);
static_assert(offsetof(GlyphBox, offset) == 8);
static_assert(offsetof(GlyphBox, size) == 16);

static_assert(sizeof(PathPointRecord) == 8);
static_assert(offsetof(PathPointRecord, nPoints) == 4);

static_assert(sizeof(RegionData) == 12);
static_assert(offsetof(RegionData, dwType) == 4);
static_assert(offsetof(RegionData, nRects) == 8);

static_assert(sizeof(Fixed) == 4);
static_assert(offsetof(Fixed, nWhole) == 2);

static_assert(sizeof(FixedPoint) == 8);
static_assert(offsetof(FixedPoint, y) == 4);

static_assert(sizeof(OutlinePolygon) == 16);
static_assert(offsetof(OutlinePolygon, dwType) == 4);
static_assert(offsetof(OutlinePolygon, start) == 8);

static_assert(sizeof(OutlineCurve) == 4);
static_assert(offsetof(OutlineCurve, nPoints) == 2);

static_assert(sizeof(GlyphMetrics) == 20);
static_assert(offsetof(GlyphMetrics, dwHeight) == 4);
static_assert(offsetof(GlyphMetrics, origin) == 8);
static_assert(offsetof(GlyphMetrics, nAdvanceX) == 16);
static_assert(offsetof(GlyphMetrics, nAdvanceY) == 18);

static_assert(sizeof(TextRecord) == 136);
static_assert(offsetof(TextRecord, pFont) == 8);
static_assert(offsetof(TextRecord, pClip) == 16);
static_assert(offsetof(TextRecord, pTextBrush) == 24);
static_assert(offsetof(TextRecord, pOpaqueBrush) == 32);
static_assert(offsetof(TextRecord, bounds) == 40);
static_assert(offsetof(TextRecord, pCodes) == 56);
static_assert(offsetof(TextRecord, nCharacters) == 64);
static_assert(offsetof(TextRecord, pPositions) == 72);
static_assert(offsetof(TextRecord, nTested) == 80);
static_assert(offsetof(TextRecord, pOpaqueBox) == 104);
static_assert(offsetof(TextRecord, mix) == 116);
static_assert(offsetof(TextRecord, pGlyphs) == 128);

static_assert(sizeof(LineRecord) == 56);
static_assert(offsetof(LineRecord, pClip) == 8);
static_assert(offsetof(LineRecord, pBrush) == 16);
static_assert(offsetof(LineRecord, nPoints) == 40);
static_assert(offsetof(LineRecord, pPoints) == 48);

static_assert(sizeof(RectRecord) == 56);
static_assert(offsetof(RectRecord, pBrush) == 8);
static_assert(offsetof(RectRecord, pClip) == 16);
static_assert(offsetof(RectRecord, pRects) == 40);
static_assert(offsetof(RectRecord, nRects) == 48);

static_assert(sizeof(FillRecord) == 64);
static_assert(offsetof(FillRecord, pBrush) == 8);
static_assert(offsetof(FillRecord, pClip) == 16);
static_assert(offsetof(FillRecord, pPath) == 24);
static_assert(offsetof(FillRecord, bounds) == 32);
static_assert(offsetof(FillRecord, mix) == 48);
static_assert(offsetof(FillRecord, options) == 56);

static_assert(sizeof(StrokeRecord) == 56);
static_assert(offsetof(StrokeRecord, pClip) == 8);
static_assert(offsetof(StrokeRecord, pPath) == 16);
static_assert(offsetof(StrokeRecord, pPen) == 24);
static_assert(offsetof(StrokeRecord, mix) == 52);

static_assert(sizeof(StrokeAndFillRecord) == 72);
static_assert(offsetof(StrokeAndFillRecord, pBrush) == 8);
static_assert(offsetof(StrokeAndFillRecord, pClip) == 16);
static_assert(offsetof(StrokeAndFillRecord, pPath) == 24);
static_assert(offsetof(StrokeAndFillRecord, pPen) == 32);
static_assert(offsetof(StrokeAndFillRecord, mix) == 60);
static_assert(offsetof(StrokeAndFillRecord, options) == 68);

static_assert(sizeof(Area) == 16);
static_assert(offsetof(Area, y) == 4);
static_assert(offsetof(Area, nWidth) == 8);
static_assert(offsetof(Area, nHeight) == 12);

static_assert(sizeof(StretchRecord) == 96);
static_assert(offsetof(StretchRecord, pFallbackSource) == 8);
static_assert(offsetof(StretchRecord, pBrush) == 24);
static_assert(offsetof(StretchRecord, pClip) == 32);
static_assert(offsetof(StretchRecord, destination) == 56);
static_assert(offsetof(StretchRecord, dwAllowMask) == 88);
static_assert(offsetof(StretchRecord, rop) == 92);

static_assert(sizeof(BlitRecord) == 80);
static_assert(offsetof(BlitRecord, pSource) == 8);
static_assert(offsetof(BlitRecord, pMask) == 16);
static_assert(offsetof(BlitRecord, pBrush) == 24);
static_assert(offsetof(BlitRecord, pClip) == 32);
static_assert(offsetof(BlitRecord, destination) == 40);
static_assert(offsetof(BlitRecord, source) == 56);
static_assert(offsetof(BlitRecord, rop) == 72);
static_assert(offsetof(BlitRecord, secondRop) == 76);

static_assert(sizeof(CApiModuleManager) == 16, "the table pointer, the signature and the switch");

} // namespace dodezo
