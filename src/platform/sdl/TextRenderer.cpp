#include "platform/sdl/TextRenderer.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/RichText.hpp"
#include "platform/sdl/Fonts.hpp"
#include "platform/sdl/Textures.hpp"

namespace delve::sdl {

namespace {

constexpr long kKeepFrames = 120;

bool IsWide(char32_t c) {
    // Hiragana, katakana, CJK ideographs, hangul, full-width forms and CJK punctuation:
    // a line may break before any of them.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x3000 && c <= 0x303F);
}

// Splits UTF-8 text into the units a line may break between: words, single spaces and
// single wide characters.
std::vector<std::string> BreakUnits(const std::string& s) {
    std::vector<std::string> units;
    std::string word;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const std::size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string cp = s.substr(i, len);
        char32_t code = lead;
        if (len == 2) code = ((lead & 0x1FU) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3FU);
        if (len == 3 && i + 2 < s.size())
            code = ((lead & 0x0FU) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3FU) << 6) |
                   (static_cast<unsigned char>(s[i + 2]) & 0x3FU);
        if (len == 4) code = 0x10000;
        if (cp == " " || IsWide(code)) {
            if (!word.empty()) units.push_back(std::move(word));
            word.clear();
            units.push_back(cp);
        } else {
            word += cp;
        }
        i += len;
    }
    if (!word.empty()) units.push_back(std::move(word));
    return units;
}

std::string Key(const engine::Text& t, float w, float h, float ppu) {
    std::string k = t.text;
    k += '\x1f';
    for (const float f : {w, h, ppu, t.fontSize, t.lineSpacing}) {
        k += std::to_string(static_cast<int>(std::lround(f * 16.0f)));
        k += ',';
    }
    k += std::to_string(static_cast<int>(t.alignment)) + (t.wrap ? "w" : "n") +
         (t.richText ? "r" : "p") + std::to_string(t.maxVisibleCharacters);
    return k;
}

Uint8 Byte(float v) {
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
    for (auto& [key, r] : rendered_) {
        if (r.texture != nullptr) SDL_DestroyTexture(r.texture);
    }
}

