/*
 * Loads the fonts and bitmaps that a job names, and hands out the fonts, bitmaps and brushes that
 * its calls use. Load comes first, since it sets the resolution for new fonts and fills the maps
 * in which names are looked up. Equal requests get the same object, made on the first of them, and
 * its address stays valid as long as the resources live.
 */
#include "printhost/job/Resources.h"

#include "printhost/Errors.h"
#include "printhost/Files.h"
#include "printhost/job/Bmp.h"

namespace printhost {
namespace {

// Hands each name of the list and its open file to the loader, and blames a bad file on its key.
template <class Loader>
void LoadEach(const std::optional<Node>& list, const std::filesystem::path& jobFolder, Loader load)
{
    if (!list)
        return;
    for (const auto& [name, file] : list->Members()) {
        // Text is called outside the try block, since its complaint already names the key and must
        // not be wrapped again.
        const std::filesystem::path path = jobFolder / PathFromUtf8(file.Text());
        try {
            if (platform::FileSystem::Get().Kind(path.u16string()) == platform::FileKind::Device)
                throw BadFile("is not a file");
            load(name, InputFile(path));
        } catch (const BadFile& error) {
            file.Fail(PathToUtf8(path) + ' ' + error.what());
        }
    }
}

template <class Resource>
Resource& Named(std::map<std::string, Resource>& resources, const Node& name, const char* pszList)
{
    const auto found = resources.find(name.Text());
    if (found == resources.end())
        name.Fail('"' + name.Text() + "\" is not among the job's " + pszList);
    return found->second;
}

} // namespace

void Resources::Load(const Node& job, const std::filesystem::path& jobFolder, uint16_t wDpi)
{
    m_wDpi = wDpi;
    LoadEach(job.Find("fonts"), jobFolder, [&](const std::string& name, const InputFile& file) {
        m_typefaces.try_emplace(name, file.ReadAll(), static_cast<uint32_t>(m_typefaces.size()));
    });
    LoadEach(job.Find("bitmaps"), jobFolder,
             [&](const std::string& name, const InputFile& file) { m_bitmaps.try_emplace(name, ReadBmp(file)); });
}

Font& Resources::NamedFont(const Node& name, const FontStyle& style)
{
    const Typeface& typeface = Named(m_typefaces, name, "fonts");
    // The id is the font's index in m_fontsById, on which FontWithId relies. So only a font that
    // is really new may be appended; a repeated pair of typeface and style finds the old font with
    // its old id.
    const auto dwNextId = static_cast<uint32_t>(m_fontsById.size());
    const auto [font, bNew] = m_fonts.try_emplace({&typeface, style}, typeface, style, m_wDpi, dwNextId);
    if (bNew)
        m_fontsById.push_back(&font->second);
    return font->second;
}

Bitmap& Resources::NamedBitmap(const Node& name)
{
    return Named(m_bitmaps, name, "bitmaps");
}

Brush& Resources::PatternBrush(const Node& bitmapName)
{
    // NamedBitmap runs even when the brush exists, so an unknown name fails before anything is
    // stored.
    return m_patternBrushes.try_emplace(bitmapName.Text(), NamedBitmap(bitmapName).picture).first->second;
}

Brush& Resources::SolidBrush(ColorRef color)
{
    return m_solidBrushes.try_emplace(color, color).first->second;
}

Font* Resources::FontWithId(uint32_t dwFontId)
{
    return dwFontId < m_fontsById.size() ? m_fontsById[dwFontId] : nullptr;
}

} // namespace printhost
