#include "platform/sdl/DrawList.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace delve::sdl {

namespace {

// Beyond this many differing calls the frames are treated as wholly different: comparing
// costs more than drawing.
constexpr int kMaxEdits = 256;

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameFRect(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The renderer cuts a float rectangle to whole pixels by dropping the fractions.
SDL_Rect Truncate(SDL_FRect r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
            static_cast<int>(r.h)};
}

long long Area(const SDL_Rect& r) {
    return static_cast<long long>(r.w) * r.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// The box a copy turned about its centre covers, a pixel wider all round for rounding.
SDL_Rect TurnedBounds(SDL_FRect d, double angle) {
    const double rad = angle * std::numbers::pi / 180.0;
    const double c = std::abs(std::cos(rad));
    const double s = std::abs(std::sin(rad));
    const double hw = (d.w * c + d.h * s) / 2.0;
    const double hh = (d.w * s + d.h * c) / 2.0;
    const double cx = d.x + d.w / 2.0;
    const double cy = d.y + d.h / 2.0;
    const int x0 = static_cast<int>(std::floor(cx - hw)) - 1;
    const int y0 = static_cast<int>(std::floor(cy - hh)) - 1;
    const int x1 = static_cast<int>(std::ceil(cx + hw)) + 1;
    const int y1 = static_cast<int>(std::ceil(cy + hh)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

// Adds `r` to `rects`, joining it with a rectangle it overlaps enough that one box costs
// no more to redraw than two, and keeping at most `maxRects` by joining the pair that
// grows least.
void AddRect(std::vector<SDL_Rect>& rects, SDL_Rect r, std::size_t maxRects) {
    bool joined = true;
    while (joined) {
        joined = false;
        for (auto it = rects.begin(); it != rects.end(); ++it) {
            const SDL_Rect u = Union(*it, r);
            if (Area(u) <= Area(*it) + Area(r)) {
                r = u;
                rects.erase(it);
                joined = true;
                break;
            }
        }
    }
    rects.push_back(r);
    while (rects.size() > maxRects) {
        std::size_t bi = 0;
        std::size_t bj = 1;
        long long best = std::numeric_limits<long long>::max();
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const long long growth =
                    Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (growth < best) {
                    best = growth;
                    bi = i;
                    bj = j;
                }
            }
        }
        rects[bi] = Union(rects[bi], rects[bj]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
    }
}

// The fields every picture copy fills alike.
DrawCmd CopyCmd(DrawCmd::Kind kind, SDL_Texture* texture, const SDL_Rect* src, SDL_FRect dst,
                SDL_Color mod) {
    DrawCmd cmd;
    cmd.kind = kind;
    cmd.texture = texture;
    cmd.hasSrc = src != nullptr;
    if (src != nullptr) cmd.src = *src;
    cmd.dst = Truncate(dst);
    cmd.color = mod;
    return cmd;
}

}  // namespace

bool operator==(const DrawCmd& a, const DrawCmd& b) {
    return a.kind == b.kind && a.texture == b.texture && a.hasSrc == b.hasSrc &&
           (!a.hasSrc || SameRect(a.src, b.src)) && SameRect(a.dst, b.dst) &&
           SameFRect(a.exactDst, b.exactDst) && SameColor(a.color, b.color) && a.flip == b.flip &&
           a.angle == b.angle && a.hasClip == b.hasClip && (!a.hasClip || SameRect(a.clip, b.clip));
}

void DrawList::Reset(int w, int h) {
    cmds_.clear();
    area_ = {0, 0, w, h};
    hasClip_ = false;
}

void DrawList::Recycle(std::vector<DrawCmd> storage) {
    storage.clear();
    cmds_ = std::move(storage);
}

void DrawList::SetClip(const SDL_Rect* clip) {
    hasClip_ = clip != nullptr;
    if (clip != nullptr) clip_ = *clip;
}

void DrawList::push(DrawCmd cmd) {
    cmd.hasClip = hasClip_;
    cmd.clip = clip_;
    SDL_Rect limit = area_;
    if (hasClip_ && !SDL_IntersectRect(&area_, &clip_, &limit)) return;
    if (!SDL_IntersectRect(&cmd.bounds, &limit, &cmd.bounds)) return;
    if (!cmd.hasClip) cmd.clip = {0, 0, 0, 0};
    cmds_.push_back(cmd);
}

void DrawList::Fill(SDL_FRect dst, SDL_Color color) {
    if (color.a == 0) return;
    DrawCmd cmd;
    cmd.kind = DrawCmd::Kind::fill;
    cmd.dst = Truncate(dst);
    cmd.bounds = cmd.dst;
    cmd.color = color;
    push(cmd);
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect* src, SDL_FRect dst, SDL_Color mod) {
    if (texture == nullptr || mod.a == 0) return;
    DrawCmd cmd = CopyCmd(DrawCmd::Kind::copy, texture, src, dst, mod);
    cmd.bounds = cmd.dst;
    push(cmd);
}

void DrawList::CopyEx(SDL_Texture* texture, const SDL_Rect* src, SDL_FRect dst, SDL_Color mod,
                      double angle, SDL_RendererFlip flip) {
    // What the renderer itself draws as a plain copy.
    if (flip == SDL_FLIP_NONE && static_cast<int>(angle / 360) == angle / 360) {
        Copy(texture, src, dst, mod);
        return;
    }
    if (texture == nullptr || mod.a == 0) return;
    DrawCmd cmd = CopyCmd(DrawCmd::Kind::copyEx, texture, src, dst, mod);
    cmd.exactDst = dst;
    cmd.angle = angle;
    cmd.flip = flip;
    cmd.bounds = TurnedBounds(dst, angle);
    push(cmd);
}

std::vector<SDL_Rect> DirtyRects(const std::vector<DrawCmd>& before,
                                 const std::vector<DrawCmd>& after, SDL_Rect area,
                                 std::size_t maxRects, const HidesBelow& hides) {
    const int n = static_cast<int>(before.size());
    const int m = static_cast<int>(after.size());
    const int maxD = std::min(n + m, kMaxEdits);
    // Myers' shortest edit script: v[k] is the furthest x reached on diagonal k = x - y;
    // trace keeps v as it stood before each round so the path can be walked back. Round d
    // only ever reads diagonals -d..d back, so only those are kept, round d's from d².
    const int offset = maxD + 1;
    std::vector<int> v(static_cast<std::size_t>(2 * offset + 1), 0);
    std::vector<int> trace;
    int found = -1;
    for (int d = 0; d <= maxD && found < 0; ++d) {
        trace.insert(trace.end(), v.begin() + (offset - d), v.begin() + (offset + d + 1));
        for (int k = -d; k <= d; k += 2) {
            const bool down = k == -d || (k != d && v[k - 1 + offset] < v[k + 1 + offset]);
            int x = down ? v[k + 1 + offset] : v[k - 1 + offset] + 1;
            int y = x - k;
            while (x < n && y < m && before[x] == after[y]) {
                ++x;
                ++y;
            }
            v[k + offset] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
    }
    if (found < 0) return {area};

    // Each differing call's bounds, with the first call of `after` drawn after it.
    struct Change {
        SDL_Rect rect;
        int later;
    };
    std::vector<Change> changes;
    std::vector<char> shared(static_cast<std::size_t>(m), 0);
    int x = n;
    int y = m;
    for (int d = found; d >= 0; --d) {
        if (d == 0) {
            for (int i = 0; i < y; ++i)
                shared[static_cast<std::size_t>(i)] = 1;
            break;
        }
        const int* pv = trace.data() + static_cast<std::ptrdiff_t>(d) * d + d;
        const int k = x - y;
        const bool down = k == -d || (k != d && pv[k - 1] < pv[k + 1]);
        const int prevK = down ? k + 1 : k - 1;
        const int prevX = pv[prevK];
        const int prevY = prevX - prevK;
        while (x > prevX && y > prevY) {
            --x;
            --y;
            shared[static_cast<std::size_t>(y)] = 1;
        }
        const DrawCmd& cmd =
            down ? after[static_cast<std::size_t>(y - 1)] : before[static_cast<std::size_t>(x - 1)];
        SDL_Rect r;
        if (SDL_IntersectRect(&cmd.bounds, &area, &r)) changes.push_back({r, y});
        x = prevX;
        y = prevY;
    }

    // A change under a call both frames share that hides all of it shows in neither frame:
    // whatever is drawn there after that call is shared too, or a change of its own.
    std::vector<signed char> hiding(static_cast<std::size_t>(m), -1);
    const auto hidden = [&](const Change& c) {
        if (!hides) return false;
        for (int i = m; i-- > c.later;) {
            if (shared[static_cast<std::size_t>(i)] == 0) continue;
            const SDL_Rect& b = after[static_cast<std::size_t>(i)].bounds;
            if (b.x > c.rect.x || b.y > c.rect.y || b.x + b.w < c.rect.x + c.rect.w ||
                b.y + b.h < c.rect.y + c.rect.h)
                continue;
            signed char& known = hiding[static_cast<std::size_t>(i)];
            if (known < 0) known = hides(after[static_cast<std::size_t>(i)]) ? 1 : 0;
            if (known == 1) return true;
        }
        return false;
    };
    std::vector<SDL_Rect> rects;
    for (const Change& c : changes) {
        if (!hidden(c)) AddRect(rects, c.rect, maxRects);
    }
    // Most of the area: one pass over all of it is cheaper than many.
    long long dirty = 0;
    for (const SDL_Rect& r : rects)
        dirty += Area(r);
    if (dirty * 10 > Area(area) * 7) return {area};
    return rects;
}

}  // namespace delve::sdl