TextRenderer::Layout TextRenderer::build(const engine::Text& text, float width, float height,
                                         float ppu) {
    Layout layout;
    struct Line {
        std::vector<Piece> pieces;
        float width = 0.0f;
        float ascent = 0.0f;
        float height = 0.0f;
    };
    std::vector<Line> lines(1);
    float x = 0.0f;
    int left = text.maxVisibleCharacters < 0 ? INT32_MAX : text.maxVisibleCharacters;
    const int basePixels = std::max(1, static_cast<int>(std::lround(text.fontSize * ppu)));

    auto lineMetrics = [&](int pixels, float& ascent, float& skip) {
        TTF_Font* f = fonts_.At(pixels);
        ascent = f != nullptr ? static_cast<float>(TTF_FontAscent(f)) : static_cast<float>(pixels);
        skip = f != nullptr ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(pixels);
    };
    auto grow = [&](Line& line, int pixels) {
        float ascent = 0.0f;
        float skip = 0.0f;
        lineMetrics(pixels, ascent, skip);
        line.ascent = std::max(line.ascent, ascent);
        line.height = std::max(line.height, skip * text.lineSpacing);
    };
    auto newLine = [&](float indentPx) {
        lines.emplace_back();
        x = indentPx;
    };
    auto place = [&](Piece p, float w) {
        Line& line = lines.back();
        const int pixels = p.pixels;
        p.x = x;
        p.w = w;
        if (!line.pieces.empty() && p.sprite < 0 && line.pieces.back().sprite < 0 &&
            line.pieces.back().pixels == p.pixels && line.pieces.back().color == p.color &&
            std::abs(line.pieces.back().x + line.pieces.back().w - x) < 0.01f) {
            line.pieces.back().text += p.text;
            line.pieces.back().w += w;
        } else {
            line.pieces.push_back(std::move(p));
        }
        grow(line, pixels);
        x += w;
        line.width = std::max(line.width, x);
    };

    std::vector<engine::RichRun> runs;
    if (text.richText) {
        runs = engine::ParseRichText(text.text);
    } else {
        // Without rich text only line breaks mean anything.
        std::size_t start = 0;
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

    for (const engine::RichRun& run : runs) {
        if (left <= 0) break;
        const int pixels =
            std::max(1, static_cast<int>(std::lround(run.size.resolve(text.fontSize) * ppu)));
        const float indentPx = run.indent * ppu;
        x = std::max(x, indentPx);
        switch (run.kind) {
            case engine::RichRun::Kind::lineBreak:
                grow(lines.back(), pixels);
                newLine(indentPx);
                --left;
                break;
            case engine::RichRun::Kind::sprite: {
                const auto w = static_cast<float>(pixels);
                if (text.wrap && x + w > width && !lines.back().pieces.empty()) newLine(indentPx);
                Piece p;
                p.pixels = pixels;
                p.sprite = run.sprite;
                place(p, w);
                --left;
                break;
            }
            case engine::RichRun::Kind::text: {
                TTF_Font* font = fonts_.At(pixels);
                if (font == nullptr) break;
                for (std::string unit : BreakUnits(run.text)) {
                    if (left <= 0) break;
                    const int count = engine::VisibleLength(unit);
                    if (count > left) unit = engine::RevealPrefix(unit, left);
                    left -= std::min(count, left);
                    int w = 0;
                    int h = 0;
                    TTF_SizeUTF8(fonts_.At(pixels), unit.c_str(), &w, &h);
                    const bool space = unit == " ";
                    if (text.wrap && x + static_cast<float>(w) > width &&
                        !lines.back().pieces.empty()) {
                        if (space) continue;
                        newLine(indentPx);
                    }
                    Piece p;
                    p.text = unit;
                    p.pixels = pixels;
                    p.color = run.color;
                    place(p, static_cast<float>(w));
                }
                break;
            }
        }
    }
    for (Line& line : lines) {
        if (line.height <= 0.0f) grow(line, basePixels);
    }
    float total = 0.0f;
    for (const Line& line : lines)
        total += line.height;
    float top = (height - total) * engine::VerticalFractionFromTop(text.alignment);
    const float hf = engine::HorizontalFraction(text.alignment);
    for (Line& line : lines) {
        const float shift = (width - line.width) * hf;
        for (Piece& p : line.pieces) {
            float ascent = 0.0f;
            float skip = 0.0f;
            lineMetrics(p.pixels, ascent, skip);
            p.x += shift;
            if (p.sprite >= 0) {
                p.h = static_cast<float>(p.pixels);
                p.y = top + line.ascent - p.h * 0.9f;
            } else {
                p.y = top + line.ascent - ascent;
            }
            layout.pieces.push_back(std::move(p));
        }
        top += line.height;
    }
    return layout;
}

TextRenderer::Rendered* TextRenderer::render(const Piece& piece) {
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
        it = rendered_.emplace(key, r).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

void TextRenderer::Draw(const engine::Text& text, SDL_FRect box, float ppu, engine::Color color) {
    if (!fonts_.ok()) return;
    const std::string key = Key(text, box.w, box.h, ppu);
    auto it = layouts_.find(key);
    if (it == layouts_.end()) it = layouts_.emplace(key, build(text, box.w, box.h, ppu)).first;
    it->second.lastUsed = frame_;
    for (const Piece& p : it->second.pieces) {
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
            SDL_SetTextureColorMod(sheet, 255, 255, 255);
            SDL_SetTextureAlphaMod(sheet, Byte(c.a));
            SDL_RenderCopyF(&renderer_, sheet, &src, &dst);
            continue;
        }
        Rendered* r = render(p);
        if (r->texture == nullptr) continue;
        SDL_SetTextureColorMod(r->texture, Byte(c.r), Byte(c.g), Byte(c.b));
        SDL_SetTextureAlphaMod(r->texture, Byte(c.a));
        const SDL_FRect dst{std::round(box.x + p.x), std::round(box.y + p.y),
                            static_cast<float>(r->w), static_cast<float>(r->h)};
        SDL_RenderCopyF(&renderer_, r->texture, nullptr, &dst);
    }
}

void TextRenderer::EndFrame() {
    ++frame_;
    std::erase_if(layouts_,
                  [this](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
    for (auto it = rendered_.begin(); it != rendered_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            it = rendered_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace delve::sdl
