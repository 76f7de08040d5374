#include "encoder/FrameQuantizer.h"

#include <libimagequant.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__unix__)
#include <sys/mman.h>
#endif

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

// The quantizer may be built with OpenMP; when it is, this sets the size of its thread teams
// for the calling thread. Weak, so that a quantizer without it links and runs the same.
extern "C" void omp_set_num_threads(int) __attribute__((weak));

namespace vgif {

Rect Rect::united(const Rect &o) const
{
    if (empty())
        return o;
    if (o.empty())
        return *this;
    const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    const int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

namespace {

// The largest difference of two RGBA pixels in one colour channel, in levels.
inline int largestStep(const uint8_t *a, const uint8_t *b)
{
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

// The squared difference of the RGBA pixel `p` from `c`, summed over the colour channels.
inline int squaredDistance(const uint8_t *p, const Rgba &c)
{
    const int dr = p[0] - c.r, dg = p[1] - c.g, db = p[2] - c.b;
    return dr * dr + dg * dg + db * db;
}

// The quantizer's large buffers (a frame of floating-point pixels each) are mapped for each
// frame: taken from the heap, freed on one worker and asked for again on another, they stayed
// in the process as free space of each worker's heap (at 640 wide on 8 workers, a fifth of the
// encoder's peak memory). Each block is preceded by its mapped size, 0 for a block from the
// heap.
// The last few blocks given back are kept for the next frame, on whichever worker, which asks
// for the same sizes: a fresh mapping is written page by page, each page a fault that the
// system fills with zeros first. A kept block serves a request of three quarters of its size or
// more. Measured on 2 CPUs: pedestrians, whose frames the quantizer remaps whole, 10 % faster,
// other live action 4 %; peak memory within 2 MiB on 2 and on 8 CPUs.
constexpr size_t blockHeader = 16;  // keeps the quantizer's blocks aligned as malloc's are
#if defined(__unix__)
class FreedBlocks
{
public:
    ~FreedBlocks() { release(); }
    // A kept block of `size` bytes or a little more, or null.
    void *take(size_t size)
    {
        std::lock_guard<std::mutex> hold(lock);
        for (size_t i = 0; i < blocks.size(); ++i)
            if (blocks[i].size >= size && blocks[i].size - blocks[i].size / 4 <= size) {
                void *at = blocks[i].at;
                blocks.erase(blocks.begin() + long(i));
                return at;
            }
        return nullptr;
    }
    // Kept; past the few kept, the oldest is unmapped.
    void give(void *at, size_t size)
    {
        Block out{nullptr, 0};
        {
            std::lock_guard<std::mutex> hold(lock);
            if (blocks.size() >= kept) {
                out = blocks.front();
                blocks.erase(blocks.begin());
            }
            blocks.push_back(Block{at, size});
        }
        if (out.at)
            munmap(out.at, out.size);
    }
    void release()
    {
        std::vector<Block> out;
        {
            std::lock_guard<std::mutex> hold(lock);
            out.swap(blocks);
        }
        for (const Block &b : out)
            munmap(b.at, b.size);
    }

private:
    struct Block { void *at; size_t size; };
    static constexpr size_t kept = 4;
    std::mutex lock;
    std::vector<Block> blocks;
};
FreedBlocks freedBlocks;
#endif

void *quantizerAlloc(size_t size)
{
    if (size > SIZE_MAX - blockHeader)
        return nullptr;
#if defined(__unix__)
    if (size >= (size_t(1) << 18)) {
        const size_t mapped = size + blockHeader;
        void *p = freedBlocks.take(mapped);
        if (!p) {
            p = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (p == MAP_FAILED)
                return nullptr;
            *static_cast<size_t *>(p) = mapped;
        }
        return static_cast<char *>(p) + blockHeader;
    }
#endif
    void *p = std::malloc(size + blockHeader);
    if (!p)
        return nullptr;
    *static_cast<size_t *>(p) = 0;
    return static_cast<char *>(p) + blockHeader;
}

void quantizerFree(void *block)
{
    if (!block)
        return;
    char *p = static_cast<char *>(block) - blockHeader;
    const size_t mapped = *reinterpret_cast<size_t *>(p);
#if defined(__unix__)
    if (mapped) {
        freedBlocks.give(p, mapped);
        return;
    }
#endif
    std::free(p);
}

struct LiqAttr
{
    liq_attr *p = liq_attr_create_with_allocator(quantizerAlloc, quantizerFree);
    ~LiqAttr() { if (p) liq_attr_destroy(p); }
};
struct LiqImage { liq_image *p = nullptr; ~LiqImage() { if (p) liq_image_destroy(p); } };
struct LiqResult { liq_result *p = nullptr; ~LiqResult() { if (p) liq_result_destroy(p); } };

// Frees one place of a full table for the transparent entry: the least used colour is merged
// into the one nearest to it and its index returned.
int foldForTransparency(std::vector<Rgba> &palette, std::vector<uint8_t> &indices)
{
    std::vector<size_t> uses(palette.size(), 0);
    for (uint8_t i : indices)
        if (i < uses.size())
            ++uses[i];
    const int freed = int(std::min_element(uses.begin(), uses.end()) - uses.begin());
    int nearest = -1;
    long best = 0;
    for (int i = 0; i < int(palette.size()); ++i) {
        if (i == freed || palette[i].a == 0)
            continue;
        const long dr = palette[i].r - palette[freed].r, dg = palette[i].g - palette[freed].g,
                   db = palette[i].b - palette[freed].b;
        const long d = dr * dr + dg * dg + db * db;
        if (nearest < 0 || d < best) {
            nearest = i;
            best = d;
        }
    }
    if (uses[freed] && nearest >= 0)
        for (uint8_t &i : indices)
            if (i == freed)
                i = uint8_t(nearest);
    palette[freed] = Rgba{};
    return freed;
}

// Gives the colours of `pixels` (RGBA, one per index) that `palette` has nothing near (a small
// logo or a lit sign: too few pixels to weigh in the search for a coarse table) entries of their
// own, as many as `room` allows, the colours of most such pixels first; those pixels take
// whichever entry is nearer. A pixel has nothing near when its entry is over 32 levels off in a
// channel; such pixels are grouped by cells of 16 levels a side, of 8 pixels or more, each
// given the mean of its pixels.
void keepAccents(const std::vector<uint8_t> &pixels, std::vector<Rgba> &palette,
                 std::vector<uint8_t> &indices, size_t room)
{
    struct Cell
    {
        uint32_t r = 0, g = 0, b = 0, n = 0;
    };
    std::vector<Cell> cells(4096);
    auto off = [](const uint8_t *p, const Rgba &c) { return largestStep(p, &c.r); };
    auto cellOf = [](const uint8_t *p) {
        return size_t(p[0] >> 4) << 8 | size_t(p[1] >> 4) << 4 | size_t(p[2] >> 4);
    };
    for (size_t i = 0; i < indices.size(); ++i) {
        const uint8_t *p = pixels.data() + i * 4;
        if (!p[3] || indices[i] >= palette.size() || off(p, palette[indices[i]]) <= 32)
            continue;
        Cell &c = cells[cellOf(p)];
        c.r += p[0];
        c.g += p[1];
        c.b += p[2];
        ++c.n;
    }
    std::vector<uint16_t> order;
    for (size_t k = 0; k < cells.size(); ++k)
        if (cells[k].n >= 8)
            order.push_back(uint16_t(k));
    std::stable_sort(order.begin(), order.end(),
                     [&](uint16_t a, uint16_t b) { return cells[a].n > cells[b].n; });
    if (order.size() > room)
        order.resize(room);
    if (order.empty())
        return;
    const size_t first = palette.size();
    for (uint16_t k : order) {
        const Cell &c = cells[k];
        palette.push_back(Rgba{uint8_t((c.r + c.n / 2) / c.n), uint8_t((c.g + c.n / 2) / c.n),
                               uint8_t((c.b + c.n / 2) / c.n), 255});
    }
    for (size_t i = 0; i < indices.size(); ++i) {
        const uint8_t *p = pixels.data() + i * 4;
        if (!p[3] || indices[i] >= first || off(p, palette[indices[i]]) <= 32)
            continue;
        int best = squaredDistance(p, palette[indices[i]]);
        for (size_t e = first; e < palette.size(); ++e) {
            const int d = squaredDistance(p, palette[e]);
            if (d < best) {
                best = d;
                indices[i] = uint8_t(e);
            }
        }
    }
}

// The quantizer's error target for a quality: a mean squared error on colours of 0..1 that
// falls from quality 0 to none at 100 (the curve libimagequant uses).
double targetError(int quality)
{
    if (quality <= 0)
        return 1;
    if (quality >= 100)
        return 0;
    const double low = std::max(0.0, 0.016 / (0.001 + quality) - 0.001);
    return low + 2.5 / std::pow(210.0 + quality, 1.2) * (100.1 - quality) / 100.0;
}

// How much of the error target a picture whose luma has the standard deviation `sigma` may
// use: its contrast relative to that of typical footage, within 1/64..1. The square of it had
// a dark screen recording (a terminal over a wallpaper, a third of that contrast) quantized as
// at quality 100 whatever the quality asked; with the contrast itself, real clips at quality
// 50 and 70 of a lower contrast than typical (lab cameras, a rendered tour, a game's cut-
// scenes) came out 2-10 % smaller for an SSIM at most 0.008 lower, which took 4 more points of
// the reference encoder's than they lost.
double contrastScale(double sigma)
{
    constexpr double ordinary = 40;  // standard deviation of the luma of typical footage
    return std::clamp(sigma / ordinary, 1.0 / 64, 1.0);
}

// How pixels of `pixels` (`bytes` of RGBA, `width` to a row) differ from the one to their
// left, where both are drawn: the share that is exactly the same (high in flat art and screen
// content, low in gradients and video), and the median of the largest channel difference (the
// grain of video; a level or less in smooth gradients).
struct Neighbours
{
    double same = 0;
    int median = 0;
};

Neighbours compareNeighbours(const uint8_t *pixels, size_t bytes, int width)
{
    size_t counts[256] = {}, pairs = 0;
    for (size_t row = 0; row + size_t(width) * 4 <= bytes; row += size_t(width) * 4)
        for (int x = 1; x < width; ++x) {
            const uint8_t *p = pixels + row + size_t(x) * 4;
            if (!p[3] || !p[-1])
                continue;
            ++pairs;
            const int d = largestStep(p, p - 4);
            ++counts[d];
        }
    Neighbours n;
    if (!pairs)
        return n;
    n.same = double(counts[0]) / double(pairs);
    size_t seen = 0;
    while (n.median < 255 && (seen += counts[n.median]) * 2 < pairs)
        ++n.median;
    return n;
}

// Which 16x16 tiles of `pixels` (`width` x `height`, RGBA) hold a smooth gradient: most of the
// steps between neighbours (across and down) are of one to three levels, few larger ones (edges,
// text, grain) and enough of them to be a gradient rather than a flat field. A quantizer bands
// there; dithering is what hides it, whatever the rest of the frame is like.
constexpr int gradientTile = 16;

std::vector<uint8_t> smoothTiles(const uint8_t *pixels, int width, int height)
{
    const int tx = (width + gradientTile - 1) / gradientTile, ty = (height + gradientTile - 1) / gradientTile;
    std::vector<int> small(size_t(tx) * ty, 0), large(size_t(tx) * ty, 0);
    // The steps from the drawn pixel `p` of tile `t` to the neighbour `n`, when that is drawn.
    auto count = [&](const uint8_t *p, const uint8_t *n, size_t t) {
        if (!p[3] || !n[3])
            return;
        const int d = largestStep(p, n);
        if (d > 3)
            ++large[t];
        else if (d > 0)
            ++small[t];
    };
    for (int y = 0; y < height; ++y) {
        const uint8_t *row = pixels + size_t(y) * width * 4;
        const bool below = y + 1 < height;
        const size_t tiles = size_t(y / gradientTile) * tx;
        int x = 0;
#if defined(__SSE2__)
        // Four pixels at a time (never across a tile), where each has a neighbour to the right.
        const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(int(0xff000000u)),
                      colour = _mm_set1_epi32(0x00ffffff), low = _mm_set1_epi32(0xff),
                      three = _mm_set1_epi32(3);
        auto countFour = [&](__m128i c, const uint8_t *at, size_t t) {
            const __m128i n = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
            const __m128i clear = _mm_or_si128(_mm_cmpeq_epi32(_mm_and_si128(c, alpha), zero),
                                               _mm_cmpeq_epi32(_mm_and_si128(n, alpha), zero));
            __m128i d = _mm_and_si128(_mm_or_si128(_mm_subs_epu8(c, n), _mm_subs_epu8(n, c)), colour);
            d = _mm_max_epu8(d, _mm_srli_epi32(d, 8));
            d = _mm_and_si128(_mm_max_epu8(d, _mm_srli_epi32(d, 16)), low);
            const __m128i big = _mm_cmpgt_epi32(d, three);
            const __m128i some = _mm_andnot_si128(big, _mm_cmpgt_epi32(d, zero));
            // Lanes set in a mask of four (the baseline instruction set has no population count).
            static constexpr uint8_t setIn[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
            large[t] += setIn[_mm_movemask_ps(_mm_castsi128_ps(_mm_andnot_si128(clear, big)))];
            small[t] += setIn[_mm_movemask_ps(_mm_castsi128_ps(_mm_andnot_si128(clear, some)))];
        };
        for (; x + 4 < width; x += 4) {
            const uint8_t *p = row + size_t(x) * 4;
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            const size_t t = tiles + size_t(x / gradientTile);
            countFour(c, p + 4, t);
            if (below)
                countFour(c, p + size_t(width) * 4, t);
        }
#endif
        for (; x < width; ++x) {
            const uint8_t *p = row + size_t(x) * 4;
            const size_t t = tiles + size_t(x / gradientTile);
            if (x + 1 < width)
                count(p, p + 4, t);
            if (below)
                count(p, p + size_t(width) * 4, t);
        }
    }
    std::vector<uint8_t> smooth(small.size(), 0);
    const int enough = gradientTile * gradientTile * 2 / 16;
    for (size_t t = 0; t < smooth.size(); ++t)
        smooth[t] = small[t] >= enough && large[t] * 4 <= small[t];
    return smooth;
}

// Whether gradients cover a sixteenth of the tiles of `smooth` (see smoothTiles) or more.
inline bool coveredWithGradients(const std::vector<uint8_t> &smooth)
{
    return size_t(std::count(smooth.begin(), smooth.end(), 1)) * 16 >= smooth.size();
}

// Whether the pixel at (x, y) of a picture `width` wide lies in a tile that `smoothTiles`
// flagged in `smooth`.
inline bool inSmoothTile(const std::vector<uint8_t> &smooth, int width, int x, int y)
{
    const int tx = (width + gradientTile - 1) / gradientTile;
    return smooth[size_t(y / gradientTile) * tx + size_t(x / gradientTile)] != 0;
}

// The standard deviation of the luma of the drawn pixels of `pixels` (RGBA); -1 for none.
double lumaDeviation(const std::vector<uint8_t> &pixels)
{
    // Luma in eighths of a level, summed exactly in integers.
    long long sum8 = 0, squares64 = 0, count = 0;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const int drawn = pixels[i + 3] ? 1 : 0;
        const long long y8 = drawn * (2 * pixels[i] + 5 * pixels[i + 1] + pixels[i + 2]);
        sum8 += y8;
        squares64 += y8 * y8;
        count += drawn;
    }
    if (count == 0)
        return -1;
    const double sum = double(sum8) / 8, squares = double(squares64) / 64, n = double(count);
    return std::sqrt(std::max(0.0, squares / n - (sum / n) * (sum / n)));
}

// The quality to ask of the quantizer for pixels whose luma has the standard deviation
// `sigma`: an error target in absolute terms lets a dark or low-contrast picture, whose whole
// range is a few levels, fall into a handful of colours; the target shrinks with the picture's
// contrast below that of ordinary footage, so that its shades survive (see contrastScale).
int qualityFor(double sigma, int quality)
{
    if (quality >= 100 || sigma < 0)
        return quality;
    const double wanted = targetError(quality) * contrastScale(sigma);
    int q = quality;
    while (q < 100 && targetError(q) > wanted)
        ++q;
    return q;
}

// Whether the opaque pixels of `current` that differ from `previous` (all of them without
// `previous`) have no more than `limit` colours (up to 1024).
bool coloursFit(const uint8_t *current, const uint8_t *previous, int width, int height, size_t limit)
{
    constexpr size_t slots = 4096;
    std::vector<uint32_t> keys(slots);
    std::vector<uint8_t> used(slots, 0);
    size_t colours = 0;
    for (size_t i = 0; i < size_t(width) * height; ++i) {
        const uint8_t *c = current + i * 4;
        if (!c[3] || (previous && loadPixel(c) == loadPixel(previous + i * 4)))
            continue;
        const uint32_t key = loadPixel(c);
        size_t slot = (key * 2654435761u) >> 20 & (slots - 1);
        while (used[slot] && keys[slot] != key)
            slot = (slot + 1) & (slots - 1);
        if (!used[slot]) {
            if (++colours > limit)
                return false;
            used[slot] = 1;
            keys[slot] = key;
        }
    }
    return true;
}

// The quality asked of the quantizer for the frames after the first, below 90: a much coarser
// target as the quality falls (56 at 70, 12 at 50). Measured on grainy video at quality 50, a
// target of 30 below the quality took 8 % off the file for an SSIM 0.006 lower, where a
// higher stale-pixel threshold, a looser LZW or less dithering cost two to four times as much
// fidelity for the same size. At 70, 48 rather than 30: on real animation and live action
// 10-15 % larger for an SSIM 0.005-0.015 higher, which the files at that quality can afford
// (44 let a game animation fall below the reference encoder's fidelity, 50 a still camera's
// file grow past its size, with the first frame's table at 95), and 56 with the lossy rewrite
// at 8 levels (see Encoder): a damaged film and a hand-held camera had fallen 0.005-0.012 below
// the reference encoder's SSIM in files a fifth smaller. A still camera keeps 48.
// Below 70 a frame from a camera standing still gets 50: only its few moving pixels are drawn
// (see Encoder::runWrite), and a dozen colours posterized them (on a still camera at quality
// 50, SSIM 0.003 higher for 1 % more).
int laterQuality(int quality, bool still)
{
    if (quality >= 90)
        return quality;
    if (quality >= 70)
        return still ? 48 + (quality - 70) * 42 / 20 : 56 + (quality - 70) * 34 / 20;
    return still ? 50 : std::max(1, 12 + (quality - 50) * 44 / 20);
}

// The quality asked of the quantizer for the first frame, whose colours stay on screen wherever
// nothing changes (a small accent colour would be lost for good, and a still camera's
// background would stay posterized): 98 from quality 90, 95 to 97 from 70, 90 to 94 from 50,
// falling below 50, less where the frame is grainy (`grain`: the median step between
// neighbours, see below). Measured on a still camera at quality 50 with the lossy LZW rewrite
// (see runWrite): a full table of 90 rewritten takes fewer bytes than a dozen dithered colours
// (53 against 36 KB, but SSIM 0.956 against 0.842 for the frame, and the clip 25 % smaller at
// the same SSIM, the later frames keeping more of it). On a scene that hardly changes, where the
// first frame is nearly all of the file, 98 at quality 90 and 95 at 70 gave an SSIM 0.0015-0.005
// higher than 95 and 90, for files still a third smaller than the reference encoder's.
// Below 90 a grainy first frame (a camera's grain: a median step of 2 levels or more between
// neighbours) gets much less: 50 at quality 50, 60 at 70, rising to 98 at 90. The grain hides
// the coarser colours, and a full table spent on it made such clips larger than the reference
// encoder's files (colours the coarser table misses are added to it: see keepAccents).
// Measured on real clips: lab cameras' files a fifth smaller at quality 50 and a tenth at 70
// for an SSIM 0.006-0.013 lower, which took 7 more points of the reference encoder's; a tree
// in the wind and a still camera 2-30 % smaller for up to 0.03 less, still above the
// reference's. Grain of one level or less (a webcam's, an animated film's) lost up to 0.06 of
// SSIM with so coarse a table. Without grain the table stays; grain of a level (a blurred lab
// camera, an animated film or a phone's clip scaled down) gets 80 at quality 50, rising to 95 at
// 70. Measured on real clips at 50: 2-14 % smaller for an SSIM 0.002-0.015 lower, which took a
// lab camera at 480 and 640 wide, whose first frame is most of its file, below the reference
// encoder's file at a better SSIM; asking 70 took a ball in a lab and a phone's clip below the
// reference's SSIM, 85 was not enough. At 90 the later frames make most of the file and a
// coarser first table took nothing off.
// A frame free of grain and of gradients (a terminal over a textured wallpaper, a game's screen;
// `gradients`: see coveredWithGradients) gets 85 at quality 50: its first frame was 70 % of the
// file, 37-48 % larger than the reference encoder's first frame. Measured on screen recordings
// over textured wallpapers at 50: 2-7 % smaller for an SSIM 0.0013-0.0023 lower, which took both
// below the reference encoder's file; games 0.4-2.5 % smaller, still far above its SSIM. Where
// gradients cover the frame (a webcam's face over a desktop) 85 took the recording below the
// reference's SSIM.
int firstQuality(int quality, int grain, bool gradients)
{
    if (quality >= 90)
        return std::max(quality, 98);
    if (grain >= 2)
        return quality >= 70 ? 60 + (quality - 70) * 38 / 20
                             : quality >= 50 ? 50 + (quality - 50) / 2 : quality;
    if (quality >= 70)
        return 95 + (quality - 70) * 3 / 20;
    const int atFifty = grain == 1 ? 80 : gradients ? 90 : 85;
    if (quality >= 50)
        return atFifty + (quality - 50) * (95 - atFifty) / 20;
    return std::max(quality, atFifty - 2 * (50 - quality));
}

// A table of the opaque colours of `pixels` in the order they first appear, and each pixel's
// index in it (transparent pixels get the table's size); false when there are more than
// `limit`. Past `most` colours (flat art: a few flat colours and the blends antialiasing draws
// between them), the one that costs least to give up (its pixels times the squared distance to
// its nearest remaining colour) merges into that one until `most` are left, and then while the
// error added stays within `budget` (squared differences summed over a pixel's three channels,
// on average over the drawn pixels); with `mergeBelowMost`, within the budget also when there
// are no more than `most`. A quantizer would average each flat colour with its blends
// and move it off its exact value; here the frequent ones stay exact and only rare blends move.
// The colours of the pixels flagged in `keep` (none if it is empty) are never merged, nor, in a
// picture of more than `most` once no more are left, those within `nearShade` of the nearest
// colour. Such a colour is no blend but a shade of a field (a light wallpaper of a few hundred
// faint shades): cheap to merge for its small distance, it takes the field's texture with it.
// Merged within the budget, the first frame of a screen recording over such a wallpaper went from
// 313 colours to 22 at quality 90, and the clip's SSIM fell below quality 70's (0.99906 against
// 0.99926, in a file 2.4 times as large). Kept, at 400 and 720 wide, 3-4 % larger for an SSIM
// 0.0006-0.0009 higher, above the reference encoder's; the other screen recordings, flat art and
// live action at 90 and 100 within 4 % either way, SSIM within 0.0001. (A picture that fits the
// table merges below it only under quality 90, where near shades merging is what makes the files
// small: kept there too, a terminal over a gradient at 50 grew by up to 15 %.)
constexpr int nearShade = 3 * 3 * 3;  // three levels in each channel, squared and summed
bool prunedColours(const std::vector<uint8_t> &pixels, size_t limit, size_t most, double budget,
                   bool mergeBelowMost, std::vector<Rgba> &palette, std::vector<uint8_t> &indices,
                   bool &merged, const std::vector<uint8_t> &keep = {})
{
    int bits = 12;
    while ((size_t(1) << bits) < limit * 4)
        ++bits;
    const size_t slots = size_t(1) << bits;  // a power of two well above `limit`: short probes
    std::vector<uint32_t> keys(slots);
    std::vector<int16_t> values(slots, int16_t(-1));
    std::vector<Rgba> colours;
    std::vector<double> counts;
    std::vector<uint16_t> of(pixels.size() / 4, uint16_t(0xffff));
    std::vector<uint8_t> fixed;  // colours never merged
    for (size_t i = 0; i < of.size(); ++i) {
        const uint8_t *p = pixels.data() + i * 4;
        if (!p[3])
            continue;
        const uint32_t key = loadPixel(p);
        size_t slot = (key * 2654435761u) >> (32 - bits) & (slots - 1);
        while (values[slot] >= 0 && keys[slot] != key)
            slot = (slot + 1) & (slots - 1);
        if (values[slot] < 0) {
            if (colours.size() >= limit)
                return false;
            keys[slot] = key;
            values[slot] = int16_t(colours.size());
            colours.push_back(Rgba{p[0], p[1], p[2], 255});
            counts.push_back(0);
            fixed.push_back(0);
        }
        of[i] = uint16_t(values[slot]);
        counts[size_t(values[slot])] += 1;
        if (!keep.empty() && keep[i])
            fixed[size_t(values[slot])] = 1;
    }
    const size_t n = colours.size();
    double drawn = 0;
    for (double c : counts)
        drawn += c;
    budget *= drawn;
    auto distance = [&](size_t a, size_t b) {
        const int dr = colours[a].r - colours[b].r, dg = colours[a].g - colours[b].g,
                  db = colours[a].b - colours[b].b;
        return dr * dr + dg * dg + db * db;
    };
    std::vector<uint8_t> kept(n, 1);
    std::vector<size_t> nearest(n, 0);
    std::vector<double> gap(n, 0);
    auto findNearest = [&](size_t i) {
        int best = INT_MAX;
        for (size_t j = 0; j < n; ++j)
            if (j != i && kept[j]) {
                const int d = distance(i, j);
                if (d < best) {
                    best = d;
                    nearest[i] = j;
                }
            }
        gap[i] = best == INT_MAX ? -1 : double(best);
    };
    for (size_t i = 0; i < n; ++i)
        findNearest(i);
    // What each colour costs to give up, cheapest first (the first of equals). An entry is stale
    // once its colour has gone or costs something else.
    using Cost = std::pair<double, size_t>;
    std::priority_queue<Cost, std::vector<Cost>, std::greater<Cost>> queue;
    auto offer = [&](size_t i) {
        if (!fixed[i])
            queue.push({counts[i] * gap[i], i});
    };
    for (size_t i = 0; i < n; ++i)
        offer(i);
    size_t left = n;
    double spent = 0;
    // A frame that fits the table keeps every colour, unless `mergeBelowMost`.
    while (left > 1 && (n > most || (mergeBelowMost && budget > 0))) {
        while (!queue.empty()
               && (!kept[queue.top().second]
                   || queue.top().first != counts[queue.top().second] * gap[queue.top().second]))
            queue.pop();
        if (queue.empty())
            break;
        const auto [cost, cheapest] = queue.top();
        if (left <= most && spent + cost > budget)
            break;
        queue.pop();
        if (n > most && left <= most && gap[cheapest] <= nearShade) {
            fixed[cheapest] = 1;  // a shade of a field, not a blend: it stays
            continue;
        }
        spent += cost;
        kept[cheapest] = 0;
        counts[nearest[cheapest]] += counts[cheapest];
        offer(nearest[cheapest]);
        --left;
        for (size_t i = 0; i < n; ++i)
            if (kept[i] && nearest[i] == cheapest) {
                findNearest(i);
                offer(i);
            }
    }
    if (left > most)
        return false;  // more colours that may not merge than a table holds
    merged = left < n;
    // Every colour goes to its nearest among those kept.
    std::vector<uint8_t> to(n, 0);
    palette.clear();
    for (size_t i = 0; i < n; ++i)
        if (kept[i]) {
            to[i] = uint8_t(palette.size());
            palette.push_back(colours[i]);
        }
    for (size_t i = 0; i < n; ++i)
        if (!kept[i]) {
            findNearest(i);
            to[i] = to[nearest[i]];
        }
    indices.resize(of.size());
    const uint8_t transparent = uint8_t(palette.size());
    for (size_t i = 0; i < of.size(); ++i)
        indices[i] = of[i] == 0xffff ? transparent : to[of[i]];
    return true;
}

// The nearest opaque entry of a palette to a colour (squared distance over the channels, the
// first of equals): a colour is looked for only among the entries that can be nearest to some
// colour of its cell of 8 levels a side, found the first time a colour of the cell is asked;
// where there are more than a few of them (a table of many near shades), among those of its
// cell of 4 levels a side.
class NearestColour
{
public:
    explicit NearestColour(const liq_palette &palette)
    {
        for (unsigned i = 0; i < palette.count; ++i)
            if (palette.entries[i].a >= 128) {
                const liq_color &c = palette.entries[i];
                entries.push_back(Entry{c.r, c.g, c.b, uint8_t(i)});
                channels[0].push_back(c.r);
                channels[1].push_back(c.g);
                channels[2].push_back(c.b);
            }
        all.resize(entries.size());
        for (size_t i = 0; i < all.size(); ++i)
            all[i] = uint16_t(i);
        coarse.make();
        fine.make();
    }
    bool empty() const { return entries.empty(); }
    // The colours asked for last are kept by a hash of each: the flat colours of animation
    // come again and again, not always one after the other. Measured on 2 CPUs: an animation
    // encoded with 8 % less processor time, live action the same.
    uint8_t operator()(const uint8_t *p)
    {
        const uint32_t key = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2] | 1u << 24;
        Recent &r = recent[(key * 2654435761u) >> 21 & (recentSlots - 1)];
        if (r.key != key) {
            r.key = key;
            r.index = find(p);
        }
        return r.index;
    }

private:
    struct Recent { uint32_t key = 0; uint8_t index = 0; };  // key 0: none
    static constexpr size_t recentSlots = 2048;
    std::vector<Recent> recent = std::vector<Recent>(recentSlots);

    uint8_t find(const uint8_t *p)
    {
        const int cell = fine.cellOf(p);
        uint32_t slot = fine.slots[size_t(cell)];
        if (slot == unknown) {
            // A cell's candidates are among those of the larger cell around it.
            const int around = coarse.cellOf(p);
            if (coarse.slots[size_t(around)] == unknown)
                findCandidates(coarse, around, all.data(), int(all.size()));
            slot = findCandidates(fine, cell, coarse, coarse.slots[size_t(around)]);
        }
        if (slot & single)
            return uint8_t(slot);
        const uint16_t *c = fine.candidates.data() + (slot >> countBits);
        if (countIn(slot) > fewCandidates && finest.candidates.size() <= lastStart) {
            if (finest.slots.empty())
                finest.make();
            const int inner = finest.cellOf(p);
            if (finest.slots[size_t(inner)] == unknown)
                findCandidates(finest, inner, fine, slot);
            slot = finest.slots[size_t(inner)];
            if (slot & single)
                return uint8_t(slot);
            c = finest.candidates.data() + (slot >> countBits);
        }
        int best = INT32_MAX;
        uint8_t index = 0;
        for (int k = 0, n = countIn(slot); k < n; ++k) {
            const Entry &e = entries[c[k]];
            const int dr = p[0] - e.r, dg = p[1] - e.g, db = p[2] - e.b;
            const int d = dr * dr + dg * dg + db * db;
            if (d < best) {
                best = d;
                index = e.index;
            }
        }
        return index;
    }

    struct Entry { uint8_t r, g, b, index; };
    // A cell's slot: not found yet, or the palette index of its only candidate, or how many
    // candidates it has, 1 to 256, less one in the low 8 bits and where they start in
    // `candidates` in the 23 above (no later than `lastStart`: the last of 32768 cells of 256
    // candidates each starts there, and the cells of 4 levels are found only up to it).
    static constexpr uint32_t unknown = UINT32_MAX, single = 1u << 31;
    static constexpr int countBits = 8;
    static constexpr size_t lastStart = (size_t(1) << 23) - 256;
    static int countIn(uint32_t slot) { return int(slot & 0xff) + 1; }
    // Past this many candidates in a cell of 8 levels a side, those of its cell of 4 are found:
    // on a first frame of many near shades 20 a lookup, against a few.
    static constexpr int fewCandidates = 3;
    // Cubes of the colour space, `1 << shift` levels a side (`1 << Bits` along each channel),
    // each with the entries that can be nearest to a colour in it (found when first asked
    // for), in the order of the palette.
    template <int Bits>
    struct Cells
    {
        static constexpr int bits = Bits, shift = 8 - Bits;
        static int cellOf(const uint8_t *p)
        {
            return (p[0] >> shift) << (2 * bits) | (p[1] >> shift) << bits | p[2] >> shift;
        }
        void make() { slots.assign(size_t(1) << (3 * Bits), unknown); }
        std::vector<uint16_t> candidates;
        std::vector<uint32_t> slots;
    };

    // The entries among `among` (`count` of them) no further from the cell at its nearest than
    // the entry nearest at its furthest: no other entry can be nearest to a colour in it. The
    // distances are summed channel by channel over arrays of the entries' levels (see
    // addDistances): on 2 CPUs a rendered tour of many shades, whose frames ask for many cells,
    // 5 % less processor time.
    template <int Bits>
    void findCandidates(Cells<Bits> &cells, int cell, const uint16_t *among, int count)
    {
        const int side = 1 << cells.shift, mask = (1 << cells.bits) - 1;
        const int lo[3] = {(cell >> (2 * cells.bits)) * side, (cell >> cells.bits & mask) * side,
                           (cell & mask) * side};
        int32_t farthest[256], nearest[256];
        const int16_t *levels[3];
        int16_t gathered[3][256];
        if (among == all.data()) {
            for (int k = 0; k < 3; ++k)
                levels[k] = channels[k].data();
        } else {
            for (int k = 0; k < 3; ++k) {
                for (int i = 0; i < count; ++i)
                    gathered[k][i] = channels[k][among[i]];
                levels[k] = gathered[k];
            }
        }
        std::fill(farthest, farthest + count, 0);
        std::fill(nearest, nearest + count, 0);
        for (int k = 0; k < 3; ++k)
            addDistances(levels[k], int16_t(lo[k]), int16_t(lo[k] + side - 1), count, farthest, nearest);
        int32_t bound = INT32_MAX;
        for (int i = 0; i < count; ++i)
            bound = std::min(bound, farthest[i]);
        const size_t start = cells.candidates.size();
        for (int i = 0; i < count; ++i)
            if (nearest[i] <= bound)
                cells.candidates.push_back(among[i]);
        cells.slots[size_t(cell)] = uint32_t(start) << countBits | uint32_t(cells.candidates.size() - start - 1);
    }
    // The squared distances in one channel of the `count` levels `c` from the span `a` to `b`,
    // at its far end and where nearest, added to `farthest` and `nearest`. In 16 bits (a step is
    // at most 255 levels, its square fits unsigned) over arrays that alias nothing, the compiler
    // takes eight entries a step; in 32 bits, or through pointers it could not tell apart, it
    // took one.
    static void addDistances(const int16_t *__restrict c, int16_t a, int16_t b, int count,
                             int32_t *__restrict farthest, int32_t *__restrict nearest)
    {
        for (int i = 0; i < count; ++i) {
            const int16_t far = std::max<int16_t>(int16_t(c[i] - a), int16_t(b - c[i]));
            const int16_t near = std::max<int16_t>(std::max<int16_t>(int16_t(a - c[i]), int16_t(c[i] - b)), 0);
            farthest[i] += uint16_t(far * far);
            nearest[i] += uint16_t(near * near);
        }
    }
    // The same among the candidates of the cell around it, whose slot is `within`: the slot
    // found, a single candidate kept in the slot itself.
    template <int Bits, int Around>
    uint32_t findCandidates(Cells<Bits> &cells, int cell, const Cells<Around> &around, uint32_t within)
    {
        findCandidates(cells, cell, around.candidates.data() + (within >> countBits), countIn(within));
        uint32_t &slot = cells.slots[size_t(cell)];
        if (countIn(slot) == 1) {
            slot = single | entries[cells.candidates.back()].index;
            cells.candidates.pop_back();
        }
        return slot;
    }

    std::vector<Entry> entries;
    // The entries' levels again, channel by channel, for the candidates' distances (see
    // addDistances); the lookup reads each entry's three together.
    std::vector<int16_t> channels[3];
    std::vector<uint16_t> all;  // the index of every entry
    Cells<4> coarse;
    Cells<5> fine;
    Cells<6> finest;  // made when first needed
};

// Each opaque pixel of the `w` x `h` RGBA `pixels` as its nearest entry of `palette` (found by
// `nearest`, a search of it), into `indices`; on the tiles flagged in `smooth` (see
// smoothTiles) dithered by error diffusion of `strength` (Floyd and Steinberg's weights, the
// error of a channel at most 16 levels a step), which stays within those tiles.
void nearestWithSmoothDither(const std::vector<uint8_t> &pixels, int w, int h,
                             const std::vector<uint8_t> &smooth, const liq_palette &palette,
                             NearestColour &nearest, float strength, std::vector<uint8_t> &indices)
{
    if (nearest.empty())
        return;
    const size_t tilesAcross = size_t(w + gradientTile - 1) / gradientTile;
    // The errors carried into this row and the next, three a pixel, one pixel of margin a side.
    // Each pixel passes its error on to all four neighbours: only a pixel of a smooth tile reads
    // what it was passed, so what reaches the others (and the margins) is never used.
    const size_t rowFloats = size_t(w + 2) * 3;
    std::vector<float> rows(2 * rowFloats, 0.f);
    float *here = rows.data(), *below = here + rowFloats;
    for (int y = 0; y < h; ++y) {
        std::fill(below, below + rowFloats, 0.f);
        const uint8_t *tiles = smooth.data() + size_t(y / gradientTile) * tilesAcross;
        const uint8_t *p = pixels.data() + size_t(y) * w * 4;
        uint8_t *index = indices.data() + size_t(y) * w;
        for (int x = 0; x < w; ++x, p += 4) {
            if (!p[3])
                continue;
            if (!tiles[x / gradientTile]) {
                index[x] = nearest(p);
                continue;
            }
            float *carried = here + size_t(x + 1) * 3;
            float *next = below + size_t(x) * 3;
            float wanted[3];
            uint8_t asked[4] = {0, 0, 0, 255};
            for (int k = 0; k < 3; ++k) {
                wanted[k] = std::clamp(float(p[k]) + carried[k], 0.f, 255.f);
                asked[k] = uint8_t(wanted[k] + 0.5f);
            }
            index[x] = nearest(asked);
            const liq_color &c = palette.entries[index[x]];
            const float got[3] = {float(c.r), float(c.g), float(c.b)};
            for (int k = 0; k < 3; ++k) {
                const float e = std::clamp((wanted[k] - got[k]) * strength, -16.f, 16.f);
                carried[3 + k] += e * 7 / 16;
                next[k] += e * 3 / 16;
                next[3 + k] += e * 5 / 16;
                next[6 + k] += e * 1 / 16;
            }
        }
        std::swap(here, below);
    }
}

// The mean colour of the largest group of pixels of `sample` (one pixel of each `step` x `step`
// block of `crop`, of a frame `width` wide whose frame before is `previous`) that moved and are
// far from every colour of `palette` (searched by `nearest`), when there are enough of them.
bool farColourThatMoved(const std::vector<uint8_t> &sample, const Rect &crop, int step,
                        const uint8_t *previous, int width, const liq_palette &palette,
                        NearestColour &nearest, liq_color &colour)
{
    constexpr int farLevels = 40;
    constexpr size_t fewest = 8;  // of the sampled pixels, a quarter of the frame's
    if (nearest.empty())
        return false;
    std::vector<Rgba> far;
    const int sw = crop.w / step, sh = crop.h / step;
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            const uint8_t *c = sample.data() + (size_t(y) * sw + x) * 4;
            if (!c[3])
                continue;
            const int cy = crop.y + y * step + (x + y) % step, cx = crop.x + x * step;
            const uint8_t *before = previous + (size_t(cy) * width + cx) * 4;
            if (before[3] && largestStep(c, before) <= grainLevels)
                continue;
            const liq_color &e = palette.entries[nearest(c)];
            const uint8_t entry[4] = {e.r, e.g, e.b, e.a};
            if (largestStep(c, entry) > farLevels)
                far.push_back(Rgba{c[0], c[1], c[2], 255});
        }
    // Groups around the first pixel left, of those within twice the distance.
    size_t bestCount = 0;
    while (far.size() >= std::max(fewest, bestCount + 1)) {
        const Rgba seed = far.front();
        long sum[3] = {0, 0, 0};
        size_t n = 0;
        std::vector<Rgba> rest;
        for (const Rgba &c : far) {
            if (largestStep(&c.r, &seed.r) <= 2 * farLevels) {
                sum[0] += c.r;
                sum[1] += c.g;
                sum[2] += c.b;
                ++n;
            } else {
                rest.push_back(c);
            }
        }
        if (n >= fewest && n > bestCount) {
            bestCount = n;
            colour = liq_color{uint8_t(sum[0] / long(n)), uint8_t(sum[1] / long(n)), uint8_t(sum[2] / long(n)), 255};
        }
        far.swap(rest);
    }
    return bestCount > 0;
}

} // namespace

void releaseQuantizerBlocks()
{
#if defined(__unix__)
    freedBlocks.release();
#endif
}

GifskiError quantizeFrame(const uint8_t *current, const uint8_t *previous, int width, int height,
                          const QuantizerOptions &options, QuantizedFrame &out)
{
    out = QuantizedFrame{};

    // One pass over both frames. Where transparency appears, the previous frame's area gets
    // cleared and must be redrawn. How much of the picture moved: pixels off the frame before by
    // more than grain is; a fade moves every pixel a little the same way, which grain does not:
    // it counts as all. And the rows' spans of drawn pixels, of all of them and of those that
    // changed.
    Bounds clear, changed, drawnAll;
    size_t moved = 0, both = 0;
    long long shift = 0;
    for (int y = 0; y < height; ++y) {
        const uint8_t *c = current + size_t(y) * width * 4;
        const uint8_t *p = previous ? previous + size_t(y) * width * 4 : nullptr;
        int changedFirst = -1, changedLast = -1, drawnFirst = -1, drawnLast = -1;
        for (int x = 0; x < width; ++x) {
            const uint8_t *cp = c + x * 4;
            const bool drawn = cp[3] != 0;
            if (p) {
                const uint8_t *pp = p + x * 4;
                if (pp[3] && !drawn)
                    clear.add(x, y);
                if (drawn && pp[3]) {
                    ++both;
                    moved += largestStep(cp, pp) > grainLevels;
                    shift += (cp[0] - pp[0]) + (cp[1] - pp[1]) + (cp[2] - pp[2]);
                }
                if (drawn && loadPixel(cp) != loadPixel(pp)) {
                    if (changedFirst < 0)
                        changedFirst = x;
                    changedLast = x;
                }
            }
            if (drawn) {
                if (drawnFirst < 0)
                    drawnFirst = x;
                drawnLast = x;
            }
        }
        if (changedFirst >= 0)
            changed.addRow(y, changedFirst, changedLast);
        if (drawnFirst >= 0)
            drawnAll.addRow(y, drawnFirst, drawnLast);
    }
    out.clearBox = clear.rect();
    out.needsClear = !out.clearBox.empty();
    const bool fading = previous && both && std::abs(double(shift)) / double(both * 3) > 1.0;
    const int movedShare = previous && both && !fading ? int(moved * 1000 / both) : 1000;

    // Opaque pixels that must be drawn: those that changed. When transparency appears, the frame
    // before is cleared over an area only the writer knows, so every opaque pixel is drawn. At
    // the top quality every frame is quantized whole, and the writer also redraws an unchanged
    // pixel that the new colours show clearly better: the screen draws nearer the input with
    // every frame, more shades than one table holds (a smooth wallpaper behind a terminal).
    // Not so where the changed pixels alone fit the table (screen content over a picture of
    // many colours): kept exact, they are closer than any palette of the whole frame. On real
    // clips 0-7 % smaller at the same SSIM (within 0.0005). Such a frame is still taken whole
    // where the whole frame has no more than 1024 colours: its table keeps every colour that
    // changed and fills up with the most common of the rest, and the writer redraws an
    // unchanged pixel where one of them is much closer (see runWrite). What an earlier frame
    // of more colours left a level or two off (a wallpaper a window was dragged over) comes
    // back while the text goes on changing.
    // Yet a frame whose picture has gradients (a terminal over a wallpaper recorded through a
    // video codec) is taken whole even where its changes fit: kept exact, they would leave the
    // wallpaper as the first frame's one table drew it for the whole clip. Measured on screen
    // recordings over gradients at quality 100: up to 5 % larger (one 1 % smaller) for an SSIM
    // 0.00006-0.0004 higher; a tree in the wind, whose repeated frames now draw the whole
    // picture nearer, half as large again for 0.003 more, still far below the reference
    // encoder's file; other live action within 3 %.
    // So is a grainy frame that repeats the one before exactly (a clip of fewer frames a second
    // than the GIF, a camera's grain: a median step of 2 levels or more between neighbours): one
    // table drew its grain far off, and the repeat draws it nearer for free. Flat pictures (an
    // animated film, a paused screen) are near already. Measured at quality 100 on real clips
    // with repeated frames: a tree in the wind at 320 wide 65 % larger for an SSIM 0.003 higher,
    // which took the reference encoder's point, still below its file; pedestrians 12 % larger
    // for 0.0006 more; an animated film taking the repeats whole had grown 8 % for 0.00002, past
    // the reference encoder's file.
    // From quality 90 the first frames after the first are taken whole too (Encoder::settles)
    // where something moved, but less than 30 % of the picture (a repeat or a codec's noise alone
    // still draws nothing): at 90 a wallpaper had stayed as the first frame's one table drew it.
    // Measured at quality 90 on screen recordings over textured wallpapers: a field of blue dots
    // 23-37 % larger for an SSIM 0.002-0.003 higher, which took the reference encoder's point at
    // 400 and 720 wide (it had been 0.0014-0.0017 below, in files a third the size); the other
    // recordings up to 42 % larger for 0.00004-0.0047 more, at most 56 % of the reference
    // encoder's files. Live action 0-6 % larger for up to 0.0022 more (an animated film and a lab
    // camera within 0.3 % for up to 0.0002 less). Nothing changes at 100 and below 90, and the
    // encode is as fast.
    const bool top = (options.quality >= 100 || (options.settling && moved && movedShare < 300))
                  && previous && !out.needsClear;
    const bool changesFit = top && coloursFit(current, previous, width, height, 255);
    std::vector<uint8_t> wholeSmooth;  // the whole frame's smooth tiles, where they were needed
    const bool refine
        = top && (!changesFit || coveredWithGradients(wholeSmooth = smoothTiles(current, width, height))
                  || (changed.rect().empty()
                      && compareNeighbours(current, size_t(width) * height * 4, width).median >= 2));
    const bool repair = !refine && changesFit && !changed.rect().empty()
                     && coloursFit(current, nullptr, width, height, 1024);
    const uint8_t *base = out.needsClear || refine || repair ? nullptr : previous;
    Rect crop = (base ? changed : drawnAll).rect().united(out.clearBox);
    if (crop.empty())
        return GIFSKI_OK;  // nothing to draw
    if (previous) {
        out.fading = fading;
        out.moved = movedShare;
    }

    std::vector<uint8_t> pixels(size_t(crop.w) * crop.h * 4);
    bool hasTransparent = false;
    if (refine || repair) {
        out.fresh.assign(size_t(crop.w) * crop.h, 0);
        for (int y = 0; y < crop.h; ++y) {
            const size_t at = size_t(crop.y + y) * width + crop.x;
            for (int x = 0; x < crop.w; ++x)
                out.fresh[size_t(y) * crop.w + x]
                    = loadPixel(current + (at + x) * 4) != loadPixel(previous + (at + x) * 4);
        }
    }
    for (int y = 0; y < crop.h; ++y) {
        const int cy = crop.y + y;
        const uint8_t *c = current + (size_t(cy) * width + crop.x) * 4;
        const uint8_t *p = base ? base + (size_t(cy) * width + crop.x) * 4 : nullptr;
        uint8_t *o = pixels.data() + size_t(y) * crop.w * 4;
        for (int x = 0; x < crop.w; ++x) {
            const bool drawn = c[x * 4 + 3] && !(p && loadPixel(c + x * 4) == loadPixel(p + x * 4));
            if (drawn) {
                std::memcpy(o + x * 4, c + x * 4, 4);
            } else {
                std::memset(o + x * 4, 0, 4);
                hasTransparent = true;
            }
        }
    }

    // A frame of no more colours than a table holds (one entry stays for "unchanged") is kept
    // as it is: quantizing it could only lose colours, and dithering would add noise. So, at a
    // high quality, is flat art of a few more, its rarest blends merged: these merges fall on
    // edges, where they show more than the quantizer's error spread over the whole frame;
    // measured on flat art with transparency, a thirty-second of the quality's error target
    // keeps the fidelity a quantizer gives at quality 98 in a file of the size it gives at 92.
    // (Up to 1024 colours; 2048 in a frame taken whole at the top quality, whose writer redraws
    // an unchanged pixel only where the new colour is clearly closer: a screencast whose codec
    // shifts the whole frame by a level 0.5 % smaller, a game's cut-scene 4 %, SSIM no lower.)
    // Not so a smooth gradient (a dark wallpaper of a few hundred shades): merged colours band
    // there, so it loses no more colours than the table needs. In a frame taken whole at the top
    // quality it goes to the quantizer: merged down to the commonest of its shades, it would
    // bring the screen the colours the first frame already drew, and the wallpaper would never
    // draw nearer.
    const double sigma = lumaDeviation(pixels);
    const bool high = options.quality >= 90;
    // A frame taken whole has the tiles of the whole frame already.
    const bool whole = crop.x == 0 && crop.y == 0 && crop.w == width && crop.h == height;
    const std::vector<uint8_t> smooth
        = whole && !wholeSmooth.empty() ? std::move(wholeSmooth) : smoothTiles(pixels.data(), crop.w, crop.h);
    const bool gradients = coveredWithGradients(smooth);
    // Below quality 90 the rarest blends merge also in a frame that fits the table, within
    // twice that budget at 70 and four times at 50: each local table and the codes get smaller
    // (flat art at quality 50: 12-15 % smaller for an SSIM 0.0001 lower).
    // Below quality 90 such a gradient is left to the quantizer even when it would fit the
    // table: its target may take shades a file that small cannot afford.
    const double budgetShare
        = (high ? 1.0 : std::clamp(2 + (70 - options.quality) / 10.0, 2.0, 4.0)) / 32;
    const double budget = !gradients
        ? targetError(qualityFor(sigma, options.quality)) * 255.0 * 255.0 * 3 * budgetShare : 0;
    bool merged = false;
    if ((!gradients || (high && !refine))
        && prunedColours(pixels, !high ? 255 : refine ? 2048 : 1024, 255, budget, !high, out.palette,
                         out.indices, merged,
                         repair ? out.fresh : std::vector<uint8_t>{})) {
        // A repair merges only colours of unchanged pixels: what changed stays exact.
        out.exact = repair || !merged;
        out.transparent = int(out.palette.size());
        out.palette.push_back(Rgba{});
        out.rect = crop;
        return GIFSKI_OK;
    }

    // One frame runs on one worker: a quantizer spreading its own loops over the machine's
    // CPUs would sum in an order that depends on their number (another palette on another
    // machine) and would start a team of threads under every worker.
    if (omp_set_num_threads)
        omp_set_num_threads(1);

    LiqAttr attr;
    if (!attr.p)
        return GIFSKI_OUT_OF_MEMORY;
    const int quality = std::clamp(options.quality, 1, 100);
    // Below quality 70 a first frame of half the contrast of typical footage or less, with
    // gradients (a dark wallpaper behind a terminal), gets at most 48 colours at quality 50,
    // rising to a full table at 70: its target, tightened for the contrast, would fill the table
    // with shades of the wallpaper's facets that a file this small cannot afford, while the
    // gradients are dithered anyway. Measured on screen recordings over dark wallpapers at
    // quality 50: one 26-30 % smaller for an SSIM 0.01 lower, which took all its points at 50
    // and 70 from the reference encoder; one of a smooth gradient, which needs fewer colours,
    // within 2 %; no other clip has so dark a first frame.
    const bool darkFirst = !previous && gradients && sigma >= 0 && contrastScale(sigma) <= 0.5;
    const int most = darkFirst && quality < 70 ? std::max(48, 48 + (quality - 50) * 208 / 20) : 256;
    // One index stays free for "unchanged" when the frame itself has no transparent pixel.
    liq_set_max_colors(attr.p, std::min(most, hasTransparent ? 256 : 255));
    // What the first frame draws stays on screen until it changes, for static parts the whole
    // clip: it gets the colours of a higher quality (see firstQuality).
    const Neighbours n = compareNeighbours(pixels.data(), pixels.size(), crop.w);
    const bool grainyFirst = !previous && n.median >= 2 && quality < 90;
    liq_set_quality(attr.p, 0, qualityFor(sigma, previous ? laterQuality(quality, out.still())
                                                          : firstQuality(quality, n.median, gradients)));
    // Measured on video: below quality 100 slower settings than 6 find no better palettes for the
    // later frames; 7 is 30-45 % faster for about 0.2 dB less; 8 drops the dither map and loses
    // visibly. Not so on pictures of a quarter of the contrast of ordinary footage or less (a dark
    // fade), whose tighter target makes every setting slower: there 8 is a third faster for
    // 0.2-0.3 dB. The first frame, which stays on screen wherever nothing moves, gets 5 in any
    // case: on a dark wallpaper behind a terminal its SSIM went from 0.988 (at 8) to 0.991 (at 6; 3
    // gave 0.992 at a much higher cost). 5 rather than 6, measured on real clips at 50-90: most
    // files up to 3 % smaller for an SSIM up to 0.005 higher (a terminal over a wallpaper of fine
    // shades at 90 0.0014 higher, above the reference encoder's), at most 0.001 lower; the whole
    // encode 0-13 % slower, most by 2-5 %. At quality 100 it gets 4: real clips up to 7 % smaller
    // (most within 1 %) for an SSIM up to 0.0006 higher, in the same time (it is one frame).
    // Quality 90 takes 7 for the later frames: half the time on grainy video, for an SSIM
    // 0.0007-0.0017 lower, still well above other encoders' at that size. Quality 100 takes 5,
    // whose frames, all redrawn as near as each table allows, do gain from it: live action
    // 0.3-1.8 % smaller for an SSIM 0.0003-0.002 higher (a few clips up to 1.4 % larger, most of
    // them for a higher SSIM still), the encode 10-25 % slower. Not so frames of screen content
    // (70 % of neighbours the same or more): a webcam over a recorded desktop 0.5-2.3 % larger for
    // an SSIM at most 0.00004 higher; they keep 6.
    const bool lowContrast = sigma >= 0 && contrastScale(sigma) <= 0.25;
    const int firstSpeed = quality >= 100 ? 4 : 5;
    const int laterSpeed = lowContrast ? 8 : quality < 100 ? 7 : n.same < 0.7 ? 5 : 6;
    liq_set_speed(attr.p, options.fast ? 8 : !previous ? firstSpeed : laterSpeed);
    LiqImage image;
    image.p = liq_image_create_rgba(attr.p, pixels.data(), crop.w, crop.h, 0);
    if (!image.p)
        return GIFSKI_QUANT;
    LiqResult result;
    // The palette of a later frame is searched on a quarter of its pixels (one of each 2x2
    // block, the choice alternating), the whole frame remapped to it: on grainy video 35-42 %
    // less time and a fifth less peak memory, within 0.001 SSIM and 1 % in size either way.
    // Below quality 70, whose palettes are coarse, on a ninth (one of each 3x3 block): on real
    // clips at 50 2-8 % less processor time, files within 2.5 % and SSIM within 0.007 either
    // way (more often lower). The first frame, whose colours stay longest, is searched whole
    // from 70 up; below, on a quarter: nothing is written before it is done, and at quality 50
    // at 640 wide that took 4-13 % off the time of the whole file, the same points won.
    const int step = crop.w < 64 || crop.h < 64 ? 1
                   : previous                 ? (quality < 70 ? 3 : 2)
                                              : (quality < 70 ? 2 : 1);
    std::vector<uint8_t> sample;
    LiqImage sampled;
    if (step > 1) {
        const int sw = crop.w / step, sh = crop.h / step;
        sample.resize(size_t(sw) * sh * 4);
        for (int y = 0; y < sh; ++y)
            for (int x = 0; x < sw; ++x)
                std::memcpy(sample.data() + (size_t(y) * sw + x) * 4,
                            pixels.data() + (size_t(y * step + (x + y) % step) * crop.w + x * step) * 4, 4);
        sampled.p = liq_image_create_rgba(attr.p, sample.data(), sw, sh, 0);
        if (!sampled.p)
            return GIFSKI_QUANT;
    }
    // At the top quality, once the first frames have refined the still parts of the picture
    // (see Encoder::runWrite), the table of a frame taken whole is searched with the pixels that
    // hardly moved since the frame before (a video codec's noise) weighing an eighth: the writer
    // keeps most of them on screen anyway, and the colours go where the picture moves. A webcam
    // inset over a recorded desktop was drawn posterized by a table fitted to the wallpaper
    // around it. Measured at quality 100 on such a recording: 2-5 % larger for an SSIM
    // 0.00004-0.00013 higher, above the reference encoder's at 480 and 640 wide; a terminal
    // over a gradient 2 % smaller at the same SSIM; live action within 3 % (an animated film 2 %
    // smaller for 0.0014 less, still above the reference encoder's), but for a tree in the wind,
    // 18 % larger for 0.002 more at 480 and 640 wide, 1 % smaller for 0.0003 less at 320.
    if (refine && !options.settling) {
        const int sw = crop.w / step, sh = crop.h / step;
        std::vector<unsigned char> weights(size_t(sw) * sh);
        for (int y = 0; y < sh; ++y)
            for (int x = 0; x < sw; ++x) {
                const size_t at = (size_t(crop.y + y * step + (x + y) % step) * width + crop.x + x * step) * 4;
                weights[size_t(y) * sw + x] = largestStep(current + at, previous + at) <= codecNoise ? 32 : 255;
            }
        if (liq_image_set_importance_map(step > 1 ? sampled.p : image.p, weights.data(), weights.size(),
                                         LIQ_COPY_PIXELS) != LIQ_OK)
            return GIFSKI_QUANT;
    }
    if (options.exactColour.a) {
        const Rgba &c = options.exactColour;
        const liq_color fixed{c.r, c.g, c.b, 255};
        if (liq_image_add_fixed_color(step > 1 ? sampled.p : image.p, fixed) != LIQ_OK)
            return GIFSKI_QUANT;
    }
    if (liq_image_quantize(step > 1 ? sampled.p : image.p, attr.p, &result.p) != LIQ_OK || !result.p)
        return GIFSKI_QUANT;
    // A small thing that moves over a still picture (a yellow ball in front of a camera standing
    // still) is a few hundred of the frame's pixels, and the palette, fitted to all of them, may
    // have no colour near it: it would be drawn in the nearest grey. Where enough pixels that
    // moved (off the frame before by more than grain) are far from every colour, the palette is
    // searched again with the mean of the largest group of them kept as a colour of its own.
    // From quality 70: below, the palette is coarse on purpose, most frames would be searched
    // twice, and the files at 50 of a film and of pedestrians came within 0.1 % of the reference
    // encoder's. One colour, of the largest group, is enough for the ball; 40 levels: at 24 or
    // 32 more frames were searched again for files up to 5 % larger, and 48 left the ball grey.
    // The search of the palette found serves the frame's own remap too (below), where the
    // palette stays as it was found: the cells it has looked into are not looked into again (on 2
    // CPUs a rendered tour 6 % faster, a phone clip 3 %).
    std::optional<NearestColour> searched;
    liq_color far;
    if (previous && step > 1 && quality >= 70) {
        const liq_palette *found = liq_get_palette(result.p);
        if (!found)
            return GIFSKI_QUANT;
        searched.emplace(*found);
        if (farColourThatMoved(sample, crop, step, previous, width, *found, *searched, far)) {
            searched.reset();
            liq_image_add_fixed_color(sampled.p, far);
            liq_result_destroy(result.p);
            result.p = nullptr;
            if (liq_image_quantize(sampled.p, attr.p, &result.p) != LIQ_OK || !result.p)
                return GIFSKI_QUANT;
        }
    }
    // Dithering hides banding in gradients but its noise defeats both the compression and the
    // reuse of unchanged pixels. Half strength is enough to keep smooth gradients free of bands
    // (without it, high qualities would show visible steps); more costs size and, measured on
    // video, fidelity too. Below quality 70 the strength falls to none at 50 (smooth gradients
    // keep theirs, below): on textured video at quality 50 the files were 1-5 % smaller and their
    // SSIM mostly higher (by up to 0.006) than at three eighths, and a frame with gradients is
    // remapped once, not twice (up to 17 % less processor time). Two kinds of picture have no
    // gradient to band: flat ones, where most pixels equal their neighbour (flat art, screen
    // content, test patterns: without dithering 5 % smaller at a higher SSIM), and grainy ones,
    // whose own noise breaks up any band (video with a median step of 8 levels between neighbours:
    // 0.01 higher SSIM without). Dithering fades out from a tenth of equal neighbours to a third,
    // and from a median step of 3 levels to 8.
    const float dither = std::clamp(float(quality - 50) / 40.0f, 0.0f, 0.5f)
                       * float(std::clamp((0.3 - n.same) / (0.3 - 0.1), 0.0, 1.0))
                       * std::clamp(float(8 - n.median) / 5.0f, 0.0f, 1.0f);

    out.indices.resize(size_t(crop.w) * crop.h);
    // Smooth gradients are dithered as the quality asks in any case, also in a frame that is
    // flat or grainy elsewhere (a wallpaper behind a terminal, a sky over textured ground). The
    // whole image is remapped so (the quantizer refines its palette for the image it remaps: a
    // part remapped alone would leave the palette fitted to that part), where gradients cover a
    // sixteenth of the picture or more. The rest takes the nearest colours of the palette so
    // refined, also where the frame's own level would dither it: texture hides bands, and only
    // the gradients' dither is seen. Measured on real clips against a second remap at the
    // frame's own level for the rest: where that level is none, the same points won, files
    // within 1 % and SSIM within 0.001 (mostly higher), live action 10 % faster; where it
    // dithers (textured live action at 70-100), every clip nearer by an SSIM up to 0.0044 in
    // files up to 4 % smaller (a few up to 0.5 % larger), the same points won, and a fifth less
    // time for a frame of an animated film.
    // The first frame gets half of that below quality 100, a dark one (see darkFirst above) at
    // 100 too: what it draws stays on screen wherever nothing moves, so its dither noise is
    // paid for in every frame. A dark wallpaper's facets are smooth but nearly flat, and their
    // colours are near enough for less dither to keep them free of bands (brightened four times,
    // half as much noise and no steps): on a screen recording over such a wallpaper at 70-100,
    // 3-11 % smaller for an SSIM 0.001-0.003 higher. Any first frame below 100, measured on real
    // clips at 50-90: files up to 7 % smaller for an SSIM up to 0.0034 higher, all but a few both
    // smaller and nearer (the worst 0.1 % larger, or 0.0003 lower), which took the ball in a lab
    // at 70 below the reference encoder's file; brightened three to four times, the gradients of
    // a wall, a ceiling and of wallpapers show a finer grain and no steps. At 100, where
    // gradients must not band, other first frames keep the whole strength.
    const float gradientDither = std::clamp(float(quality - 20) / 80.0f, 0.0f, 0.5f)
                               * (!previous && (quality < 100 || darkFirst) ? 0.5f : 1.0f);
    const bool ditherGradients = gradients && gradientDither > dither;
    // Below quality 70 a frame of that kind is not remapped by the quantizer at all: it takes the
    // nearest colours of the palette found, its smooth tiles dithered by error diffusion of its
    // own. The quantizer's remap would refine the palette to the whole frame first, and dither
    // all of it to be overwritten. Measured on real clips at quality 50: the same points won,
    // files within 1 % and SSIM mostly higher, 20-30 % less processor time. The first frame too,
    // though nothing is written before it is done: files within 0.4 %, SSIM within 0.002 either
    // way (mostly higher), the whole encode of a clip whose first frame has gradients up to 16 %
    // faster.
    // So from 90 to 99, at the same strength: measured on real clips at 90, files 0.4 % larger in
    // the median (at most 2.5 %), SSIM the same in the median (0.0003 lower at worst), the same
    // points won; on 2 CPUs the whole encode of live action and animation 20-30 % faster, on 8
    // up to a fifth. Not at 100, where the quantizer weighs its dither down on edges and in busy
    // areas to more effect (files up to 10 % larger for an SSIM up to 0.0017 lower), nor at 70,
    // where a lab camera's file grew past the reference encoder's at that quality. At half the
    // strength the files of real clips were smaller and nearer still, but a wide gradient fell
    // into steps.
    const bool ownDiffusion = quality < 70 || (quality >= 90 && quality < 100);
    if (ditherGradients && ownDiffusion) {
        const liq_palette *found = liq_get_palette(result.p);
        if (!found)
            return GIFSKI_QUANT;
        if (!searched)
            searched.emplace(*found);
        nearestWithSmoothDither(pixels, crop.w, crop.h, smooth, *found, *searched, gradientDither,
                                out.indices);
    } else {
        liq_set_dithering_level(result.p, ditherGradients ? gradientDither : dither);
        if (liq_write_remapped_image(result.p, image.p, out.indices.data(), out.indices.size())
            != LIQ_OK)
            return GIFSKI_QUANT;
        if (ditherGradients) {
            const liq_palette *refined = liq_get_palette(result.p);
            if (!refined)
                return GIFSKI_QUANT;
            NearestColour nearest(*refined);
            for (int y = 0; y < crop.h && !nearest.empty(); ++y)
                for (int x = 0; x < crop.w; ++x) {
                    const uint8_t *p = pixels.data() + (size_t(y) * crop.w + x) * 4;
                    if (p[3] && !inSmoothTile(smooth, crop.w, x, y))
                        out.indices[size_t(y) * crop.w + x] = nearest(p);
                }
        }
    }
    const liq_palette *palette = liq_get_palette(result.p);
    if (!palette || palette->count == 0 || palette->count > 256)
        return GIFSKI_QUANT;
    out.palette.resize(palette->count);
    out.transparent = -1;
    for (unsigned i = 0; i < palette->count; ++i) {
        const liq_color &e = palette->entries[i];
        out.palette[i] = Rgba{e.r, e.g, e.b, uint8_t(e.a < 128 ? 0 : 255)};
        if (e.a < 128 && out.transparent < 0)
            out.transparent = int(i);
    }
    // A grainy first frame's coarse table may miss a small accent, which would then stay wrong
    // wherever nothing moves; one entry stays free for the transparent one.
    if (grainyFirst && out.palette.size() < 255)
        keepAccents(pixels, out.palette, out.indices, 255 - out.palette.size());
    if (out.transparent < 0) {
        // No entry shows through. A full table has no room for one more (a GIF table holds 256
        // at most): the least used colour gives its pixels to its nearest neighbour and its place
        // to the transparent entry.
        if (out.palette.size() >= 256)
            out.transparent = foldForTransparency(out.palette, out.indices);
        else {
            out.transparent = int(out.palette.size());
            out.palette.push_back(Rgba{});
        }
    }
    if (out.palette.size() > 256 || out.transparent < 0 || out.transparent >= int(out.palette.size()))
        return GIFSKI_QUANT;
    // Pixels left out show what is on screen, whatever the quantizer made of them; no drawn
    // pixel may use an index past the table.
    for (size_t i = 0; i < out.indices.size(); ++i) {
        if (!pixels[i * 4 + 3])
            out.indices[i] = uint8_t(out.transparent);
        else if (out.indices[i] >= out.palette.size())
            return GIFSKI_QUANT;
    }
    out.rect = crop;
    return GIFSKI_OK;
}

bool adoptTable(QuantizedFrame &frame, const uint8_t *current, int width,
                const std::vector<Rgba> &table, int tableTransparent, int quality, bool exactly)
{
    if (frame.rect.empty() || table.empty() || tableTransparent < 0
        || tableTransparent >= int(table.size()) || table.size() > 256)
        return false;
    size_t uses[256] = {};
    for (uint8_t i : frame.indices)
        ++uses[i];
    // Each colour in use goes to its nearest in the table.
    uint8_t to[256] = {};
    long moved[256] = {};
    double used = 0, sum = 0, squares = 0;
    for (size_t i = 0; i < frame.palette.size(); ++i) {
        if (int(i) == frame.transparent) {
            to[i] = uint8_t(tableTransparent);
            continue;
        }
        if (!uses[i])
            continue;
        const Rgba &c = frame.palette[i];
        long best = -1;
        for (size_t j = 0; j < table.size(); ++j) {
            if (int(j) == tableTransparent)
                continue;
            const long dr = c.r - table[j].r, dg = c.g - table[j].g, db = c.b - table[j].b;
            const long d = dr * dr + dg * dg + db * db;
            if (best < 0 || d < best) {
                best = d;
                to[i] = uint8_t(j);
            }
        }
        if (best < 0 || (exactly && best > 0))
            return false;
        moved[i] = best;
        const double n = double(uses[i]), y = (2 * c.r + 5 * c.g + c.b) / 8.0;
        used += n;
        sum += y * n;
        squares += y * y * n;
    }
    if (used == 0)
        return false;
    // The quality's error target in squared levels per channel, for the frame's contrast. The
    // frame's own colours have used it already: the table may add a quarter of it (half in the
    // root mean square), or an error of one level, which no one sees, where the target is
    // smaller. No colour in use (a small accent, say) may move further than the whole target
    // or, where that is smaller, 7 levels in each channel (rare blends at the edges of flat
    // art). That is checked first: it needs no pass over the pixels.
    const double sigma = std::sqrt(std::max(0.0, squares / used - (sum / used) * (sum / used)));
    const double target = targetError(quality) * contrastScale(sigma) * 255.0 * 255.0;
    const double added = std::max(1.0, target / 4), furthest = std::max(48.0, target);
    for (size_t i = 0; i < frame.palette.size(); ++i)
        if (uses[i] && int(i) != frame.transparent && moved[i] > 3 * furthest)
            return false;
    // The error against the input with the frame's own colours and with the table's, summed
    // exactly in integers.
    long long own = 0, shared = 0;
    for (int y = 0; y < frame.rect.h; ++y) {
        const uint8_t *idx = frame.indices.data() + size_t(y) * frame.rect.w;
        const uint8_t *in = current + (size_t(frame.rect.y + y) * width + frame.rect.x) * 4;
        for (int x = 0; x < frame.rect.w; ++x) {
            if (idx[x] == frame.transparent)
                continue;
            own += squaredDistance(in + x * 4, frame.palette[idx[x]]);
            shared += squaredDistance(in + x * 4, table[to[idx[x]]]);
        }
    }
    if (double(shared - own) / (3 * used) > added)
        return false;
    for (uint8_t &i : frame.indices)
        i = to[i];
    frame.palette = table;
    frame.transparent = tableTransparent;
    return true;
}

std::vector<uint8_t> QuantizedFrame::serialize() const
{
    const int32_t head[18] = {rect.x, rect.y, rect.w, rect.h, transparent, needsClear ? 1 : 0,
                              clearBox.x, clearBox.y, clearBox.w, clearBox.h,
                              int32_t(palette.size()), fresh.empty() ? 0 : 1, exact ? 1 : 0, moved,
                              tableChecked ? 1 : 0, hides.empty() ? 0 : 1, steps.empty() ? 0 : 1,
                              fading ? 1 : 0};
    const size_t colours = palette.size() * sizeof(Rgba);
    std::vector<uint8_t> data(sizeof head + colours + indices.size() + fresh.size() + hides.size()
                              + steps.size());
    uint8_t *at = data.data();
    auto put = [&at](const void *from, size_t size) {
        if (size)
            std::memcpy(at, from, size);
        at += size;
    };
    put(head, sizeof head);
    put(palette.data(), colours);
    put(indices.data(), indices.size());
    put(fresh.data(), fresh.size());
    put(hides.data(), hides.size());
    put(steps.data(), steps.size());
    return data;
}

bool QuantizedFrame::deserialize(const uint8_t *data, size_t size)
{
    int32_t head[18];
    if (size < sizeof head)
        return false;
    std::memcpy(head, data, sizeof head);
    exact = head[12] != 0;
    moved = head[13];
    fading = head[17] != 0;
    tableChecked = head[14] != 0;
    rect = Rect{head[0], head[1], head[2], head[3]};
    transparent = head[4];
    needsClear = head[5] != 0;
    clearBox = Rect{head[6], head[7], head[8], head[9]};
    const size_t colours = size_t(head[10]);
    const size_t count = rect.empty() ? 0 : size_t(rect.w) * rect.h;
    const size_t flags = head[11] ? count : 0, hidden = head[15] ? count : 0,
                 stepped = head[16] ? count : 0;
    if (colours > 256 || size != sizeof head + colours * sizeof(Rgba) + count + flags + hidden + stepped)
        return false;
    palette.resize(colours);
    std::memcpy(palette.data(), data + sizeof head, colours * sizeof(Rgba));
    const uint8_t *at = data + sizeof head + colours * sizeof(Rgba);
    indices.assign(at, at + count);
    fresh.assign(at + count, at + count + flags);
    at += count + flags;
    hides.assign(at, at + hidden);
    steps.assign(at + hidden, at + hidden + stepped);
    return true;
}

} // namespace vgif
