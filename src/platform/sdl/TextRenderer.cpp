/*
 * Turns a text into positioned pieces, and pieces into textures, with a cache at each step. Draw
 * asks layoutFor for the layout, which comes from the same place in the last frame's order, from
 * layouts_ by key, or from build, which runs layOut once or twice. Each text piece then gets its
 * texture from render, while sprites are copied from their sheet. Layouts point at textures and
 * recent_ points at layouts, so EndFrame, due once after each frame's draws, must drop them in
 * step.
 */
#include "platform/sdl/TextRenderer.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/LineBreak.hpp"
#include "engine/ui/RichText.hpp"
#include "platform/sdl/DrawList.hpp"
#include "platform/sdl/Fonts.hpp"
#include "platform/sdl/Textures.hpp"

namespace delve::sdl {

namespace {

// Counted in EndFrame calls, not in time: about two seconds at 60 frames a second.
constexpr long kKeepTextFrames = 120;
// How often the layouts and textures no frame used for that long are looked for.
constexpr long kTextSweepFrames = 32;
// Measured words kept before they are all let go: enough for every screen's texts.
constexpr std::size_t kKeptWidths = 4096;

// The key of a layout, written into `k`.
void Key(std::string& k, const std::string& text, const std::array<long, 6>& sizes, int alignment,
         int maxVisible, bool wrap, bool rich) {
    // The words come first, then the numbers, each closed by a comma so that 1 and 23 cannot read
    // as 12 and 3, then one letter for each flag. Assigning reuses the string's storage.
    k.assign(text);
    k += '\x1f';
    std::array<char, 16> digits{};
    const auto number = [&](long v) {
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), v).ptr;
        k.append(digits.data(), end);
        k += ',';
    };
    for (const long v : sizes)
        number(v);
    number(alignment);
    number(maxVisible);
    k += wrap ? 'w' : 'n';
    k += rich ? 'r' : 'p';
}

Uint8 TextByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer& renderer, Fonts& fonts, Textures& textures,
                           std::function<engine::Sprite(int)> textSprites)
    : renderer_(renderer),
      fonts_(fonts),
      textures_(textures),
      textSprites_(std::move(textSprites)) {}

TextRenderer::~TextRenderer() {
    // SDL destroys a renderer's textures along with it, so this has to run while the renderer
    // still exists.
    for (auto& [key, r] : rendered_) {
        if (r.texture != nullptr) SDL_DestroyTexture(r.texture);
    }
}

TextRenderer::Layout TextRenderer::build(const engine::Text& text, float width, float height,
                                         float ppu) {
    float widest = 0.0f;
    Layout layout = layOut(text, width, height, ppu, widest);
    // Shrinks just enough to fit, but not below the minimum size. With sizes 40 and 20, a width of
    // 300 and a widest line of 400, the factor is max(0.5, 0.75) = 0.75; a widest line of 1000
    // gives 0.5, and the text may still stick out. The text is laid out anew because rounded font
    // sizes do not scale evenly.
    if (text.minFontSize > 0.0f && text.minFontSize < text.fontSize && widest > width) {
        // Drawn as if the canvas were smaller, so every run and sprite shrinks alike.
        const float shrink = std::max(text.minFontSize / text.fontSize, width / widest);
        layout = layOut(text, width, height, ppu * shrink, widest);
    }
    return layout;
}

