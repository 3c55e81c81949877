#pragma once

#include "printhost/core/Drawing.h"
#include "printhost/font/Font.h"
#include "printhost/job/Node.h"

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace printhost {

// Owns everything that the records of a job's calls point to. Nothing in it ever moves.
class Resources {
public:
    // Reads the files that "fonts" and "bitmaps" name.
    void Load(const Node& job, const std::filesystem::path& jobFolder, uint16_t wDpi);

    Font& NamedFont(const Node& name, const FontStyle& style);
    Bitmap& NamedBitmap(const Node& name);
    Brush& PatternBrush(const Node& bitmapName);
    Brush& SolidBrush(ColorRef color);

    // Null for an id that no font has.
    Font* FontWithId(uint32_t dwFontId);

    template <class Object>
    Object& Keep(Object object)
    {
        return std::get<std::deque<Object>>(m_objects).emplace_back(std::move(object));
    }

private:
    uint16_t m_wDpi = 0;
    std::map<std::string, Typeface> m_typefaces;
    std::map<std::pair<const Typeface*, FontStyle>, Font> m_fonts;
    std::vector<Font*> m_fontsById;
    std::map<std::string, Bitmap> m_bitmaps;
    std::map<std::string, Brush> m_patternBrushes;
    std::map<ColorRef, Brush> m_solidBrushes;
    std::tuple<std::deque<Brush>, std::deque<Pen>, std::deque<Path>, std::deque<Clip>, std::deque<GlyphRun>,
               std::deque<std::vector<Point>>, std::deque<std::vector<Rect>>>
        m_objects;
};

} // namespace printhost
