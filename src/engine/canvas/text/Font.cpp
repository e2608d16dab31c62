/*
 * Opens each font on first use, in FreeType for pixels and in HarfBuzz for shaping, and picks the
 * font for a character. Text goes through `Shape`, whose glyph ids `Rasterize` turns into coverage
 * and `ColorGlyph` into coloured pixels. Shaping measures in ems, so its results suit any size.
 * Both drawing methods set the size on the same FreeType face and use its single glyph slot, so
 * they must not run at once on one font.
 */
#include "engine/canvas/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/core/Errors.h"
#include "engine/core/PerRun.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/AssetFolder.h"

namespace Zelmor {
namespace {

constexpr std::array kFileNames{"Dosis-ExtraBold.otf", "wqy-microhei.ttc", "NotoColorEmoji.ttf"};
/// The fallback font is thickened by this much of an em, to stand beside the heavy main one.
constexpr float kFallbackBoldness = 0.04F;
constexpr char32_t kFirstPictograph = 0x1F000;

PerRun<std::array<std::optional<Font>, kFileNames.size()>> fonts;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

Pixel Unpremultiplied(const std::uint8_t* bgra) {
    const auto channel = [&](int index) {
        // A channel of 64 at alpha 128 becomes 127. The cap catches channels that exceed their
        // alpha.
        return static_cast<std::uint8_t>(std::min(255, bgra[index] * 255 / bgra[3]));
    };
    // The lambda divides by alpha, so clear pixels are answered without calling it.
    return bgra[3] == 0 ? Pixel{} : Pixel{channel(2), channel(1), channel(0), bgra[3]};
}

}  // namespace

// Members are destroyed in reverse order. The face must go before its library, because closing the
// library also frees the faces it still has.
struct Font::Handles {
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec, FT_Done_Face> face;
    Handle<hb_font_t, hb_font_destroy> shaper;
};

void Font::CheckFiles() {
    for (const char* name : kFileNames) AssetFolder::Font(name);
}

Font& Font::Of(Kind kind) {
    std::optional<Font>& font = (*fonts)[static_cast<int>(kind)];
    return font ? *font : font.emplace(kind);
}

Font::Kind Font::KindFor(char32_t character) {
    if (Of(Kind::Main).Has(character)) return Kind::Main;
    // Pictographs skip the fallback font, so that they come out in colour where the emoji font has
    // them. A character that no font has goes to the main one.
    if (character < kFirstPictograph && Of(Kind::Fallback).Has(character)) return Kind::Fallback;
    return Of(Kind::Emoji).Has(character) ? Kind::Emoji : Kind::Main;
}

Font::Font(Kind kind) : kind(kind), handles(std::make_unique<Handles>()) {
    const std::string path = AssetFolder::Font(kFileNames[static_cast<int>(kind)]);
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool isOpen = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, path.c_str(), 0, &face) == 0;
    // Ownership passes before the check, so a failed opening still releases what was made. Null
    // handles are not released.
    handles->library.reset(library);
    handles->face.reset(face);
    if (!isOpen) throw StartupError("The font " + path + " cannot be read: delete it and run scripts/play again");

    const Handle<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
    // HarfBuzz objects count their references: the shaper keeps the tables and they keep the file,
    // so both local handles may let go.
    handles->shaper.reset(hb_font_create(tables.get()));
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(handles->face.get(), character) != 0;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index becomes the cluster, which leads from a glyph back to its character even when
    // several characters merge into one glyph.
    for (unsigned index = 0; index < text.size(); ++index) hb_buffer_add(buffer.get(), text[index], index);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    // Fills in the script and language from the text and leaves the direction set above alone, so
    // it must follow the characters.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // No scale is set on the shaper, so positions come in font units; dividing gives ems.
    const auto unitsPerEm = static_cast<float>(hb_face_get_upem(hb_font_get_face(handles->shaper.get())));
    const float boldness = kind == Kind::Fallback ? kFallbackBoldness : 0;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned index = 0; index < count; ++index) {
        // After shaping, `codepoint` holds a glyph id and no longer a character. The advance grows
        // with the boldness to make room for the thicker outline.
        glyphs.push_back({infos[index].codepoint, static_cast<int>(infos[index].cluster),
                          static_cast<float>(places[index].x_advance) / unitsPerEm + boldness,
                          Vector2(places[index].x_offset, places[index].y_offset) / unitsPerEm});
    }
    return glyphs;
}

GlyphCoverage Font::Rasterize(unsigned glyph, int pixelsPerEm) const {
    FT_Face face = handles->face.get();
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    // Embolding needs an outline, so embedded bitmaps are refused.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (kind == Kind::Fallback) {
        // Outlines are in 64ths of a pixel: at 50 pixels per em, 0.04 * 64 * 50 = 128, which is 2
        // pixels.
        FT_Outline_Embolden(&face->glyph->outline,
                            RoundToInt(kFallbackBoldness * 64 * static_cast<float>(pixelsPerEm)));
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const Size size(bitmap.width, bitmap.rows);
    // FreeType gives the top edge above the baseline; less the height it is the bottom edge. A top
    // of 30 with 40 rows puts the bottom at -10.
    GlyphCoverage coverage{size, {face->glyph->bitmap_left, face->glyph->bitmap_top - size.y}};
    // Copies from the last row up, to put the bottom first. Rows are stepped by the pitch, which
    // may exceed the width.
    for (std::ptrdiff_t row = size.y - 1; row >= 0; --row) {
        const std::uint8_t* first = bitmap.buffer + row * bitmap.pitch;
        coverage.values.insert(coverage.values.end(), first, first + size.x);
    }
    return coverage;
}

Bitmap Font::ColorGlyph(unsigned glyph, Size size) const {
    FT_Face face = handles->face.get();
    Bitmap picture(size);
    // Selects the first of the font's fixed bitmap sizes; the picture isn't scaled to the size
    // asked for.
    if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return picture;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return picture;

    const Size copied = glm::min(size, Size(bitmap.width, bitmap.rows));
    // Centres a smaller glyph: 128 rows in 136 leave 4 at each end. A larger one is cut at the
    // right and the bottom.
    const Size margin = (size - copied) / 2;
    for (std::ptrdiff_t row = 0; row < copied.y; ++row) {
        // The picture's rows run from the bottom, so the glyph's top row goes to the highest line,
        // 131 in that example.
        const std::span<Pixel> line = picture.Pixels().subspan((size.y - 1 - margin.y - row) * size.x + margin.x);
        for (std::ptrdiff_t x = 0; x < copied.x; ++x)
            line[x] = Unpremultiplied(bitmap.buffer + row * bitmap.pitch + 4 * x);
    }
    return picture;
}

}  // namespace Zelmor