TextRenderer::Layout TextRenderer::layOut(const engine::Text& text, float width, float height,
                                          float ppu, float& widest) {
    std::vector<engine::RichRun> runs;
    if (text.richText) {
        runs = engine::ParseRichText(text.text);
    } else {
        // Without rich text only line breaks mean anything.
        std::size_t start = 0;
        // The test includes the end of the text, so "a\n" still yields an empty run after its
        // break, and an empty text yields one empty run.
        while (start <= text.text.size()) {
            const auto nl = text.text.find('\n', start);
            engine::RichRun r;
            r.text =
                text.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            runs.push_back(r);
            if (nl == std::string::npos) break;
            engine::RichRun br;
            br.kind = engine::RichRun::Kind::lineBreak;
            runs.push_back(br);
            start = nl + 1;
        }
    }
    auto pixelsOf = [&](const engine::RichRun& run) {
        return std::max(1, static_cast<int>(std::lround(run.size.resolve(text.fontSize) * ppu)));
    };
    const engine::MeasureText measure = [&](const engine::RichRun& run, std::string_view s) {
        const int pixels = pixelsOf(run);
        if (run.kind == engine::RichRun::Kind::sprite) return static_cast<float>(pixels);
        if (s.empty()) return 0.0f;
        widthKey_.assign(std::to_string(pixels));
        widthKey_ += '\x1f';
        widthKey_ += s;
        if (const auto it = widths_.find(widthKey_); it != widths_.end()) return it->second;
        TTF_Font* font = fonts_.At(pixels);
        int w = 0;
        int h = 0;
        // SDL_ttf needs a terminated string, which a view does not promise, so the word is read
        // from the tail of the key. A failed measurement counts as zero wide and is not stored, so
        // it is tried again.
        if (font != nullptr &&
            TTF_SizeUTF8(font, widthKey_.c_str() + widthKey_.size() - s.size(), &w, &h) == 0)
            widths_.emplace(widthKey_, static_cast<float>(w));
        return static_cast<float>(w);
    };
    engine::LineLayout options;
    options.width = width;
    options.wrap = text.wrap;
    options.indentScale = ppu;
    options.maxVisible = text.maxVisibleCharacters;
    const std::vector<engine::TextLine> lines = engine::BreakLines(runs, options, measure);
    widest = 0.0f;
    for (const engine::TextLine& line : lines)
        widest = std::max(widest, line.width);

    auto lineMetrics = [&](int pixels, float& ascent, float& skip) {
        TTF_Font* f = fonts_.At(pixels);
        ascent = f != nullptr ? static_cast<float>(TTF_FontAscent(f)) : static_cast<float>(pixels);
        skip = f != nullptr ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(pixels);
    };
    struct Metrics {
        float ascent = 0.0f;
        float height = 0.0f;
    };
    auto grow = [&](Metrics& m, int pixels) {
        float ascent = 0.0f;
        float skip = 0.0f;
        lineMetrics(pixels, ascent, skip);
        m.ascent = std::max(m.ascent, ascent);
        m.height = std::max(m.height, skip * text.lineSpacing);
    };
    const int basePixels = std::max(1, static_cast<int>(std::lround(text.fontSize * ppu)));
    std::vector<Metrics> metrics(lines.size());
    float total = 0.0f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const engine::LinePiece& p : lines[i].pieces)
            grow(metrics[i], pixelsOf(runs[p.run]));
        if (lines[i].breakRun) grow(metrics[i], pixelsOf(runs[*lines[i].breakRun]));
        // A line without pieces takes its height from the run that broke it; if there is none, the
        // text's base size keeps it from collapsing to nothing.
        if (metrics[i].height <= 0.0f) grow(metrics[i], basePixels);
        total += metrics[i].height;
    }

    Layout layout;
    layout.height = total;
    // Spare height is shared out by alignment: a box of 100 with 60 of lines and a fraction of 0.5
    // starts at 20. Lines taller than the box make this negative, so they begin above it.
    float top = (height - total) * engine::VerticalFractionFromTop(text.alignment);
    const float hf = engine::HorizontalFraction(text.alignment);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float shift = (width - lines[i].width) * hf;
        for (const engine::LinePiece& lp : lines[i].pieces) {
            const engine::RichRun& run = runs[lp.run];
            Piece p;
            p.pixels = pixelsOf(run);
            p.x = lp.x + shift;
            p.w = lp.width;
            if (run.kind == engine::RichRun::Kind::sprite) {
                p.sprite = run.sprite;
                p.h = static_cast<float>(p.pixels);
                // Nine tenths of a sprite stand above the baseline: with an ascent of 18, a 20
                // pixel sprite starts at the line's top and hangs 2 pixels below the baseline.
                p.y = top + metrics[i].ascent - p.h * 0.9f;
                layout.pieces.push_back(std::move(p));
                continue;
            }
            float ascent = 0.0f;
            float skip = 0.0f;
            lineMetrics(p.pixels, ascent, skip);
            p.text = lp.text;
            p.color = run.color;
            // Puts runs of all sizes on one baseline: in a line with ascent 30, a run with ascent
            // 20 starts 10 pixels lower.
            p.y = top + metrics[i].ascent - ascent;
            // Neighbouring stretches of one look draw as one texture.
            Piece* last = layout.pieces.empty() ? nullptr : &layout.pieces.back();
            if (last != nullptr && last->sprite < 0 && last->pixels == p.pixels &&
                last->color == p.color && std::abs(last->y - p.y) < 0.01f &&
                std::abs(last->x + last->w - p.x) < 0.01f) {
                last->text += p.text;
                last->w += p.w;
            } else {
                layout.pieces.push_back(std::move(p));
            }
        }
        top += metrics[i].height;
    }
    return layout;
}

TextRenderer::Rendered* TextRenderer::render(Piece& piece) {
    if (piece.rendered != nullptr) {
        piece.rendered->lastUsed = frame_;
        return piece.rendered;
    }
    const std::string key = std::to_string(piece.pixels) + '\x1f' + piece.text;
    auto it = rendered_.find(key);
    if (it == rendered_.end()) {
        Rendered r;
        if (TTF_Font* font = fonts_.At(piece.pixels)) {
            // Rendered white; the colour is applied when drawing so one texture serves all.
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, piece.text.c_str(),
                                                        SDL_Color{255, 255, 255, 255})) {
                r.texture = SDL_CreateTextureFromSurface(&renderer_, s);
                r.w = s->w;
                r.h = s->h;
                SDL_FreeSurface(s);
                if (r.texture != nullptr) SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
            }
        }
        // A failure is stored as well, with a null texture that Draw skips, so it is not retried
        // each frame. Pointers to the map's elements survive its growth, which lets pieces keep
        // them.
        it = rendered_.emplace(key, r).first;
    }
    it->second.lastUsed = frame_;
    piece.rendered = &it->second;
    return piece.rendered;
}

