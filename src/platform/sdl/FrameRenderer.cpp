/*
 * Turns a scene into a list of drawing calls, then paints only the rectangles where that list
 * differs from the last frame's. Draw() is the entry: the world and canvas steps only record into
 * `list_`, and nothing they add reaches the output until the painter runs. `last_` keeps the
 * previous frame's calls for the comparison, which holds only while the output keeps its pixels
 * between frames; otherwise the frame is painted whole. When a translucent fill covers the whole
 * area, the picture beneath it is kept in a texture, so a fade need not paint every layer again.
 */
#include "platform/sdl/FrameRenderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/platform/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiDraw.hpp"
#include "platform/sdl/Veil.hpp"

namespace delve::sdl {

namespace {

Uint8 Byte(float v) {
    // Clamped first, since a value above 1 would wrap in eight bits; 0.5 gives 127.5, which rounds
    // to 128.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// A stand-in colour for a sprite without a picture, the same for the same name.
engine::Color PlaceholderColor(const std::string& name) {
    const std::size_t h = std::hash<std::string>{}(name);
    // Each channel takes its own byte of the hash and lands between 0.35 and about 0.85, so the
    // colour is neither black nor white.
    return {0.35f + static_cast<float>(h & 0xFFU) / 512.0f,
            0.35f + static_cast<float>((h >> 8) & 0xFFU) / 512.0f,
            0.35f + static_cast<float>((h >> 16) & 0xFFU) / 512.0f, 1.0f};
}

SDL_Color Mod(engine::Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

engine::Color Times(engine::Color a, engine::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Whether `c` is a fill over the whole of `local`.
bool FillsAll(const DrawCmd& c, const SDL_Rect& local) {
    // Compares the bounds, which are already cut to clip and area: a fill larger than the area
    // counts, a clipped one does not.
    return c.kind == DrawCmd::Kind::fill && c.bounds.x == local.x && c.bounds.y == local.y &&
           c.bounds.w == local.w && c.bounds.h == local.h;
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer& renderer, engine::Log& log, const std::string& language,
                             const engine::SpriteLibrary& sprites, Uint32 pixelFormat,
                             SDL_Surface* output)
    : renderer_(renderer),
      log_(log),
      sprites_(sprites),
      textures_(renderer, log),
      fonts_(log, language),
      text_(renderer, fonts_, textures_, [this](int n) { return sprites_.TextSprite(n); }),
      painter_(renderer),
      pixelFormat_(pixelFormat),
      output_(output) {
    // A renderer starts with blending off for fills, which would make translucent ones overwrite
    // what is below.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    // The software renderer draws straight into the window's surface.
    if (SDL_Window* window = SDL_RenderGetWindow(&renderer_); window != nullptr && keepsPixels()) {
        window_ = window;
        // Kept textures and read-backs use `pixelFormat_`, so it follows the window's surface;
        // without a surface the constructor's argument stands.
        if (const SDL_Surface* surface = SDL_GetWindowSurface(window))
            pixelFormat_ = surface->format->format;
    }
    if (fonts_.ok())
        log_.Info("[Fonts] using " + fonts_.path().string() + " face " +
                  std::to_string(fonts_.faceIndex()) + " for \"" + language + "\"");
}

SDL_Rect FrameRenderer::GameArea(int w, int h) {
    // Every upright shape from 3:4 to 9:21 is used whole: the canvas matches the height and
    // the layout stretches to the width. Only shapes beyond that range get bars.
    int gw = w;
    int gh = h;
    // Too wide: 1920×1080 has 7680 > 3240, so the width becomes 810 and the area starts at x =
    // 555.
    if (gw * 4 > gh * 3) gw = gh * 3 / 4;
    // Too tall: 1080×2640 has 23760 > 22680, so the height becomes 2520 with bars of 60 above and
    // below.
    if (gh * 9 > gw * 21) gh = gw * 21 / 9;
    return {(w - gw) / 2, (h - gh) / 2, gw, gh};
}

void FrameRenderer::Draw(engine::Scene* scene, SDL_Rect area) {
    area_ = area;
    SDL_Point output{0, 0};
    SDL_GetRendererOutputSize(&renderer_, &output.x, &output.y);
    // A partial repaint builds on the pixels of the last frame, so it is ruled out when they are
    // not kept or when the output or the game area has changed.
    const bool whole = whole_ || !painter_.keepsPixels() || output.x != lastOutput_.x ||
                       output.y != lastOutput_.y || area.x != lastArea_.x ||
                       area.y != lastArea_.y || area.w != lastArea_.w || area.h != lastArea_.h;
    SDL_RenderSetViewport(&renderer_, nullptr);
    SDL_RenderSetClipRect(&renderer_, nullptr);
    if (whole) {
        // The bars: only ever drawn whole, they never change on their own.
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
        SDL_RenderClear(&renderer_);
    }
    // From here on, drawing coordinates start at the game area's corner, as the recorded calls do.
    SDL_RenderSetViewport(&renderer_, &area_);
    // A window's surface is made anew when the window's size changes.
    if (painter_.keepsPixels())
        painter_.setOutput(window_ != nullptr ? SDL_GetWindowSurface(window_) : output_);
    list_.Reset(area.w, area.h);
    // Every frame starts from opaque black. With no scene or no camera, this call is what covers
    // the previous picture.
    list_.Fill({0, 0, static_cast<float>(area.w), static_cast<float>(area.h)}, {0, 0, 0, 255});
    if (scene != nullptr) {
        drawWorld(*scene);
        drawCanvases(*scene);
    }
    const SDL_Rect local{0, 0, area.w, area.h};
    if (whole) {
        dirty_.assign(1, local);
    } else {
        dirty_ = DirtyRects(last_, list_.commands(), local, 8,
                            [this](const DrawCmd& cmd) { return painter_.Hides(cmd); });
    }
    const std::vector<DrawCmd>& cmds = list_.commands();
    // Searching from the back finds the topmost veil, so any lower ones become part of the kept
    // picture.
    const auto veil = std::find_if(cmds.rbegin(), cmds.rend(), [&local](const DrawCmd& c) {
        return c.color.a < 255 && FillsAll(c, local);
    });
    if (veil != cmds.rend() && painter_.keepsPixels()) {
        // Turns the reverse iterator into an index: with five calls and the veil last, 5 - 1 = 4.
        // The output can serve as the picture under the veil only if the last frame was unveiled
        // and its pixels still stand.
        paintVeiled(static_cast<std::size_t>(cmds.rend() - veil) - 1, local,
                    !whole && !veiledLast_);
        veiledLast_ = true;
    } else {
        // The picture kept under the veil stays, with the calls it was painted from: the fade
        // in after a floor change then paints only where the next floor differs.
        veiledLast_ = false;
        painter_.Paint(cmds, dirty_);
    }
    // `dirty_` is relative to the game area, `drawn_` to the output; a whole frame also reports
    // the bars.
    drawn_.clear();
    for (const SDL_Rect& r : dirty_)
        drawn_.push_back({r.x + area.x, r.y + area.y, r.w, r.h});
    if (whole) drawn_.assign(1, {0, 0, output.x, output.y});
    // This frame's calls become `last_` and the old vector's storage goes back to the list. It
    // must follow the painting, because `cmds` refers to the list being emptied here.
    list_.Recycle(std::exchange(last_, list_.Take()));
    lastArea_ = area;
    lastOutput_ = output;
    whole_ = false;
    SDL_RenderSetClipRect(&renderer_, nullptr);
    text_.EndFrame();
    painter_.EndFrame();
}

// Brings `under_` up to date with the calls before index `veil`, then paints the output from a
// short list: one copy of that picture and the calls from the veil upwards. `lastUnder_` records
// the calls `under_` was painted from and must change together with it.
void FrameRenderer::paintVeiled(std::size_t veil, SDL_Rect local, bool fromOutput) {
    const std::vector<DrawCmd>& cmds = list_.commands();
    const auto hides = [this](const DrawCmd& cmd) { return painter_.Hides(cmd); };
    int w = 0;
    int h = 0;
    // The sizes stay 0 without a texture; a size other than the area's makes the picture start
    // afresh.
    if (under_) SDL_QueryTexture(under_.get(), nullptr, nullptr, &w, &h);
    std::vector<SDL_Rect> changed;
    underNow_.assign(cmds.begin(), cmds.begin() + static_cast<std::ptrdiff_t>(veil));
    const bool fresh = !under_ || w != local.w || h != local.h;
    if (fresh) {
        under_.reset(SDL_CreateTexture(&renderer_, pixelFormat_, SDL_TEXTUREACCESS_TARGET, local.w,
                                       local.h));
        if (!under_) {
            // Without a texture to keep the picture in, the full list is painted straight to the
            // output, veil included.
            painter_.Paint(cmds, dirty_);
            return;
        }
        // Copied over whatever is below, as the output itself holds those pixels.
        SDL_SetTextureBlendMode(under_.get(), SDL_BLENDMODE_NONE);
        // It has the size of the old `under_`, and veiledCopy() makes a new one only when none is
        // held.
        veiledUnder_.reset();
    }
    // A fade's first frame: what lies under the veil differs from the picture the output
    // shows only where the calls differ, so that picture is copied instead of painting
    // every layer again. Where it differs all over (a fade in, after the veil hid
    // everything), the kept picture is brought up to date instead.
    bool copied = false;
    if (fromOutput) {
        // Compared with `last_`, because the output shows that frame and the copy will hold
        // exactly its pixels.
        changed = DirtyRects(last_, underNow_, local, 8, hides);
        // One rectangle equal to the area means that nothing worth copying is left.
        const bool all = changed.size() == 1 && SDL_RectEquals(changed.data(), &local) == SDL_TRUE;
        copied = !all && copyOutputUnder(local);
    }
    // Worked out anew even if `changed` was filled above: without the copy, `under_` still holds
    // the picture of `lastUnder_`, not of `last_`. A fresh texture has no defined content, so all
    // of it is painted.
    if (!copied) {
        if (fresh)
            changed.assign(1, local);
        else
            changed = DirtyRects(lastUnder_, underNow_, local, 8, hides);
    }
    if (!changed.empty()) {
        SDL_SetRenderTarget(&renderer_, under_.get());
        painter_.Paint(underNow_, changed);
        SDL_SetRenderTarget(&renderer_, nullptr);
        // The target was switched, so the game area's viewport is set again before anything is
        // drawn to the output.
        SDL_RenderSetViewport(&renderer_, &area_);
    }
    // `lastUnder_` now describes `under_`, and the old vector's storage serves the next frame's
    // assign.
    std::swap(lastUnder_, underNow_);
    // Built by hand rather than through the list, so its bounds have to be filled in here.
    DrawCmd base;
    base.kind = DrawCmd::Kind::copy;
    base.texture = under_.get();
    base.dst = local;
    base.bounds = local;
    auto over = cmds.begin() + static_cast<std::ptrdiff_t>(veil);
    if (CanVeil(pixelFormat_)) {
        // The veil laid over a copy of the kept picture, where the frame changed.
        if (veiledCopy(local) != nullptr) {
            // Reading pixels takes them from the current target, so `under_` must be bound; its
            // corner is the game area's corner, so `r` fits both textures unshifted.
            SDL_SetRenderTarget(&renderer_, under_.get());
            // Only the dirty rectangles are refreshed, as the final Paint() is given the same
            // ones.
            for (const SDL_Rect& r : dirty_) {
                void* pixels = nullptr;
                int pitch = 0;
                if (SDL_LockTexture(veiledUnder_.get(), &r, &pixels, &pitch) != 0) continue;
                if (SDL_RenderReadPixels(&renderer_, &r, pixelFormat_, pixels, pitch) == 0)
                    VeilPixels(pixels, pitch, r.w, r.h, pixelFormat_, over->color);
                SDL_UnlockTexture(veiledUnder_.get());
            }
            SDL_SetRenderTarget(&renderer_, nullptr);
            SDL_RenderSetViewport(&renderer_, &area_);
            base.texture = veiledUnder_.get();
            // The veil is now in the copied pixels; leaving its call in the list would apply it
            // twice. When this branch is not taken, the call stays and is blended over `under_`.
            ++over;
        }
    }
    veiled_.clear();
    veiled_.push_back(base);
    veiled_.insert(veiled_.end(), over, cmds.end());
    painter_.Paint(veiled_, dirty_);
}

// Makes the streaming texture on first use and returns nullptr if that fails. It serves two
// purposes in turn: staging for copyOutputUnder(), then the veiled picture, so the output has to
// be copied before the veil is laid.
SDL_Texture* FrameRenderer::veiledCopy(SDL_Rect local) {
    if (!veiledUnder_) {
        veiledUnder_.reset(SDL_CreateTexture(&renderer_, pixelFormat_, SDL_TEXTUREACCESS_STREAMING,
                                             local.w, local.h));
        if (veiledUnder_) SDL_SetTextureBlendMode(veiledUnder_.get(), SDL_BLENDMODE_NONE);
    }
    return veiledUnder_.get();
}

// Copies the game area from the output into `under_`. The pixels pass through a streaming texture,
// because a render target cannot be locked for writing. On false the caller brings `under_` up to
// date by painting.
bool FrameRenderer::copyOutputUnder(SDL_Rect local) {
    SDL_Texture* staging = veiledCopy(local);
    void* pixels = nullptr;
    int pitch = 0;
    // Returns before the viewport is touched, so there is nothing to restore.
    if (staging == nullptr || SDL_LockTexture(staging, nullptr, &pixels, &pitch) != 0) return false;
    // Read with the whole output as the viewport, so the game area is where it lies.
    SDL_RenderSetViewport(&renderer_, nullptr);
    const bool read = SDL_RenderReadPixels(&renderer_, &area_, pixelFormat_, pixels, pitch) == 0;
    // Unlocked whether or not the read worked, as the lock must be paired.
    SDL_UnlockTexture(staging);
    bool copied = false;
    if (read) {
        SDL_SetRenderTarget(&renderer_, under_.get());
        copied = SDL_RenderCopy(&renderer_, staging, nullptr, nullptr) == 0;
        SDL_SetRenderTarget(&renderer_, nullptr);
    }
    // Reached on success and failure alike, since later drawing relies on the game area's
    // viewport.
    SDL_RenderSetViewport(&renderer_, &area_);
    return copied;
}

void FrameRenderer::fill(SDL_FRect dst, engine::Color color) {
    list_.Fill(dst, {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)});
}

void FrameRenderer::drawSprite(const engine::Sprite& sprite, SDL_FRect dst, engine::Color color,
                               SDL_RendererFlip flip, double angle) {
    SDL_Texture* tex = sprite.path.empty() ? nullptr : textures_.Get(sprite.path);
    if (tex == nullptr) {
        textures_.ReportMissing(sprite.name);
        fill(dst, Times(PlaceholderColor(sprite.name), color));
        return;
    }
    const SDL_Rect src{static_cast<int>(sprite.region.x), static_cast<int>(sprite.region.y),
                       sprite.width, sprite.height};
    // A region without width stands for the whole texture.
    const SDL_Rect* srcp = sprite.region.width > 0.0f ? &src : nullptr;
    list_.CopyEx(tex, srcp, dst, Mod(color), angle, flip);
}

// Draws an image in one of three ways: whole, cut off at a share of its width, or as nine slices.
// `ppu` matters only to the slices, where it scales the border widths.
void FrameRenderer::drawImage(const engine::Image& image, SDL_FRect dst, float ppu,
                              engine::Color color) {
    const engine::Sprite& sprite = image.sprite();
    SDL_Texture* tex = sprite.path.empty() ? nullptr : textures_.Get(sprite.path);
    if (tex == nullptr || image.type == engine::Image::Type::simple || sprite.width <= 0) {
        if (image.preserveAspect && sprite.width > 0 && sprite.height > 0) {
            // The smaller ratio fits both sides: a 100×50 sprite in a 200×200 box gets k = 2,
            // becomes 200×100 and moves down by 50 to sit in the middle.
            const float k = std::min(dst.w / static_cast<float>(sprite.width),
                                     dst.h / static_cast<float>(sprite.height));
            const float w = static_cast<float>(sprite.width) * k;
            const float hh = static_cast<float>(sprite.height) * k;
            dst = {dst.x + (dst.w - w) / 2, dst.y + (dst.h - hh) / 2, w, hh};
        }
        drawSprite(sprite, dst, color, SDL_FLIP_NONE, 0.0);
        return;
    }
    const SDL_Color mod = Mod(color);
    const float sx = sprite.region.width > 0.0f ? sprite.region.x : 0.0f;
    const float sy = sprite.region.width > 0.0f ? sprite.region.y : 0.0f;
    const auto sw = static_cast<float>(sprite.width);
    const auto sh = static_cast<float>(sprite.height);
    if (image.type == engine::Image::Type::filled) {
        const float t = std::clamp(image.fillAmount, 0.0f, 1.0f);
        if (t <= 0.0f) return;
        // Source and target are cut by the same share, so the picture is uncovered from the left
        // rather than squeezed. At least one source column stays: 64 × 0.005 would round to 0.
        const SDL_Rect src{static_cast<int>(sx), static_cast<int>(sy),
                           std::max(1, static_cast<int>(std::lround(sw * t))),
                           static_cast<int>(sh)};
        const SDL_FRect part{dst.x, dst.y, dst.w * t, dst.h};
        list_.Copy(tex, &src, part, mod);
        return;
    }
    // Nine slices: corners keep their size, edges stretch one way, the middle both.
    const engine::SpriteBorder b = sprite.border;
    const std::array<float, 4> srcX{sx, sx + b.left, sx + sw - b.right, sx + sw};
    const std::array<float, 4> srcY{sy, sy + b.top, sy + sh - b.bottom, sy + sh};
    // Shrinks the borders when the target cannot hold both: two of 20 pixels in a width of 30 give
    // k = 0.75, so 15 each. One factor for both axes keeps the corners' proportions, and the inner
    // maximum avoids dividing by zero without borders.
    const float k = std::min({1.0f, dst.w / std::max(1.0f, (b.left + b.right) * ppu),
                              dst.h / std::max(1.0f, (b.top + b.bottom) * ppu)});
    // The renderer cuts each slice's position and size to whole pixels on its own, which
    // opens a pixel-wide seam between slices at fractional positions; edges snapped to
    // whole pixels meet exactly.
    const std::array<float, 4> dstX{std::round(dst.x), std::round(dst.x + b.left * ppu * k),
                                    std::round(dst.x + dst.w - b.right * ppu * k),
                                    std::round(dst.x + dst.w)};
    const std::array<float, 4> dstY{std::round(dst.y), std::round(dst.y + b.top * ppu * k),
                                    std::round(dst.y + dst.h - b.bottom * ppu * k),
                                    std::round(dst.y + dst.h)};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{static_cast<int>(srcX[col]), static_cast<int>(srcY[row]),
                               static_cast<int>(srcX[col + 1] - srcX[col]),
                               static_cast<int>(srcY[row + 1] - srcY[row])};
            const SDL_FRect part{dstX[col], dstY[row], dstX[col + 1] - dstX[col],
                                 dstY[row + 1] - dstY[row]};
            // A border of zero, or borders that meet, leave empty slices; the edges 0, 15, 15, 30
            // have no middle.
            if (src.w <= 0 || src.h <= 0 || part.w <= 0.0f || part.h <= 0.0f) continue;
            list_.Copy(tex, &src, part, mod);
        }
    }
}

// Records the camera's background and then the sprites, in the order SpritesInDrawOrder() gives.
// Without a main camera it adds nothing.
void FrameRenderer::drawWorld(engine::Scene& scene) {
    const engine::Camera* cam = engine::Camera::main(scene);
    if (cam == nullptr) return;
    const engine::Color bg = cam->backgroundColor;
    // The background's own alpha is ignored, so the fill is opaque.
    fill({0, 0, static_cast<float>(area_.w), static_cast<float>(area_.h)}, {bg.r, bg.g, bg.b, 1});
    const float h = static_cast<float>(area_.h);
    engine::SpritesInDrawOrder(scene, drawOrder_);
    for (const engine::SpriteInOrder& sorted : drawOrder_) {
        const engine::SpriteRenderer* r = sorted.renderer;
        const engine::Rect b = r->worldBounds();
        const engine::Vec3 lo = cam->WorldToScreenPoint({b.x, b.y, 0});
        const engine::Vec3 hi = cam->WorldToScreenPoint({b.x + b.width, b.y + b.height, 0});
        // Screen points count y upwards and the renderer downwards, so the top edge comes from
        // `hi`: with h = 1000, hi.y = 700 and lo.y = 600, the sprite starts at 300 and is 100
        // tall.
        const SDL_FRect dst{lo.x, h - hi.y, hi.x - lo.x, hi.y - lo.y};
        const engine::Vec3 s = r->transform().lossyScale();
        int flip = SDL_FLIP_NONE;
        // A negative scale mirrors as well, so together with `flipX` the two cancel out.
        if (r->flipX != (s.x < 0.0f)) flip |= SDL_FLIP_HORIZONTAL;
        if (r->flipY != (s.y < 0.0f)) flip |= SDL_FLIP_VERTICAL;
        // CopyEx() turns clockwise for positive angles, hence the minus: a positive rotation turns
        // counterclockwise on the screen.
        drawSprite(r->sprite(), dst, r->color, static_cast<SDL_RendererFlip>(flip),
                   -static_cast<double>(r->transform().rotation()));
    }
}

void FrameRenderer::drawCanvases(engine::Scene& scene) {
    const float h = static_cast<float>(area_.h);
    for (const engine::UiDrawList& list : uiPlan_.Build(scene)) {
        const engine::Canvas& canvas = *list.canvas;
        const float s = canvas.scale();
        auto toPixels = [&](engine::Rect r) {
            const engine::Vec2 lo = canvas.CanvasToScreen({r.x, r.y});
            // `lo` is the lower edge, so the height is taken off too: with h = 1000, lo.y = 100, a
            // height of 50 and s = 2, the top lies at 800.
            return SDL_FRect{lo.x, h - lo.y - r.height * s, r.width * s, r.height * s};
        };
        for (const engine::UiDrawItem& item : list.items) {
            if (item.clip) {
                const SDL_FRect c = toPixels(*item.clip);
                const SDL_Rect clip{
                    static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                    static_cast<int>(std::ceil(c.w)), static_cast<int>(std::ceil(c.h))};
                list_.SetClip(&clip);
            } else {
                // The clip stays in force in the list until it is replaced, so an item without one
                // must clear its predecessor's.
                list_.SetClip(nullptr);
            }
            const SDL_FRect dst = toPixels(item.rect);
            if (item.text != nullptr) {
                text_.Draw(list_, *item.text, dst, s * item.scale.y, item.color);
                continue;
            }
            const engine::Image& img = *item.image;
            if (!img.sprite()) {
                // An image without a sprite is a plain rectangle in the item's colour, not a
                // missing picture, so nothing is reported.
                fill(dst, item.color);
                continue;
            }
            drawImage(img, dst, s * item.scale.x, item.color);
        }
    }
}

}  // namespace delve::sdl
