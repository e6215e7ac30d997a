/*
 * Replays a frame's drawing calls inside the rectangles that need repainting. Paint resolves the
 * calls through plain, which on a software renderer swaps a stretched or tinted copy for a cached
 * texture, then cuts the rectangles into tiles and draws each tile from its topmost covering
 * opaque call upward. Copies at partial alpha may bypass the renderer and be blended straight into
 * the output surface. The cache is shared by Hides and Paint and aged by frame_, so EndFrame has
 * to come after both, once a frame.
 */
#include "platform/sdl/CommandPainter.hpp"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include "platform/sdl/AlphaCopy.hpp"

namespace delve::sdl {

namespace {

// Counted in EndFrame calls. With a sweep every 32 frames, an entry left alone goes at an age
// between 121 and 152 frames, or sooner when the budget is exceeded.
constexpr long kKeepFrames = 120;
// How often the copies no frame used for that long are looked for.
constexpr long kSweepFrames = 32;
// Scaled copies kept beyond what the current frame uses. Something that grows or shrinks
// every frame makes a new size each frame; this bounds what those leave behind.
constexpr std::size_t kKeepBytes = 24U << 20U;
// The side of the squares a large rectangle is painted in.
constexpr int kTile = 96;

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Covers(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

}  // namespace

// The tint's alpha is left out here just as operator== ignores it, because keys that compare equal
// must hash equal.
std::size_t CommandPainter::ScaleKeyHash::operator()(const ScaleKey& k) const {
    std::size_t h = std::hash<const void*>{}(k.texture);
    for (const int v : {k.src.x, k.src.y, k.src.w, k.src.h, k.w, k.h, int{k.tint.r}, int{k.tint.g},
                        int{k.tint.b}})
        h = h * 1000003U ^ std::hash<int>{}(v);
    return h;
}

// Both flags are needed, as the cached copies are drawn into target textures. If the query fails,
// software_ stays false and copies go to the renderer as they came.
CommandPainter::CommandPainter(SDL_Renderer& renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(&renderer_, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

// Must run while the renderer still exists, since SDL destroys a renderer's textures along with
// it.
CommandPainter::~CommandPainter() {
    for (auto& [key, s] : scaled_) {
        if (s.texture != nullptr) SDL_DestroyTexture(s.texture);
    }
}

// Looks the key up and marks the entry used in this frame, or renders a new one. A texture that
// could not be created is stored too, with a null pointer, so callers must test for it.
CommandPainter::Scaled* CommandPainter::scaled(const ScaleKey& key, bool keepPixels) {
    if (const auto it = scaled_.find(key); it != scaled_.end()) {
        Scaled& s = it->second;
        s.lastUsed = frame_;
        // An entry first made for full alpha has no pixels in memory, so they are read back from
        // its texture on the first request at partial alpha. A failed read leaves them empty and
        // is tried again next time.
        if (keepPixels && s.pixels.empty() && s.texture != nullptr) {
            SDL_Texture* target = SDL_GetRenderTarget(&renderer_);
            SDL_SetRenderTarget(&renderer_, s.texture);
            s.pixels.resize(static_cast<std::size_t>(key.w) * key.h);
            if (SDL_RenderReadPixels(&renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s.pixels.data(),
                                     key.w * 4) != 0)
                s.pixels.clear();
            SDL_SetRenderTarget(&renderer_, target);
            s.bytes += s.pixels.size() * 4;
            bytes_ += s.pixels.size() * 4;
        }
        return &s;
    }
    Scaled made;
    made.lastUsed = frame_;
    made.texture = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     key.w, key.h);
    if (made.texture != nullptr) {
        // Copied over the whole target without blending: exactly the stretched and tinted
        // pixels the renderer would make on its own before blending them in.
        SDL_Texture* target = SDL_GetRenderTarget(&renderer_);
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(key.texture, &mode);
        SDL_SetRenderTarget(&renderer_, made.texture);
        SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(key.texture, key.tint.r, key.tint.g, key.tint.b);
        SDL_SetTextureAlphaMod(key.texture, 255);
        SDL_RenderCopy(&renderer_, key.texture, &key.src, nullptr);
        std::vector<Uint32> pixels(static_cast<std::size_t>(key.w) * key.h);
        const bool read = SDL_RenderReadPixels(&renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                               pixels.data(), key.w * 4) == 0;
        made.opaque = read && std::all_of(pixels.begin(), pixels.end(),
                                          [](Uint32 p) { return p >> 24U == 255U; });
        SDL_SetRenderTarget(&renderer_, target);
        SDL_SetTextureBlendMode(key.texture, mode);
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        made.bytes = pixels.size() * 4;
        // A 100 × 50 copy counts 20,000 bytes for its texture and 40,000 with its pixels kept;
        // blendByHand adds another 40,000 for the two prepared layouts.
        if (keepPixels && read) {
            made.bytes *= 2;
            made.pixels = std::move(pixels);
        }
    }
    bytes_ += made.bytes;
    // An unordered_map keeps its elements in place when it grows, so the pointer in a Plain
    // outlives later insertions. Only erasing the entry, as EndFrame does, ends it.
    return &scaled_.emplace(key, made).first->second;
}

CommandPainter::Plain CommandPainter::plain(const DrawCmd& cmd) {
    if (cmd.kind == DrawCmd::Kind::fill) return {cmd, cmd.color.a == 255};
    if (cmd.kind != DrawCmd::Kind::copy || !software_) return {cmd, false};
    ScaleKey key{
        cmd.texture, cmd.src, cmd.dst.w, cmd.dst.h, {cmd.color.r, cmd.color.g, cmd.color.b, 255}};
    if (!cmd.hasSrc) {
        key.src = {0, 0, 0, 0};
        SDL_QueryTexture(cmd.texture, nullptr, nullptr, &key.src.w, &key.src.h);
    }
    // Alpha is no part of the test or the key: one cached copy serves every step of a fade.
    const bool tinted = cmd.color.r != 255 || cmd.color.g != 255 || cmd.color.b != 255;
    if (key.src.w == key.w && key.src.h == key.h && !tinted) return {cmd, false};
    const bool byHand =
        cmd.color.a < 255 && output_ != nullptr && CanBlendAtAlpha(output_->format->format);
    Scaled* s = scaled(key, byHand);
    if (s->texture == nullptr) return {cmd, false};
    Plain out{cmd, s->opaque && cmd.color.a == 255, true,
              byHand && !s->pixels.empty() ? s : nullptr};
    out.cmd.texture = s->texture;
    out.cmd.hasSrc = false;
    // The tint is already in the cached pixels, so the modulation goes back to white or it would
    // be applied twice. Only the alpha is still to be applied.
    out.cmd.color = {255, 255, 255, cmd.color.a};
    return out;
}

bool CommandPainter::Hides(const DrawCmd& cmd) {
    if (cmd.kind == DrawCmd::Kind::fill) return cmd.color.a == 255;
    if (cmd.kind != DrawCmd::Kind::copy || !software_ || cmd.color.a != 255) return false;
    // Making a copy switches render targets, which changes the viewport, so the caller's is put
    // back.
    SDL_Rect viewport;
    SDL_RenderGetViewport(&renderer_, &viewport);
    const bool opaque = plain(cmd).opaque;
    SDL_RenderSetViewport(&renderer_, &viewport);
    return opaque;
}

// True means nothing is left to draw, which includes a copy that falls wholly outside the clip,
// the viewport or the output. False is returned before anything is written, so the renderer can
// take over.
bool CommandPainter::blendByHand(const Plain& plain, const SDL_Rect& clip) {
    if (output_ == nullptr || SDL_GetRenderTarget(&renderer_) != nullptr) return false;
    const DrawCmd& cmd = plain.cmd;
    // Where the renderer would draw it: inside the clip and the viewport, then moved by the
    // viewport onto the output.
    const SDL_Rect view{0, 0, viewport_.w, viewport_.h};
    SDL_Rect part;
    if (!SDL_IntersectRect(&cmd.dst, &clip, &part) || !SDL_IntersectRect(&part, &view, &part))
        return true;
    const SDL_Rect onOutput{part.x + viewport_.x, part.y + viewport_.y, part.w, part.h};
    const SDL_Rect whole{0, 0, output_->w, output_->h};
    SDL_Rect drawn;
    if (!SDL_IntersectRect(&onOutput, &whole, &drawn)) return true;
    // What was asked of the renderer before lies under this.
    SDL_RenderFlush(&renderer_);
    if (SDL_MUSTLOCK(output_) && SDL_LockSurface(output_) != 0) return false;
    Scaled& s = *plain.scaled;
    const Uint32 format = output_->format->format;
    if (s.add.empty()) {
        s.bytes += s.pixels.size() * 8;
        bytes_ += s.pixels.size() * 8;
    }
    // The whole copy is prepared, not just the part in this tile, so further tiles and later
    // frames at the same alpha and format reuse it.
    if (s.add.empty() || s.preparedAlpha != cmd.color.a || s.preparedFormat != format) {
        s.add.resize(s.pixels.size() * 4);
        s.keep.resize(s.pixels.size() * 4);
        PrepareAtAlpha(s.pixels.data(), s.pixels.size(), format, cmd.color.a, s.add.data(),
                       s.keep.data());
        s.preparedAlpha = cmd.color.a;
        s.preparedFormat = format;
    }
    // Back from output to copy coordinates: with the viewport at (100, 0), a 50 × 40 copy placed
    // at (10, 20) and drawing from (118, 30), the start is row 10, column 8, so (10 · 50 + 8) · 4
    // = 2032 bytes in.
    const std::ptrdiff_t from =
        (static_cast<std::ptrdiff_t>(drawn.y - viewport_.y - cmd.dst.y) * cmd.dst.w +
         (drawn.x - viewport_.x - cmd.dst.x)) *
        4;
    auto* dst = static_cast<Uint8*>(output_->pixels) +
                static_cast<std::ptrdiff_t>(drawn.y) * output_->pitch +
                static_cast<std::ptrdiff_t>(drawn.x) * 4;
    BlendPrepared(s.add.data() + from, s.keep.data() + from, cmd.dst.w, dst, output_->pitch,
                  drawn.w, drawn.h);
    if (SDL_MUSTLOCK(output_)) SDL_UnlockSurface(output_);
    return true;
}

void CommandPainter::draw(const Plain& plain, const SDL_Rect& clip) {
    const DrawCmd& cmd = plain.cmd;
    const SDL_Color c = cmd.color;
    switch (cmd.kind) {
        case DrawCmd::Kind::fill:
            // An opaque fill blended paints the same pixels as one copied, only slower.
            SDL_SetRenderDrawBlendMode(&renderer_,
                                       c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(&renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(&renderer_, &cmd.dst);
            return;
        case DrawCmd::Kind::copy:
            if (plain.scaled != nullptr && c.a < 255 && blendByHand(plain, clip)) return;
            // A copy of our own that hides all it covers paints the same pixels copied as
            // blended (its alpha is 255 throughout), at a tenth of the cost.
            if (plain.ours)
                SDL_SetTextureBlendMode(cmd.texture,
                                        plain.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(cmd.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(cmd.texture, c.a);
            SDL_RenderCopy(&renderer_, cmd.texture, cmd.hasSrc ? &cmd.src : nullptr, &cmd.dst);
            return;
        case DrawCmd::Kind::copyEx:
            SDL_SetTextureColorMod(cmd.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(cmd.texture, c.a);
            SDL_RenderCopyExF(&renderer_, cmd.texture, cmd.hasSrc ? &cmd.src : nullptr,
                              &cmd.exactDst, cmd.angle, nullptr, cmd.flip);
            return;
    }
}

void CommandPainter::Paint(std::span<const DrawCmd> cmds, const std::vector<SDL_Rect>& rects) {
    if (rects.empty()) return;
    // Scaling happens first: it draws into other targets, which must not fall between
    // the frame's own calls.
    SDL_Rect viewport;
    SDL_RenderGetViewport(&renderer_, &viewport);
    viewport_ = viewport;
    plain_.clear();
    for (const DrawCmd& cmd : cmds) {
        // Calls that reach no rectangle are not resolved, so Paint does not mark their cached
        // copies as used. Such a copy may age out and is then made again when next needed.
        if (std::any_of(rects.begin(), rects.end(),
                        [&cmd](const SDL_Rect& r) { return Overlap(cmd.bounds, r); }))
            plain_.push_back(plain(cmd));
    }
    SDL_RenderSetViewport(&renderer_, &viewport);
    // A large rectangle is painted in tiles: most of a tile lies under some opaque call
    // that does not cover the whole rectangle, and everything under it is skipped.
    tiles_.clear();
    // A rectangle 200 wide gives tiles of 96, 96 and 8; the last in each direction is cut so that
    // nothing outside the rectangle is painted.
    for (const SDL_Rect& r : rects) {
        for (int y = r.y; y < r.y + r.h; y += kTile) {
            for (int x = r.x; x < r.x + r.w; x += kTile)
                tiles_.push_back(
                    {x, y, std::min(kTile, r.x + r.w - x), std::min(kTile, r.y + r.h - y)});
        }
    }
    for (const SDL_Rect& r : tiles_) {
        // Searches from the top down; with no covering call, first stays 0 and all are considered.
        // The covering call itself is drawn too. Its bounds were already cut to its clip when
        // recorded, so covering the tile means it paints all of it.
        std::size_t first = 0;
        for (std::size_t i = plain_.size(); i-- > 0;) {
            if (plain_[i].opaque && Covers(plain_[i].cmd.bounds, r)) {
                first = i;
                break;
            }
        }
        for (std::size_t i = first; i < plain_.size(); ++i) {
            const DrawCmd& cmd = plain_[i].cmd;
            if (!Overlap(cmd.bounds, r)) continue;
            SDL_Rect clip = r;
            if (cmd.hasClip) SDL_IntersectRect(&cmd.clip, &r, &clip);
            SDL_RenderSetClipRect(&renderer_, &clip);
            draw(plain_[i], clip);
        }
    }
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

void CommandPainter::EndFrame() {
    const auto drop = [this](auto it) {
        if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
        bytes_ -= it->second.bytes;
        return scaled_.erase(it);
    };
    // Looking over every kept copy each frame cost more than keeping some a little longer.
    if (frame_ % kSweepFrames == 0) {
        for (auto it = scaled_.begin(); it != scaled_.end();)
            it = frame_ - it->second.lastUsed > kKeepFrames ? drop(it) : std::next(it);
    }
    // Entries used in this frame are spared, so the cache may stay above the budget when a single
    // frame needs more than that. The rest go oldest first until the total fits.
    if (bytes_ > kKeepBytes) {
        std::vector<std::pair<long, ScaleKey>> old;
        for (const auto& [key, s] : scaled_) {
            if (s.lastUsed < frame_) old.emplace_back(s.lastUsed, key);
        }
        std::sort(old.begin(), old.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < old.size() && bytes_ > kKeepBytes; ++i)
            drop(scaled_.find(old[i].second));
    }
    ++frame_;
}

}  // namespace delve::sdl