TextRenderer::Layout& TextRenderer::layoutFor(const engine::Text& text, SDL_FRect box, float ppu) {
    Shape shape;
    const std::array<float, 6> sizes{box.w,           box.h, ppu, text.fontSize, text.lineSpacing,
                                     text.minFontSize};
    // Rounding to sixteenths gives exact comparisons and absorbs tiny float differences: 10.0 and
    // 10.03 both become 160.
    for (std::size_t i = 0; i < sizes.size(); ++i)
        shape.sizes[i] = std::lround(sizes[i] * 16.0f);
    shape.alignment = static_cast<int>(text.alignment);
    shape.maxVisible = text.maxVisibleCharacters;
    shape.wrap = text.wrap;
    shape.rich = text.richText;
    // Slots are matched by drawing order alone. A text that appears or vanishes shifts those after
    // it, which then miss here and are found by key instead.
    if (drawnTexts_ == recent_.size()) recent_.emplace_back();
    Recent& recent = recent_[drawnTexts_++];
    if (recent.layout != nullptr && recent.shape == shape && recent.text == text.text) {
        recent.layout->lastUsed = frame_;
        return *recent.layout;
    }
    Key(key_, text.text, shape.sizes, shape.alignment, shape.maxVisible, shape.wrap, shape.rich);
    auto it = layouts_.find(key_);
    if (it == layouts_.end()) it = layouts_.emplace(key_, build(text, box.w, box.h, ppu)).first;
    it->second.lastUsed = frame_;
    recent.text = text.text;
    recent.shape = shape;
    recent.layout = &it->second;
    return it->second;
}

void TextRenderer::Draw(DrawList& out, const engine::Text& text, SDL_FRect box, float ppu,
                        engine::Color color) {
    if (!fonts_.ok()) return;
    Layout& layout = layoutFor(text, box, ppu);
    // Divided by the caller's scale, not the shrunk one, so the height is in canvas units as
    // drawn.
    text.laidOutHeight = layout.height / ppu;
    for (Piece& p : layout.pieces) {
        // A tag's colour replaces the caller's but still fades with it: alpha 0.8 under 0.5 gives
        // 0.4.
        const engine::Color c =
            p.color ? engine::Color{p.color->r, p.color->g, p.color->b, p.color->a * color.a}
                    : color;
        if (p.sprite >= 0) {
            const engine::Sprite cell = textSprites_ ? textSprites_(p.sprite) : engine::Sprite{};
            SDL_Texture* sheet = cell ? textures_.Get(cell.path) : nullptr;
            if (sheet == nullptr) continue;
            const SDL_Rect src{static_cast<int>(cell.region.x), static_cast<int>(cell.region.y),
                               cell.width, cell.height};
            const SDL_FRect dst{box.x + p.x, box.y + p.y, p.h, p.h};
            // Sprites keep their sheet's own colours and take only the alpha.
            out.Copy(sheet, &src, dst, {255, 255, 255, TextByte(c.a)});
            continue;
        }
        Rendered* r = render(p);
        if (r->texture == nullptr) continue;
        // Whole pixels and the texture's own size keep the glyphs from being resampled and
        // blurred.
        const SDL_FRect dst{std::round(box.x + p.x), std::round(box.y + p.y),
                            static_cast<float>(r->w), static_cast<float>(r->h)};
        out.Copy(r->texture, nullptr, dst,
                 {TextByte(c.r), TextByte(c.g), TextByte(c.b), TextByte(c.a)});
    }
}

void TextRenderer::EndFrame() {
    ++frame_;
    drawnTexts_ = 0;
    // A layout and its textures are let go together, at the same look.
    if (frame_ % kTextSweepFrames != 0) return;
    const auto dropped = std::erase_if(
        layouts_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepTextFrames; });
    // The slots may point at dropped layouts, so all are emptied; the next frame refills them by
    // key.
    if (dropped > 0) recent_.clear();
    // Finished layouts hold their own copies of the widths, so this costs only new measuring.
    if (widths_.size() > kKeptWidths) widths_.clear();
    for (auto it = rendered_.begin(); it != rendered_.end();) {
        // Drawing a layout marks it and its textures with the same frame, so a texture this old
        // has no layout left pointing at it. One last used in frame 10 survives the look at 128,
        // being 118 frames old, and goes at 160.
        if (frame_ - it->second.lastUsed > kKeepTextFrames) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            it = rendered_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace delve::sdl
