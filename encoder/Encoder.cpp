#include "encoder/Encoder.h"
#include "encoder/LossyLzw.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <future>
#include <sched.h>
#include <sstream>
#include <system_error>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vgif {

namespace {

// How much a step of one level from an input level weighs in the distance (see distance), in
// steps of 2^-16 of an eighth of a level: 8 * 32 / min(32, level + 6) eighths, full weight from
// level 26 up. A step of n levels from level s is then exactly n * 8 * 32 / min(32, s + 6)
// eighths, rounded down, for every n and s: multiplied rather than divided.
struct ChannelWeights
{
    uint32_t of[256];
    ChannelWeights()
    {
        constexpr uint32_t knee = 32, floor = 6;
        for (uint32_t s = 0; s < 256; ++s) {
            const uint32_t m = std::min(knee, s + floor);
            of[s] = ((1u << 24) + m - 1) / m;
        }
    }
};

// The distance (see distance) from one input colour, its weights looked up once for the many
// colours it is measured against.
class DistanceFrom
{
public:
    explicit DistanceFrom(const uint8_t *src)
        : r(src[0]), g(src[1]), b(src[2]), wr(weights.of[r]), wg(weights.of[g]), wb(weights.of[b])
    {
    }
    Rgba colour() const { return Rgba{uint8_t(r), uint8_t(g), uint8_t(b), 255}; }
    // Of a colour `step` levels off in each channel (of either sign).
    int ofSteps(const int step[3]) const
    {
        return int(std::max({uint32_t(step[0]) * wr, uint32_t(step[1]) * wg, uint32_t(step[2]) * wb}) >> 16);
    }
    int operator()(const Rgba &a) const
    {
        const int step[3] = {std::abs(a.r - r), std::abs(a.g - g), std::abs(a.b - b)};
        return ofSteps(step);
    }

private:
    static const ChannelWeights weights;  // measured for nearly every pixel: looked up
    int r, g, b;
    uint32_t wr, wg, wb;
};
const ChannelWeights DistanceFrom::weights;

// Largest channel difference of `a` from the input `src`, in steps of 1/8 of a level. A channel
// near zero counts up to 5 times more: there, a few levels are a large relative change, and
// stale pixels in flat saturated colours (common in screen content) stand out.
inline int distance(const Rgba &src, const Rgba &a)
{
    return DistanceFrom(&src.r)(a);
}

// The input pixel at `p` as an opaque colour.
inline Rgba opaque(const uint8_t *p)
{
    return Rgba{p[0], p[1], p[2], 255};
}

// The largest difference of two colours in any channel, in levels.
inline int levelsApart(const Rgba &a, const Rgba &b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The squared difference of two colours, summed over the channels.
inline int squaredApart(const Rgba &a, const Rgba &b)
{
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

// The luma of a colour, in levels.
inline int luma(const Rgba &c)
{
    return (2 * c.r + 5 * c.g + c.b) / 8;
}

// How many times the local variation of the input a stale pixel may be off (see runWrite).
constexpr int textureHides = 3;

// Channel sums and the count of drawn pixels, for means over a neighbourhood.
struct PixelSum
{
    int r = 0, g = 0, b = 0, n = 0;
    void add(const uint8_t *p)
    {
        if (p[3]) {
            r += p[0];
            g += p[1];
            b += p[2];
            ++n;
        }
    }
    Rgba mean() const
    {
        // Most often over a whole 3x3 neighbourhood: divided by a constant.
        if (n == 9)
            return Rgba{uint8_t((r + 4) / 9), uint8_t((g + 4) / 9), uint8_t((b + 4) / 9), 255};
        return n ? Rgba{uint8_t((r + n / 2) / n), uint8_t((g + n / 2) / n), uint8_t((b + n / 2) / n), 255}
                 : Rgba{};
    }
};

// How far, in levels, the lossy LZW rewrite may move a pixel's colour (see runWrite): 6 from
// 99 to 90, rising to 8 at 70 (from 70 up one more in rough texture, see rewriteForLzw) and 16
// at 50. At 70, 8 rather than none: on real clips 2 % smaller in the median (up to 12 %) for an
// SSIM within 0.001 either way, as from 70 up no pixel moves further than the input steps
// around it (see rewriteForLzw). At 90, 5 rather than 4 made the files of real clips up to 4 %
// smaller for an SSIM at most 0.0012 lower (0.0007 on live action), which took an animated
// film's file below the reference encoder's; 6 rather than 5 (with 7 in rough texture) 1-8 %
// smaller for an SSIM at most 0.0036 lower, which took grainy live action below the reference
// encoder's file at a better SSIM, a pedestrian camera's SSIM still 0.0008 above it; 7
// everywhere took that camera below the reference's SSIM. Below 70, where a pixel moves at most
// a few times the steps of the input around it (see rewriteForLzw), 16 at 50 rather than 12: on
// real clips 2-4 % smaller; 20 let lab cameras and flat animation fall below the reference
// encoder's SSIM. The first frame, which stays wherever nothing changes, is left alone from 90
// up, gets 2 from 70 and 6 at 50. At 50, 6 rather than 5, a pixel moving at most three times
// the steps around it: real clips up to 4 % smaller (two within 0.2 % larger) for an SSIM at
// most 0.0026 lower, which took a lab camera's file at 640 wide below the reference encoder's,
// the other points won as before; from 40 to 70 files and SSIM still grow with the quality.
// (When a pixel could move four times the steps, 6 had left a still camera's and a screen
// recording's SSIM only 0.0002 above the reference encoder's; 4 made a pedestrian camera's
// file larger than the reference's.) At 70, 2 rather than none: real clips 0-8 % smaller
// (screen recordings over dark wallpapers 7-17 %) for an SSIM within 0.0006 either way, 0.001
// lower on a smooth wallpaper; 4 took little more off. At quality 100 only a later frame of
// which a tenth or more moved, not in a fade (a screen recording's codec shifts whole frames by
// a level), and there only where the texture hides it (see rewriteForLzw): in motion over
// texture 4 levels are not seen. Measured on real clips: animation 1-5 % smaller for an SSIM at
// most 0.0010 lower, which took an animated film's file below the reference encoder's; screen
// recordings and still cameras move less and stay as they were.
int lossyTolerance(int quality, bool first, const QuantizedFrame &q)
{
    if (quality >= 100)
        return !first && q.moved >= 100 && !q.fading ? 4 : 0;
    if (first)
        return quality >= 90 ? 0 : std::max(2, 6 * (70 - quality) / 20);
    if (quality >= 90)
        return 6;
    if (quality >= 70)
        return (6 * (quality - 70) + 8 * (90 - quality)) / 20;
    return quality >= 50 ? 8 + 2 * (70 - quality) / 5 : 16 * (70 - quality) / 20;
}

// Whether `now` cuts to another scene from `before`: 60 % or more of a sample of the pixels (one
// in seven) moved (see grainLevels), both pictures opaque (where transparency appears, the frame
// before is cleared, which only a later frame knows). Such a frame redraws the whole picture, and
// what it draws stays wherever the new scene holds still: it is quantized as a first frame (see
// quantizeFrame), with the targets, the search and the dither of one. As a later frame, an
// animated film's scene after a cut was drawn 0.01-0.03 below the reference encoder's SSIM at
// quality 70 for as long as it lasted. Measured on real clips: the film's cut 0.6-1.4 % smaller at
// 70 for an SSIM 0.04 higher, up to 3.7 % smaller at 50 for 0.05 more, which took both its points
// at 70 and a game's at 50 from the reference encoder; at 90 and 100 within 0.6 % for the same or
// a higher SSIM; a tour's fast pan 2.5-5 % larger at 50 and 70 for 0.0025-0.008 more, still well
// below the reference encoder's files. No other clip has such a frame.
bool cutsTo(const uint8_t *now, const uint8_t *before, size_t pixels)
{
    size_t apart = 0, sampled = 0;
    for (size_t i = 0; i < pixels; i += 7, ++sampled) {
        const uint8_t *a = now + i * 4, *b = before + i * 4;
        const int off = std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]),
                                  std::abs(a[2] - b[2])});
        apart += off > grainLevels;
    }
    if (apart * 100 < sampled * 60)
        return false;
    for (size_t i = 0; i < pixels; ++i)
        if (!now[i * 4 + 3] || !before[i * 4 + 3])
            return false;
    return true;
}

inline long long centiseconds(double seconds)
{
    return std::llround(std::clamp(seconds, -1e9, 1e9) * 100.0);
}

// CPUs rounded up from a quota of CPU time per period, or 0 for none.
int cpusOf(long long quota, long long period)
{
    return quota > 0 && period > 0 ? int(std::max(1LL, (quota + period - 1) / period)) : 0;
}

// The CPU time a cgroup quota allows, in CPUs, or 0 without a quota. Under cgroup v2 any level
// from the process's own group up to the root may set one; under v1 its own cpu group.
int cgroupCpuLimit()
{
    std::ifstream self("/proc/self/cgroup");
    std::string line, unified, v1;
    while (std::getline(self, line)) {
        if (line.rfind("0::", 0) == 0)
            unified = line.substr(3);
        const size_t a = line.find(':'), b = line.find(':', a + 1);
        if (a != std::string::npos && b != std::string::npos) {
            std::stringstream controllers(line.substr(a + 1, b - a - 1));
            std::string c;
            while (std::getline(controllers, c, ','))
                if (c == "cpu")
                    v1 = line.substr(b + 1);
        }
    }
    int limit = 0;
    auto take = [&limit](int cpus) {
        if (cpus > 0)
            limit = limit ? std::min(limit, cpus) : cpus;
    };
    for (std::string path = unified; !path.empty();) {
        std::ifstream max("/sys/fs/cgroup" + (path == "/" ? std::string() : path) + "/cpu.max");
        std::string quota;
        long long period = 0;
        if (max >> quota >> period && quota != "max")
            take(cpusOf(std::atoll(quota.c_str()), period));
        if (path == "/")
            break;
        const size_t slash = path.rfind('/');
        path = slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
    }
    if (!v1.empty()) {
        const std::string folder = "/sys/fs/cgroup/cpu" + (v1 == "/" ? std::string() : v1);
        long long quota = 0, period = 0;
        std::ifstream q(folder + "/cpu.cfs_quota_us"), p(folder + "/cpu.cfs_period_us");
        if (q >> quota && p >> period)
            take(cpusOf(quota, period));
    }
    return limit;
}
} // namespace

int Encoder::usableCpus()
{
    int cpus = 0;
    for (int size = 1024; size <= 65536 && cpus == 0; size *= 4) {
        cpu_set_t *set = CPU_ALLOC(size);
        if (!set)
            break;
        const size_t bytes = CPU_ALLOC_SIZE(size);
        CPU_ZERO_S(bytes, set);
        if (sched_getaffinity(0, bytes, set) == 0)
            cpus = CPU_COUNT_S(bytes, set);
        const bool tooSmall = cpus == 0 && errno == EINVAL;
        CPU_FREE(set);
        if (!tooSmall)
            break;
    }
    if (cpus <= 0)
        cpus = int(std::max(1u, std::thread::hardware_concurrency()));
    const int quota = cgroupCpuLimit();
    if (quota > 0)
        cpus = std::min(cpus, quota);
    return std::max(1, cpus);
}

Encoder::Encoder(const GifskiSettings &settings, int threads)
    : w(int(settings.width)), h(int(settings.height)),
      quality(std::clamp(int(settings.quality), 1, 100)), fast(settings.fast),
      repeat(settings.repeat),
      // A pixel on screen is kept while it is no further from the new input than the new
      // frame's own colour plus `margin`, or than `threshold` off flat fields (both in eighths of a
      // level): the higher the quality, the tighter. The margin stays small so that slow fades
      // do not leave pixels behind; the threshold lets sensor and compression noise stay out of
      // the file. It grows slowly near the top and faster below (5 levels at quality 90, 11.5
      // at 70, 20.5 at 50): a straight line through 6 levels at 90 left 14 at 70, which on
      // grainy video gave an SSIM 0.04 below ffmpeg's at the same size; 4.5 levels at 90 made
      // files of screen recordings and animation up to 5 % larger than the reference encoder's.
      // Quality 100 keeps the margin too: a pixel on screen within two levels of the new colour
      // is as good as it. Measured on real clips (live action, animation, a screen recording):
      // 8-26 % smaller for an SSIM 0.001-0.007 lower, each file then smaller and better than
      // the reference encoder's at quality 100.
      threshold(quality >= 100 ? 0
                : 16 + std::clamp(quality - 80, 0, 4) + (100 - quality) * 15 / 8
                      + (100 - quality) * (100 - quality) / 45),
      margin(16),
      // A lone pixel of grain between kept ones (see runWrite) is kept up to the threshold at
      // quality 50, 1.3 times it from 70; not at all from 90, whose files already beat the
      // other encoders'. Measured at quality 70 on grainy video from a still camera: 17 %
      // smaller for an SSIM 0.007 lower.
      loneLimit(quality >= 90 ? -1 : threshold * std::clamp(100 + (quality - 50) * 3 / 2, 100, 130) / 100)
{
    if (threads <= 0)
        threads = usableCpus();
    threads = std::min(threads, 32);
    // Frames held: one being quantized on each worker and four more (the one being written, the
    // one its rewrite finishes, and what the next writes need). Two a worker held 7 % more at
    // 640 wide on 8 workers and were no faster.
    limit = size_t(std::max(4, threads + 4));
    screen.assign(size_t(w) * h, Rgba{});
    if (quality >= 90)
        drawnFor.assign(size_t(w) * h, Rgba{});
    if (quality >= 90)  // where unchanged pixels are told apart (QuantizedFrame::fresh)
        unchangedFor.assign(size_t(w) * h, 0);
    workers.reserve(size_t(threads));
    try {
        for (int i = 0; i < threads; ++i)
            workers.emplace_back(&Encoder::workerLoop, this);
    } catch (...) {
        // The destructor does not run for a half-built object: stop what was started.
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        for (std::thread &t : workers)
            t.join();
        throw;
    }
}

Encoder::~Encoder()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    for (std::thread &t : workers)
        if (t.joinable())
            t.join();
    releaseQuantizerBlocks();
    if (writer)
        writer->discard();
    if (spill >= 0)
        ::close(spill);
}

GifskiError Encoder::setOutput(const std::string &destination)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (writer || finishing)
        return GIFSKI_INVALID_STATE;
    auto candidate = std::make_unique<GifWriter>(w, h, repeat);
    const GifskiError e = candidate->open(destination);
    if (e == GIFSKI_OK)
        writer = std::move(candidate);
    return e;
}

size_t Encoder::spilledFrames() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return spilledCount;
}

size_t Encoder::peakHeld() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return peak;
}

void Encoder::fail(GifskiError e)
{
    if (error == GIFSKI_OK)
        error = e;
    changed.notify_all();  // a waiting producer or finish must see it
}

size_t Encoder::heldInMemory() const
{
    size_t n = 0;
    for (const auto &entry : slots) {
        const Slot &s = entry.second;
        if (!s.input.empty() || (s.quantized && !drawsNothing(*s.quantized)))
            ++n;
    }
    return n;
}

// A repeated frame (a video of fewer frames a second than the clip, a screen where nothing
// happened) draws nothing: its input is needed only for the quantization of the next frame, and
// once that is done it is given back. Such frames then hold a few bytes and do not count against
// the bound on frames held, so that a run of them does not keep the workers from the frames that
// change after it. Measured on real clips of a tree in the wind, four of five frames repeated:
// 20-30 % faster on 8 CPUs and 23-34 % on 2, the same bytes. Their peak memory is then that of
// clips without repeats, whose workers are all busy: on 8 CPUs 78 MiB rather than 64 at 560 wide
// (the phone's clip at 640 takes 90), on 2 CPUs within 5 MiB. Other clips are as fast as before.
void Encoder::dropUnneededInput(Slot &s)
{
    if (s.successorDone && !s.busy && s.state == State::Quantized && s.quantized
        && drawsNothing(*s.quantized) && !s.input.empty())
        std::vector<uint8_t>().swap(s.input);
}

bool Encoder::quantizable(std::map<uint32_t, Slot>::const_iterator it) const
{
    // Nothing below: this is the first frame, unless lower numbers are still to come.
    if (it == slots.begin())
        return it->first == 0 || finishing;
    return std::prev(it)->first + 1 == it->first || finishing;
}

bool Encoder::previousFor(std::map<uint32_t, Slot>::iterator it, Slot *&previous)
{
    if (!quantizable(it))
        return false;
    previous = it == slots.begin() ? nullptr : &std::prev(it)->second;
    return true;
}

bool Encoder::quantizingLeft() const
{
    for (auto it = cut ? slots.end() : slots.begin(); it != slots.end(); ++it)
        if (it->second.state == State::Quantizing
            || (it->second.state == State::Waiting && quantizable(it)))
            return true;
    return false;
}

bool Encoder::findTask(Task &task)
{
    if (error != GIFSKI_OK || stopping)
        return false;
    if (!appending && !outputs.empty() && outputs.begin()->second.compressed) {
        task = Task{Task::Append, 0, nullptr, nullptr, nullptr};
        return true;
    }
    // Finished frames waiting for compression count against the memory bound too.
    if (!writing && !cut && outputs.size() < limit) {
        auto it = writeCursor > UINT32_MAX ? slots.end()
                : finishing ? slots.lower_bound(uint32_t(writeCursor)) : slots.find(uint32_t(writeCursor));
        if (it != slots.end() && it->second.state == State::Quantized) {
            task = Task{Task::Write, it->first, &it->second, nullptr, nullptr};
            return true;
        }
    }
    for (auto &entry : outputs) {
        if (!entry.second.compressing && !entry.second.compressed) {
            task = Task{Task::Compress, 0, nullptr, nullptr, &entry.second};
            return true;
        }
    }
    // Frames quantized before the screen's table was fixed are checked against it before their
    // turn to be written comes.
    for (auto it = tableFixed && !cut ? slots.begin() : slots.end(); it != slots.end(); ++it) {
        const Slot &s = it->second;
        if (s.state == State::Quantized && !s.busy && s.quantized && !s.quantized->tableChecked) {
            task = Task{Task::Adopt, it->first, &it->second, nullptr, nullptr, true};
            return true;
        }
    }
    for (auto it = cut ? slots.end() : slots.begin(); it != slots.end(); ++it) {
        if (it->second.state != State::Waiting)
            continue;
        Slot *previous = nullptr;
        if (previousFor(it, previous)) {
            task = Task{Task::Quantize, it->first, &it->second, previous, nullptr, tableFixed};
            return true;
        }
    }
    return false;
}

bool Encoder::pickTask(Task &task)
{
    if (!findTask(task))
        return false;
    if (task.kind == Task::Append) {
        appending = true;
        return true;
    }
    if (task.kind == Task::Compress) {
        task.output->compressing = true;
        return true;
    }
    GifskiError e = reload(*task.slot);
    if (e == GIFSKI_OK && task.previous)
        e = reload(*task.previous);
    if (e != GIFSKI_OK) {
        fail(e);
        return false;
    }
    peak = std::max(peak, heldInMemory());
    task.slot->busy++;
    if (task.kind == Task::Write) {
        task.slot->state = State::Writing;
        writing = true;
    } else {
        task.slot->state = State::Quantizing;
        if (task.previous)
            task.previous->busy++;
    }
    return true;
}

void Encoder::workerLoop()
{
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopping) {
        Task task;
        if (!pickTask(task)) {
            changed.wait(lock);
            continue;
        }
        ++active;
        lock.unlock();
        switch (task.kind) {
        case Task::Quantize: runQuantize(task); break;
        case Task::Write: runWrite(task); break;
        case Task::Adopt: runAdopt(task); break;
        case Task::Compress: runCompress(task); break;
        case Task::Append: runAppend(); break;
        case Task::None: break;
        }
        lock.lock();
        --active;
        changed.notify_all();
    }
}

void Encoder::release(std::map<uint32_t, Slot>::iterator it)
{
    Slot &s = it->second;
    if (s.busy || s.state != State::Written)
        return;
    const bool last = finishing && std::next(it) == slots.end();
    if (s.successorDone || last)
        slots.erase(it);
}

void Encoder::runQuantize(const Task &task)
{
    auto frame = std::make_unique<QuantizedFrame>();
    GifskiError e;
    try {
        QuantizerOptions options;
        options.quality = quality;
        options.fast = fast;
        options.settling = settles(task.number) && task.number <= wholeTableFrames;
        options.exactColour = task.slot->dot;
        const uint8_t *input = task.slot->input.data();
        const uint8_t *before = task.previous ? task.previous->input.data() : nullptr;
        if (before && cutsTo(input, before, size_t(w) * h))
            before = nullptr;  // a new scene, quantized as a first frame
        e = quantizeFrame(input, before, w, h, options, *frame);
        // Once the screen's table is fixed, whether the frame can use it is settled here, on
        // any worker, rather than on the one that writes frames in order.
        if (e == GIFSKI_OK && task.screenTableFixed)
            checkTable(*frame, input);
        if (e == GIFSKI_OK && !keptExact(*frame))
            measureTexture(*frame, input);
    } catch (const std::bad_alloc &) {
        e = GIFSKI_OUT_OF_MEMORY;
    }
    std::lock_guard<std::mutex> lock(mutex);
    task.slot->quantized = std::move(frame);
    task.slot->state = State::Quantized;
    task.slot->busy--;
    dropUnneededInput(*task.slot);
    if (task.previous) {
        task.previous->busy--;
        task.previous->successorDone = true;
        dropUnneededInput(*task.previous);
        auto it = slots.find(task.number);
        if (it != slots.begin())
            release(std::prev(it));
    }
    if (e != GIFSKI_OK)
        fail(e);
}

bool Encoder::keptExact(const QuantizedFrame &q) const
{
    // Flat art in colours of its own is kept exact from quality 90: it compresses as well as
    // any near copy, and a higher quality must not look worse than a lower one.
    return q.exact && quality >= 90;
}

bool Encoder::keepsFurther(const QuantizedFrame &q) const
{
    // Below quality 60, a frame of which under 4 % moved (a camera standing still, grain and
    // compression noise changing every pixel a little) keeps pixels half as far off again.
    // Measured at quality 50 on grainy footage from a still camera: 12 % smaller for an SSIM
    // 0.008 lower; frames that move keep the usual limits. (4 % rather than 3 %, with evensOut
    // below: see there.)
    return quality < 60 && q.moved < 40;
}

// Below quality 70, a frame of which 15 % or more moved (a camera that pans or follows, a game's
// scene in motion) keeps pixels only 0.7 times as far off at 50 and below, rising to nearly all of
// it at 69 (so that from 50 to 70 the limit still falls as the quality rises): there the pixels
// left on screen smear what moves, frame after frame. Measured at quality 50 on real clips: a
// game's 3D scene 3.7-3.9 % larger for an SSIM 0.009-0.011 higher, which took the reference
// encoder's point at 480 wide (it had been 0.007 below, in a file a fifth smaller); lab cameras
// within 0.3 % for 0.003-0.006 more; a tree in the wind 7-8 % larger for 0.010-0.012 more; the
// other real clips within 1 % for an SSIM at most 0.0003 lower, the doodle 1 % larger for the
// same.
int Encoder::staleLimitOf(const QuantizedFrame &q) const
{
    if (quality < 70 && q.moved >= 150)
        return threshold * (14 + 6 * std::max(0, quality - 50) / 20) / 20;
    return keepsFurther(q) ? threshold * 3 / 2 : threshold;
}

// How much the input varies around a pixel: in each channel, the largest step to one of its
// four neighbours that is drawn (the fourth byte is of no use). Where it varies little (a sky,
// a gradient, a flat field) a stale pixel shows as a line or an edge; texture and noise hide
// it. For the pixel at (x, y) of the `w` x `h` frame `input`.
static void stepsAt(const uint8_t *input, int w, int h, int x, int y, uint8_t most[4])
{
    const size_t row = size_t(w) * 4;
    const uint8_t *p = input + size_t(y) * row + size_t(x) * 4;
    most[0] = most[1] = most[2] = most[3] = 0;
    auto take = [&](const uint8_t *n) {
        if (n[3])
            for (int c = 0; c < 3; ++c)
                most[c] = uint8_t(std::max(int(most[c]), std::abs(n[c] - p[c])));
    };
    if (x > 0) take(p - 4);
    if (x + 1 < w) take(p + 4);
    if (y > 0) take(p - row);
    if (y + 1 < h) take(p + row);
}

// stepsAt for `count` pixels of row `y` from `x0` on, four bytes a pixel into `steps`.
static void rowSteps(const uint8_t *input, int w, int h, int y, int x0, int count, uint8_t *steps)
{
    int x = x0;
    const int end = x0 + count;
#if defined(__SSE2__)
    // Four pixels at a time, where each of them has a neighbour on either side.
    if (x == 0 && x < end) {
        stepsAt(input, w, h, x, y, steps);
        ++x;
    }
    const size_t row = size_t(w) * 4;
    const __m128i alpha = _mm_set1_epi32(int(0xff000000u)), zero = _mm_setzero_si128();
    for (; x + 4 <= end && x + 4 < w; x += 4) {
        const uint8_t *p = input + size_t(y) * row + size_t(x) * 4;
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        __m128i most = zero;
        auto take = [&](const uint8_t *at) {
            const __m128i n = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
            const __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(n, alpha), zero);
            const __m128i step = _mm_or_si128(_mm_subs_epu8(c, n), _mm_subs_epu8(n, c));
            most = _mm_max_epu8(most, _mm_andnot_si128(clear, step));
        };
        take(p - 4);
        take(p + 4);
        if (y > 0) take(p - row);
        if (y + 1 < h) take(p + row);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(steps + size_t(x - x0) * 4), most);
    }
#endif
    for (; x < end; ++x)
        stepsAt(input, w, h, x, y, steps + size_t(x - x0) * 4);
}

// The distance from the pixel `p` that its texture `most` (see stepsAt) spans.
static int textureOf(const uint8_t *p, const uint8_t *most)
{
    const int step[3] = {most[0], most[1], most[2]};
    return DistanceFrom(p).ofSteps(step);
}

void Encoder::measureTexture(QuantizedFrame &q, const uint8_t *input) const
{
    const Rect &r = q.rect;
    const int staleLimit = staleLimitOf(q);
    const size_t count = r.empty() ? 0 : size_t(r.w) * r.h;
    q.hides.assign(count, 0);
    // The lossy rewrite moves a pixel no further than the steps around it allow (see
    // rewriteForLzw). (Measured also for a first frame, which is not rewritten from 90 up: it is
    // one frame.)
    const bool rewritten = lossyTolerance(quality, false, q) > 0;
    q.steps.assign(rewritten ? count : 0, 0);
    if (staleLimit <= 0 && !rewritten)
        return;
    std::vector<uint8_t> steps(size_t(std::max(0, r.w)) * 4);
    for (int y = 0; y < r.h; ++y) {
        // Pixels the frame leaves out (unchanged ones) are never compared, though the rewrite
        // may give them a colour.
        const uint8_t *idx = q.indices.data() + size_t(y) * r.w;
        int x0 = 0, x1 = r.w;
        while (!rewritten && x0 < x1 && !q.palette[idx[x0]].a)
            ++x0;
        while (!rewritten && x1 > x0 && !q.palette[idx[x1 - 1]].a)
            --x1;
        if (x0 == x1)
            continue;
        rowSteps(input, w, h, r.y + y, r.x + x0, x1 - x0, steps.data());
        const uint8_t *in = input + (size_t(r.y + y) * w + r.x) * 4;
        uint8_t *hides = q.hides.data() + size_t(y) * r.w;
        for (int x = x0; staleLimit > 0 && x < x1; ++x)
            hides[x] = uint8_t(std::min({255, staleLimit, margin + textureHides * textureOf(in + x * 4, &steps[size_t(x - x0) * 4])}));
        for (int x = x0; rewritten && x < x1; ++x) {
            const uint8_t *m = &steps[size_t(x - x0) * 4];
            q.steps[size_t(y) * r.w + x] = std::max({uint8_t(1), m[0], m[1], m[2]});
        }
    }
}

int Encoder::hiddenAt(const QuantizedFrame &q, size_t i, int staleLimit, const uint8_t *input) const
{
    const int stored = q.hides[i];
    if (stored < 255 || staleLimit <= 255)
        return stored;
    // Past what a byte holds (below quality 49): measured again.
    const int x = q.rect.x + int(i % size_t(q.rect.w)), y = q.rect.y + int(i / size_t(q.rect.w));
    uint8_t most[4];
    stepsAt(input, w, h, x, y, most);
    return std::min(staleLimit, margin + textureHides * textureOf(input + (size_t(y) * w + x) * 4, most));
}

void Encoder::checkTable(QuantizedFrame &q, const uint8_t *input) const
{
    adoptTable(q, input, w, screenTable, screenTransparent, quality, keptExact(q));
    q.tableChecked = true;
}

void Encoder::runAdopt(const Task &task)
{
    GifskiError e = GIFSKI_OK;
    try {
        checkTable(*task.slot->quantized, task.slot->input.data());
    } catch (const std::bad_alloc &) {
        e = GIFSKI_OUT_OF_MEMORY;
    }
    std::lock_guard<std::mutex> lock(mutex);
    task.slot->state = State::Quantized;
    task.slot->busy--;
    if (e != GIFSKI_OK)
        fail(e);
}

void Encoder::awaitRow(int row)
{
    auto unsettled = [&] { return row >= unsettledFrom && row < unsettledTo; };
    // The rewrite settles a row in a few microseconds; when it does not (it waits for a CPU),
    // this waits without spinning on.
    for (int i = 0; i < 64 && unsettled(); ++i)
        std::this_thread::yield();
    if (!unsettled())
        return;
    std::unique_lock<std::mutex> lock(rowMutex);
    ++rowWaiting;
    rowSettled.wait(lock, [&] { return !unsettled(); });
    --rowWaiting;
}

void Encoder::settleRows(int from)
{
    unsettledFrom = from;
    if (rowWaiting > 0) {
        std::lock_guard<std::mutex> lock(rowMutex);
        rowSettled.notify_all();
    }
}

void Encoder::runWrite(const Task &task)
{
    Slot &slot = *task.slot;
    QuantizedFrame &q = *slot.quantized;
    const uint8_t *input = slot.input.data();
    GifskiError e = GIFSKI_OK;
    std::vector<Output> queued;
    const bool first = !firstWritten;

    // The frame before may still be rewritten for its LZW stream on another worker (see
    // release below): its rows of the screen are read as that settles them, and `pending`
    // is touched only once it is done.
    bool settled = false;
    long long delayBefore = 0;
    auto settle = [&] {
        if (settled)
            return;
        {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [this] { return !rewriting; });
        }
        pending.delay += delayBefore;
        settled = true;
    };
    Pending next;
    bool rewrite = false;
    Rect r, d;
    std::vector<Rgba> under;  // all of `r` on screen before
    int tolerance = 0;

    try {
        // The delay of the frame on screen ends where this frame begins.
        const long long cs = centiseconds(slot.pts);
        if (firstWritten) {
            lastDelay = std::max(0LL, cs - lastCs);
            delayBefore = lastDelay;
        }
        lastCs = cs;

        if (q.needsClear)
            settle();
        if (q.needsClear && pending.valid) {
            // Transparency appears: the frame on screen is cleared after its time, over an area
            // grown to cover every pixel that turns transparent.
            const Rect grown = pending.rect.united(q.clearBox);
            if (grown.x != pending.rect.x || grown.y != pending.rect.y
                || grown.w != pending.rect.w || grown.h != pending.rect.h) {
                std::vector<uint8_t> bigger(size_t(grown.w) * grown.h, uint8_t(pending.transparent));
                for (int y = 0; y < pending.rect.h; ++y)
                    std::memcpy(bigger.data() + size_t(pending.rect.y - grown.y + y) * grown.w
                                    + (pending.rect.x - grown.x),
                                pending.indices.data() + size_t(y) * pending.rect.w,
                                size_t(pending.rect.w));
                pending.indices.swap(bigger);
                pending.rect = grown;
                pending.restart = 0;  // its pixels are no longer in the order rewritten
            }
            pending.disposal = 2;
            for (int y = 0; y < grown.h; ++y)
                std::fill_n(screen.begin() + long(size_t(grown.y + y) * w + grown.x), grown.w, Rgba{});
        }

        const bool exactArt = keptExact(q);
        if (!first && !q.tableChecked)
            checkTable(q, input);

        // Compare with what is on screen, not with the previous input: the error of a kept
        // pixel is measured afresh on every frame and can never build up.
        r = q.rect;
        std::vector<uint8_t> out(r.empty() ? 0 : size_t(r.w) * r.h);
        // Still frames keep pixels further off. `q.hides` was measured with the quantization.
        const int staleLimit = staleLimitOf(q);
        const int loneStale = keepsFurther(q) && loneLimit >= 0 ? loneLimit * 3 / 2 : loneLimit;
        Bounds drawn;  // within `r`
        const uint8_t keep = uint8_t(q.transparent);
        under.resize(r.empty() ? 0 : size_t(r.w) * r.h);
        // Row `y` of `under`, copied once the rewrite before has settled it and before this
        // frame draws over it.
        auto copyUnder = [&](int y) {
            awaitRow(r.y + y);
            std::copy_n(screen.begin() + long(size_t(r.y + y) * w + r.x), r.w,
                        under.begin() + long(size_t(y) * r.w));
        };
        // Below quality 60, in a frame of which under 4 % moved, a pixel also stays (up to the
        // stale limit) where the mean of its 3x3 neighbourhood is within the threshold of the
        // mean on screen: grain and compression noise, which change every pixel a little, even
        // out there, while a change of the picture does not. Measured on a still camera at
        // quality 50: 30 % smaller at the same SSIM; on a screen recording, whose thin lines
        // move, this left traces, hence not in frames that move more. At 4 % rather than 2 % (and
        // the wider limits of keepsFurther from 4 % rather than 3 %): a lab camera's noisy clip
        // and animated films 3-9 % smaller, their SSIM still above the reference encoder's.
        // From 4 % to 8 % moved the means must be within three quarters of the threshold: on
        // lab cameras' noisy clips and a rendered animation 6-25 % smaller for an SSIM 0.004-0.02
        // lower, which took five of them below the reference encoder's file at a better SSIM
        // (and two at 320 wide, whose SSIM had been just above the reference's, to just below
        // it); a screen recording and an animated film within 0.1 %. Within the whole threshold
        // as many were won, at an SSIM up to 0.0023 lower for files up to 1.2 % smaller, and one
        // fewer up to 10 % moved; within two thirds, two fewer.
        const bool evensOut = quality < 60 && q.moved < 80;
        const int evenWithin = q.moved < 40 ? threshold : threshold * 3 / 4;
        // At the top quality a dark pixel that changed, whose own colour the table holds, stays
        // within the margin only where that evens out too, to the level: a codec's noise on
        // single pixels stays, a shift of a whole patch by a level is drawn. In the dark a
        // level is a large change of brightness, which SSIM weighs. Measured on a terminal over
        // a dark wallpaper recorded through a video codec, whose first lines of text came a
        // level off over the whole patch the codec redrew: 5-6 % larger for an SSIM 0.0002-0.0005
        // higher, at 640 wide above the reference encoder's in a smaller file; video and
        // animation within 1.5 % and 0.0001. (Frames kept exact draw every changed pixel anyway.)
        const bool evenMargin = quality >= 100;
        // Whether the means over the pixel at (x, y) of `r` and its neighbours, cut to `r`, of
        // the input and of the screen before are within `within`. Asked for a few percent of the
        // pixels only: summed afresh.
        auto evenedOut = [&](int x, int y, int within) {
            PixelSum wanted, shown;
            for (int v = std::max(0, y - 1); v <= std::min(r.h - 1, y + 1); ++v) {
                const uint8_t *in = input + (size_t(r.y + v) * w + r.x) * 4;
                const Rgba *on = under.data() + size_t(v) * r.w;
                for (int u = std::max(0, x - 1); u <= std::min(r.w - 1, x + 1); ++u) {
                    wanted.add(in + size_t(u) * 4);
                    shown.add(&on[u].r);
                }
            }
            return wanted.n && shown.n && distance(wanted.mean(), shown.mean()) <= within;
        };
        // Plain pointers and copies for the loop below: its stores of bytes could alias any
        // member, which would then be read again for every pixel.
        const Rgba *palette = q.palette.data();
        const uint8_t *freshFlags = q.fresh.empty() ? nullptr : q.fresh.data();
        const uint8_t *hides = q.hides.data();
        const bool hidesAll = staleLimit <= 255;  // else hiddenAt measures the largest again
        const int near = margin;
        // The first frames after the first settle the still parts of the picture (from quality
        // 90, those the quantizer took whole: see settles): what stays there is shown for the
        // rest of the clip, drawn as near as each new table allows. An unchanged pixel is
        // redrawn wherever the new colour is closer, one whose input changed by no more than a
        // codec's noise since it was drawn wherever the new colour is no further off than the
        // screen. Later frames keep the margins, and the tables of all but the first few go
        // where the picture moves (see quantizeFrame).
        // Measured at quality 100 with 3 such frames: screen recordings over gradients 3-8 %
        // larger for an SSIM 0.00007-0.0005 higher, where the reference encoder's files had drawn
        // nearer in their first frames than ours ever did; live action 0.5-4 % larger for
        // 0.0001-0.0003 more. 2 frames left a webcam over a gradient behind. With 6, the last
        // three with tables that go where the picture moves: screen recordings 1.5-9 % larger for
        // an SSIM 0.00002-0.0003 higher, which took the reference encoder's point at 100 on a
        // terminal over a smooth gradient at 640 wide and left the webcam recording's SSIM
        // 0.00002-0.00005 above the reference encoder's (it had been within 0.000001-0.00004);
        // live action up to 4.5 % larger for up to 0.0008 more. With 5 the terminal only drew
        // level with the reference encoder's SSIM; with 5 whose tables all fit the whole
        // picture, the webcam recording at 640 wide lost its point; 4 gained none. A frame of
        // which 30 % or more moved (a camera in the hand, a fade) has little that stays still:
        // it keeps the margins. Measured at quality 100: a phone's clip 1.1-1.2 % smaller for an
        // SSIM 0.0001 lower, a lab camera's fade 1 % for 0.0002, still cameras within 0.3 %,
        // screen recordings the same bytes.
        const bool settling
            = settles(task.number) && q.moved < 300 && (quality >= 100 || !q.fresh.empty());
        // Row `y` of `r`, whose rows of `under` around it are copied, into `out`, `screen`
        // and `bounds`. Rows are independent of each other.
        auto compareRow = [&](int y, Bounds &bounds) {
            const uint8_t *idx = q.indices.data() + size_t(y) * r.w;
            uint8_t *o = out.data() + size_t(y) * r.w;
            const uint8_t *hidden = hides ? hides + size_t(y) * r.w : nullptr;
            Rgba *s = screen.data() + size_t(r.y + y) * w + r.x;
            const Rgba *before = under.data() + size_t(y) * r.w;  // the row on screen before
            Rgba *drawnIn = drawnFor.empty() ? nullptr : drawnFor.data() + size_t(r.y + y) * w + r.x;
            const uint8_t *in = input + (size_t(r.y + y) * w + r.x) * 4;
            for (int x = 0; x < r.w; ++x) {
                const Rgba c = palette[idx[x]];
                if (c.a == 0) {
                    o[x] = keep;
                    continue;
                }
                if (s[x].a) {
                    // Keep what is on screen when it is about as close to the input as the new
                    // (dithered) colour would be: rewriting would only trade one error for another.
                    const DistanceFrom from(in + x * 4);
                    const Rgba source = from.colour();
                    // Beyond the margin, a stale pixel may stay as far off as the texture around
                    // it hides, up to the threshold: on a flat field only the margin applies.
                    const int stale = from(s[x]);
                    // Where the two pixels before were just drawn in this pixel's new colour,
                    // drawing it too goes on with their run, which compresses better than a
                    // break into "unchanged", and it is the frame's own colour. A single pixel
                    // is no run: in grain, continuing it only draws more noise.
                    const bool fresh = !freshFlags || freshFlags[size_t(y) * r.w + x];
                    const bool extends = fresh && x > 1 && o[x - 1] == idx[x] && o[x - 2] == idx[x]
                                      && idx[x] != keep;
                    // An unchanged pixel is redrawn only where the new colour is clearly closer
                    // (squared errors summed over the channels), and only while it is young.
                    if (!fresh) {
                        if (unchangedFor[size_t(r.y + y) * w + r.x + x] >= refineFrames
                            || squaredApart(s[x], source)
                                   <= squaredApart(c, source) + (exactArt ? repairGain : settling ? 0 : refineGain)) {
                            o[x] = keep;
                            continue;
                        }
                    } else if (exactArt) {
                        // Where the screen shows this pixel as it was (flat art), it is drawn
                        // again unless it is the same. Where it shows an approximation (the
                        // dithered gradient of a wallpaper under a video codec's noise), redrawing
                        // it exactly would only draw the noise: it stays within the margin of the
                        // new colour or of the input it was drawn for. Measured on a screen
                        // recording over a dark gradient: at quality 90 and 100 a fifth to a
                        // third smaller for an SSIM at most 0.0004 lower, as most of its frames
                        // then draw nothing; flat art and the other real clips within 2 %.
                        // Nor is a pixel away from edges redrawn for a change of up to two levels
                        // in each channel (measured in levels: the distance weighs dark channels
                        // up to five times, and a codec's noise on a dark wallpaper is a level or
                        // two), unless the whole picture fades. On an edge (a neighbour more than
                        // edgeLevels off in a channel), where drawn art boils, it stays exact.
                        // Measured on screen recordings over dark wallpapers of a few hundred
                        // shades, whose frames are kept exact: at quality 90 and 100 a quarter to
                        // a half smaller for an SSIM at most 0.00002 lower; a drawn doodle up to
                        // 5 % smaller and a webcam over a gradient within 1 %, at the same SSIM.
                        const Rgba was = drawnIn[x];
                        const bool approximate = levelsApart(s[x], was) != 0;
                        const int off = levelsApart(s[x], source);
                        auto awayFromEdges = [&] {
                            uint8_t most[4];
                            stepsAt(input, w, h, r.x + x, r.y + y, most);
                            return std::max({most[0], most[1], most[2]}) <= edgeLevels;
                        };
                        if (off == 0 || (off <= codecNoise && !q.fading && awayFromEdges())
                            || (approximate && (stale <= from(c) + near || from(was) <= near))) {
                            o[x] = keep;
                            continue;
                        }
                    } else if (!extends
                        && (stale <= (hidesAll ? int(hidden[x]) : hiddenAt(q, size_t(y) * r.w + x, staleLimit, input))
                            || (stale <= from(c) + (settling && levelsApart(source, drawnIn[x]) <= codecNoise ? 0 : near)
                                && !(evenMargin && from(c) == 0 && luma(source) < 48 && !evenedOut(x, y, 0)))
                            || (evensOut && stale <= staleLimit && evenedOut(x, y, evenWithin)))) {
                        o[x] = keep;
                        continue;
                    }
                }
                o[x] = idx[x];
                s[x] = c;
            }
            // A lone pixel drawn between kept ones breaks two runs of "unchanged" for one
            // pixel of grain: kept too while it is within a wider limit.
            for (int x = 1; loneStale >= 0 && x + 1 < r.w; ++x) {
                if (o[x] == keep || o[x - 1] != keep || o[x + 1] != keep || !before[x].a)
                    continue;
                const Rgba source = opaque(in + x * 4);
                if (distance(source, before[x]) <= loneStale) {
                    o[x] = keep;
                    s[x] = before[x];
                }
            }
            // What each pixel drawn now was drawn for.
            for (int x = 0; drawnIn && x < r.w; ++x)
                if (o[x] != keep)
                    drawnIn[x] = opaque(in + x * 4);
            int firstX = 0, lastX = r.w - 1;
            while (firstX < r.w && o[firstX] == keep)
                ++firstX;
            while (lastX > firstX && o[lastX] == keep)
                --lastX;
            if (firstX < r.w)
                bounds.addRow(y, firstX, lastX);
        };
        // Rows `from` to `to` in order, each once the rows of `under` around it are copied: those
        // from `copied` up to `copyTo` here, the others elsewhere.
        auto compareRows = [&](int from, int to, int copied, int copyTo, Bounds &bounds) {
            for (int y = from; y < to; ++y) {
                for (; copied < std::min(y + 2, copyTo); ++copied)
                    copyUnder(copied);
                compareRow(y, bounds);
            }
        };
        // A large frame is compared in two halves side by side when there are CPUs for it:
        // frames are compared one after another, and on video this is most of the time between
        // two. The lower half copies the two rows around the edge first, before the upper half
        // draws over the row above it.
        const int half = r.h / 2;
        bool split = workers.size() >= 4 && half >= 32 && size_t(r.w) * r.h >= (size_t(1) << 16);
        std::promise<void> edgeCopied;
        Bounds lower;
        std::thread helper;
        if (split) {
            try {
                helper = std::thread([&] {
                    copyUnder(half - 1);
                    copyUnder(half);
                    edgeCopied.set_value();
                    compareRows(half, r.h, half + 1, r.h, lower);
                });
            } catch (const std::system_error &) {
                split = false;  // no thread to spare: in order
            }
        }
        if (split) {
            compareRows(0, half - 2, 0, half - 1, drawn);
            edgeCopied.get_future().wait();
            compareRows(half - 2, half, half - 1, half - 1, drawn);
            helper.join();
            const Rect l = lower.rect();
            if (!l.empty()) {
                drawn.addRow(l.y, l.x, l.x + l.w - 1);
                drawn.addRow(l.y + l.h - 1, l.x, l.x + l.w - 1);
            }
        } else {
            compareRows(0, r.h, 0, r.h, drawn);
        }

        // A frame that draws few pixels (a webcam's corner over a recorded desktop, the last of
        // a wallpaper drawing nearer) may spread them over most of a table fitted to the whole
        // frame, whose 768 bytes then weigh more than the pixels' codes: its rarest entries go
        // to their nearest neighbours where the table halves for little error (see trimTable).
        // Measured on real clips: a screen recording with a webcam inset 4-20 % smaller at
        // quality 90 for an SSIM at most 0.00005 lower, and up to 13 % at 100 for 0.00001, which
        // took the reference encoder's point at 100 at 320 wide; terminals over wallpapers 4-18 %
        // smaller at 90 for 0.00004-0.0003 less, 2-7 % at 100 for at most 0.00001; at 50 and 70
        // up to 6 %; live action and animation within 2 % either way. At 100 an allowance four
        // times as large made the webcam recording a quarter smaller, but 0.00007 below the
        // reference encoder's SSIM; a quarter of it at 90 saved half as much. Without the
        // texture's allowance (3 levels at 100 in any case) most of the saving went.
        if (!first && !exactArt)
            trimTable(q, r, out, input, under);

        // A pixel's input changed where the frame has a colour for it, or, where the whole
        // frame was quantized, where it is marked fresh.
        for (uint8_t &n : unchangedFor)
            n = uint8_t(std::min(255, n + 1));
        for (int y = 0; !unchangedFor.empty() && y < r.h; ++y) {
            const uint8_t *idx = q.indices.data() + size_t(y) * r.w;
            const uint8_t *fresh = freshFlags ? freshFlags + size_t(y) * r.w : nullptr;
            uint8_t *n = unchangedFor.data() + size_t(r.y + y) * w + r.x;
            for (int x = 0; x < r.w; ++x)
                if (q.needsClear || (fresh ? fresh[x] : palette[idx[x]].a))
                    n[x] = 0;
        }
        d = drawn.rect();
        const bool nothing = d.empty();
        settle();
        const bool drawsFrame = !(nothing && !q.needsClear && pending.valid);
        if (drawsFrame) {
            if (pending.valid)
                queuePending(queued);
            next.valid = true;
            next.palette = q.palette;
            next.transparent = q.transparent;
            if (nothing) {
                // Still one frame, to carry its time (and the clear before it).
                if (next.palette.empty()) {
                    next.palette.push_back(Rgba{});
                    next.transparent = 0;
                }
                next.rect = Rect{0, 0, 1, 1};
                next.indices.assign(1, uint8_t(next.transparent));
            } else {
                next.rect = Rect{r.x + d.x, r.y + d.y, d.w, d.h};
                next.indices.resize(size_t(d.w) * d.h);
                for (int y = 0; y < d.h; ++y)
                    std::memcpy(next.indices.data() + size_t(y) * d.w,
                                out.data() + size_t(d.y + y) * r.w + d.x, size_t(d.w));
                // Every frame drawn is rewritten: with no tolerance at all, for strings that show
                // the same colours (at quality 100 0.1-1 % smaller on screen recordings and
                // animation, the picture the same).
                tolerance = exactArt ? 0 : lossyTolerance(quality, first, q);
                rewrite = true;
            }
        }
        if (!firstWritten) {
            // The first frame's table becomes the screen's: later frames whose colours are all
            // in it need no table of their own.
            screenTable = next.palette;
            screenTransparent = next.transparent;
        }
        firstWritten = true;
        if (drawsFrame && !rewrite)
            pending = std::move(next);
    } catch (const std::bad_alloc &) {
        e = GIFSKI_OUT_OF_MEMORY;
    }

    std::unique_lock<std::mutex> lock(mutex);
    if (e == GIFSKI_OK && first) {
        writer->setScreenTable(screenTable, screenTransparent);
        tableFixed = true;
    }
    for (Output &o : queued)
        outputs.emplace(outputsQueued++, std::move(o));
    if (e == GIFSKI_OK && rewrite) {
        // The rewrite goes on here while the next frame is compared with the rows of the screen
        // it has settled: the next write may start.
        rewriting = true;
        unsettledTo = r.y + d.y + d.h;
        unsettledFrom = r.y + d.y;
        writing = false;
        writeCursor = uint64_t(task.number) + 1;
        changed.notify_all();
        lock.unlock();
        try {
            rewriteForLzw(next, r, d, input, under, q.steps, tolerance);
        } catch (const std::bad_alloc &) {
            e = GIFSKI_OUT_OF_MEMORY;
        }
        pending = std::move(next);
        settleRows(unsettledTo);
        lock.lock();
        rewriting = false;
    }
    slot.quantized.reset();
    slot.state = State::Written;
    slot.busy--;
    if (!rewrite || e != GIFSKI_OK) {
        // Not released before the rewrite.
        writing = false;
        writeCursor = uint64_t(task.number) + 1;
    }
    if (e == GIFSKI_OK)
        ++written;
    auto it = slots.find(task.number);
    if (it != slots.end())
        release(it);
    if (e != GIFSKI_OK)
        fail(e);
}

void Encoder::trimTable(const QuantizedFrame &q, const Rect &r, std::vector<uint8_t> &out,
                        const uint8_t *input, const std::vector<Rgba> &under)
{
    const int keep = q.transparent;
    size_t uses[256] = {};
    for (uint8_t i : out)
        ++uses[i];
    // The entries drawn, rarest first; the transparent one stays in any case.
    std::vector<int> used;
    for (int i = 0; i < int(q.palette.size()); ++i)
        if (i != keep && uses[i])
            used.push_back(i);
    std::stable_sort(used.begin(), used.end(), [&uses](int a, int b) { return uses[a] < uses[b]; });
    size_t now = smallestTrim;  // the size of the table written for them
    while (now < used.size() + 1)
        now *= 2;
    if (now == smallestTrim)
        return;
    int rank[256];
    std::fill_n(rank, 256, int(used.size()));
    for (size_t k = 0; k < used.size(); ++k)
        rank[used[k]] = int(k);
    // Whether the pixel at `j` is drawn in one of the `drop` rarest entries.
    auto dropped = [&](size_t j, size_t drop) { return out[j] != keep && size_t(rank[out[j]]) < drop; };
    auto at = [&](size_t j) { return size_t(r.y + int(j / size_t(r.w))) * w + r.x + int(j % size_t(r.w)); };
    // What the pixel at `j` shows best without the `drop` rarest entries: the nearest of the
    // others, or what the screen shows.
    auto without = [&](size_t j, size_t drop, const Rgba &source) {
        int entry = keep, best = under[j].a ? squaredApart(under[j], source) : INT32_MAX;
        for (size_t k = drop; k < used.size(); ++k) {
            const int e = squaredApart(q.palette[size_t(used[k])], source);
            if (e < best) {
                best = e;
                entry = used[k];
            }
        }
        return entry;
    };
    auto shownWith = [&](size_t j, int entry) { return entry == keep ? under[j] : q.palette[size_t(entry)]; };
    // The table halves while the squared error it adds stays within what the quality allows for
    // the bytes of the entries saved, and no pixel moves further from the input than the
    // texture around it hides (as in rewriteForLzw), nor on a flat field more than `furthest`.
    const double allowed = quality >= 100 ? 8 : 128;
    const int furthest = quality >= 100 ? 3 : quality >= 90 ? 6 : quality >= 70 ? 8 : 16;
    auto affordable = [&](size_t size) {
        const size_t drop = used.size() + 1 - size;
        const double most = allowed * 3 * double(now - size);
        // Every pixel moved to another colour adds a unit at least (the screen's is seldom the
        // closer one): too many of them, and the pixels need not be looked at.
        size_t moved = 0;
        for (size_t k = 0; k < drop; ++k)
            moved += uses[used[k]];
        if (double(moved) > most)
            return false;
        // The pixels are looked at in order, not gathered first: on live action the first few
        // hundred of them most often show that the table cannot halve. Frames are trimmed one
        // after another; measured on 8 CPUs, the trims of a phone's clip took 7 ms rather than
        // 24, of a tour's 28 rather than 106 (of 0.3 and 0.9 s), the same bytes.
        double added = 0;
        for (size_t j = 0; j < out.size(); ++j) {
            if (!dropped(j, drop))
                continue;
            const size_t p = at(j);
            const Rgba source = opaque(input + p * 4), own = q.palette[out[j]];
            const Rgba shown = shownWith(j, without(j, drop, source));
            uint8_t steps[4];
            stepsAt(input, w, h, int(p % size_t(w)), int(p / size_t(w)), steps);
            const int hidden = std::max({furthest, int(steps[0]), int(steps[1]), int(steps[2])});
            added += squaredApart(shown, source) - squaredApart(own, source);
            if (levelsApart(shown, source) > levelsApart(own, source) + hidden || added > most)
                return false;
        }
        return true;
    };
    size_t size = now;
    while (size > smallestTrim && affordable(size / 2))
        size /= 2;
    if (size == now)
        return;
    const size_t drop = used.size() + 1 - size;
    for (size_t j = 0; j < out.size(); ++j)
        if (dropped(j, drop)) {
            const size_t p = at(j);
            const int entry = without(j, drop, opaque(input + p * 4));
            out[j] = uint8_t(entry);
            screen[p] = shownWith(j, entry);
        }
}

void Encoder::rewriteForLzw(Pending &frame, const Rect &r, const Rect &d, const uint8_t *input,
                            const std::vector<Rgba> &under, const std::vector<uint8_t> &steps,
                            int tolerance)
{
    // A pixel may move only as far as the input varies around it: in smooth gradients (a
    // wallpaper behind a terminal) and on the flat fields of animation rewritten strings band.
    // From quality 70 up as far as the largest step to a neighbour, below 70 three times that.
    // Measured against the reference encoder on real clips: at quality 90 files of live action
    // 5-10 %, of screen recordings and animation 5-9 % smaller for an SSIM 0.0005-0.003 lower. At
    // 50 the whole tolerance on flat fields had flat animation and a lab camera 0.005-0.015 below
    // the reference encoder's SSIM; four times the step took most of them above it, for files
    // 1-10 % larger (live action, whose texture is coarse, hardly changes). Three times rather
    // than four, at 50: files 0-3 % larger for an SSIM up to 0.0085 higher (lab cameras 1-3 %
    // for 0.004-0.0085, which took one at 320 wide above the reference encoder's SSIM in a file
    // 15 % smaller); brightened three times, fewer streaks along the rows of a smooth wall; two
    // times, lab cameras 4-7 % larger for 0.006-0.015 more. From 70 up one level
    // further where the input steps 20 levels or more around the pixel: in rough texture and
    // grain a level more is not seen, and the grain of live action is where the files are
    // largest (see lossyTolerance); at 70 on real clips up to 1 % smaller for an SSIM at most
    // 0.001 lower, and no quality from 70 to 99 moves a pixel further than a lower one. At
    // quality 100 only where the input steps 6 levels or more around the pixel.
    auto targetOf = [&](size_t j) {
        const int x = int(j % size_t(d.w)), y = int(j / size_t(d.w));
        const int cx = r.x + d.x + x, cy = r.y + d.y + y;
        const uint8_t *p = input + (size_t(cy) * w + cx) * 4;
        PixelTarget t;
        t.under = under[size_t(d.y + y) * r.w + d.x + x];
        if (!p[3])
            return t;
        t.wanted = opaque(p);
        t.tolerance = tolerance;
        // The largest step to a neighbour in any channel, in levels, at least 1 (measured with
        // the quantization wherever the rewrite moves pixels).
        if (tolerance > 0) {
            const int step = steps[size_t(d.y + y) * r.w + d.x + x];
            if (quality >= 100)
                t.tolerance = step >= 6 ? tolerance : 0;
            else if (quality >= 70 && step >= 20)
                t.tolerance = tolerance + 1;
            else
                t.tolerance = std::min(tolerance, quality >= 70 ? step : 3 * step);
        }
        // A pixel that may not move may still take a string of the same colour.
        if (t.tolerance == 0) {
            const uint8_t i = frame.indices[j];
            t.shown = i == frame.transparent ? t.under : frame.palette[i];
        }
        return t;
    };
    // The screen shows what the rewritten frame draws.
    auto redrawn = [&](size_t j) {
        const int x = int(j % size_t(d.w)), y = int(j / size_t(d.w));
        const uint8_t i = frame.indices[j];
        const size_t at = size_t(r.y + d.y + y) * w + r.x + d.x + x;
        screen[at] = i == frame.transparent ? under[size_t(d.y + y) * r.w + d.x + x] : frame.palette[i];
        if (!drawnFor.empty())
            drawnFor[at] = opaque(input + at * 4);
    };
    // Rows before the pixel at `j` are settled: the next frame may read them.
    auto settledTo = [&](size_t j) { settleRows(r.y + d.y + int(j / size_t(d.w))); };
    const int bits = GifWriter::codeSizeFor(int(frame.palette.size()));
    // The frames are rewritten one after the other, so the rewrite bounds the whole encode on a
    // machine of many CPUs. From quality 90 up other indices are tried in the last two codes of
    // a string, below in the last three. Measured on real clips: with two from 90 up, files
    // 0.2 % larger in the median (at most 0.8 %), live action 5-12 % faster on 8 CPUs, the same
    // points won; with two at 70 a lab camera's ball lost its point.
    auto rewritePart = [&](size_t from, size_t to) {
        lossyRewrite(frame.indices.data() + from, to - from, bits, frame.palette.data(),
                     int(frame.palette.size()), frame.transparent,
                     [&](size_t j) { return targetOf(from + j); }, [&](size_t j) { redrawn(from + j); },
                     [&](size_t j) { if (from == 0) settledTo(j); }, quality >= 90 ? 2 : 3);
    };
    // A large frame of short strings (live action, animation) is rewritten in two halves side by
    // side, the codes of the lower one starting a fresh table; the upper half settles its rows as
    // it goes, the lower ones settle when both are done. Where most pixels go on with the index
    // of the one before (screen content, or a frame that keeps most of the screen), strings are
    // long, the rewrite quick, and a fresh table costs more. Always so, whatever the CPUs (on one
    // the halves are rewritten in turn), so that a file is the same on any machine. Measured on
    // real clips: files 0.1 % larger in the median (at most 1.3 %), the same points won; on 8
    // CPUs an animated film 13-18 % faster, a tree in the wind a quarter, other clips up to a
    // tenth.
    const size_t count = frame.indices.size();
    size_t half = 0;
    if (count >= (size_t(1) << 16)) {
        size_t same = 0;
        for (size_t i = 1; i < count; ++i)
            same += frame.indices[i] == frame.indices[i - 1];
        if (same < count / 10 * 9)
            half = size_t(d.h / 2) * size_t(d.w);
    }
    frame.restart = half;
    if (half == 0) {
        rewritePart(0, count);
        return;
    }
    std::exception_ptr lowerFailed;
    auto rewriteLower = [&] {
        try {
            rewritePart(half, count);
        } catch (...) {
            lowerFailed = std::current_exception();
        }
    };
    std::thread lower;
    if (workers.size() > 1) {
        try {
            lower = std::thread(rewriteLower);
        } catch (const std::system_error &) {
            // no thread to spare: in order below
        }
    }
    try {
        rewritePart(0, half);
    } catch (...) {
        if (lower.joinable())
            lower.join();
        throw;
    }
    if (lower.joinable())
        lower.join();
    else
        rewriteLower();
    if (lowerFailed)
        std::rethrow_exception(lowerFailed);
}

void Encoder::queuePending(std::vector<Output> &queued)
{
    pending.delay = std::min(pending.delay, 65535LL);
    Output o;
    o.frame = std::move(pending);
    queued.push_back(std::move(o));
    pending = Pending{};
}

void Encoder::runCompress(const Task &task)
{
    const Pending &f = task.output->frame;
    std::vector<uint8_t> bytes;
    GifskiError e;
    try {
        e = GifWriter::encodeFrame(w, h, f.rect, f.indices.data(), f.palette, f.transparent,
                                   f.disposal, int(f.delay),
                                   screenTable.empty() ? nullptr : &screenTable, screenTransparent,
                                   bytes, f.restart);
    } catch (const std::bad_alloc &) {
        e = GIFSKI_OUT_OF_MEMORY;
    }
    std::lock_guard<std::mutex> lock(mutex);
    task.output->bytes = std::move(bytes);
    task.output->frame = Pending{};
    task.output->compressing = false;
    task.output->compressed = true;
    if (e != GIFSKI_OK)
        fail(e);
}

void Encoder::runAppend()
{
    // Only one append runs at a time, and only it touches the file until finish.
    std::unique_lock<std::mutex> lock(mutex);
    while (error == GIFSKI_OK && !outputs.empty() && outputs.begin()->second.compressed) {
        std::vector<uint8_t> bytes = std::move(outputs.begin()->second.bytes);
        outputs.erase(outputs.begin());
        lock.unlock();
        const GifskiError e = writer->append(bytes);
        lock.lock();
        if (e != GIFSKI_OK)
            fail(e);
    }
    appending = false;
}

GifskiError Encoder::addFrame(uint32_t number, std::vector<uint8_t> &&rgba, double pts, Rgba dot)
{
    if (!std::isfinite(pts))
        return GIFSKI_INVALID_INPUT;
    std::unique_lock<std::mutex> lock(mutex);
    if (error != GIFSKI_OK)
        return GIFSKI_ABORTED;
    if (!writer || finishing || cut)
        return GIFSKI_INVALID_STATE;
    if (slots.count(number) || uint64_t(number) < writeCursor)
        return GIFSKI_DUPLICATE_FRAME;

    // Keep memory bounded: wait while the writer can work through the frames held, or the
    // workers quantize (a repeated frame then gives its input back); when neither can go on
    // (the next frame to write has not arrived), park held frames in the spill file.
    while (error == GIFSKI_OK && !cut && heldInMemory() >= limit) {
        if (writing || (writeCursor <= UINT32_MAX && slots.count(uint32_t(writeCursor)))
            || quantizingLeft()) {
            changed.wait(lock);
            continue;
        }
        if (!spillOne())
            break;
    }
    if (error != GIFSKI_OK)
        return GIFSKI_ABORTED;
    if (cut)
        return GIFSKI_INVALID_STATE;
    Slot &slot = slots[number];
    slot.pts = pts;
    slot.input = std::move(rgba);
    slot.dot = dot;
    peak = std::max(peak, heldInMemory());
    changed.notify_all();
    return GIFSKI_OK;
}

GifskiError Encoder::setEndTime(double pts)
{
    if (!std::isfinite(pts))
        return GIFSKI_INVALID_INPUT;
    std::lock_guard<std::mutex> lock(mutex);
    if (finishing)
        return GIFSKI_INVALID_STATE;
    hasEnd = true;
    endPts = pts;
    return GIFSKI_OK;
}

uint32_t Encoder::framesWritten() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return written;
}

GifskiError Encoder::keepWritten()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (finishing)
        return GIFSKI_INVALID_STATE;
    cut = true;
    changed.notify_all();
    return GIFSKI_OK;
}

bool Encoder::spillOne()
{
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
        Slot &s = it->second;
        if (s.busy || (s.input.empty() && !s.quantized))
            continue;
        GifskiError e = GIFSKI_OK;
        if (!s.input.empty()) {
            e = writeSpill(s.input.data(), s.input.size(), s.inputOffset);
            s.inputSpilled = e == GIFSKI_OK;
        }
        if (e == GIFSKI_OK && s.quantized) {
            const std::vector<uint8_t> data = s.quantized->serialize();
            e = writeSpill(data.data(), data.size(), s.quantizedOffset);
            s.quantizedSize = data.size();
            s.quantizedSpilled = e == GIFSKI_OK;
        }
        if (e != GIFSKI_OK) {
            fail(e);
            return false;
        }
        if (!s.input.empty()) {
            s.input.clear();
            s.input.shrink_to_fit();
        }
        s.quantized.reset();
        ++spilledCount;
        return true;
    }
    return false;
}

GifskiError Encoder::writeSpill(const void *data, size_t size, off_t &offset)
{
    if (spill < 0) {
        spill = writer ? writer->openScratch() : -1;
        if (spill < 0)
            return errorFromErrno(errno);
    }
    offset = spillEnd;
    const uint8_t *p = static_cast<const uint8_t *>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(spill, p + done, size - done, off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errorFromErrno(errno);
        }
        done += size_t(n);
    }
    spillEnd += off_t(size);
    return GIFSKI_OK;
}

GifskiError Encoder::readSpill(void *data, size_t size, off_t offset)
{
    uint8_t *p = static_cast<uint8_t *>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(spill, p + done, size - done, off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return GIFSKI_IO;
        done += size_t(n);
    }
    return GIFSKI_OK;
}

GifskiError Encoder::reload(Slot &s)
{
    try {
        if (s.inputSpilled && s.input.empty()) {
            s.input.resize(size_t(w) * h * 4);
            const GifskiError e = readSpill(s.input.data(), s.input.size(), s.inputOffset);
            if (e != GIFSKI_OK)
                return e;
            s.inputSpilled = false;
        }
        if (s.quantizedSpilled && !s.quantized) {
            std::vector<uint8_t> data(s.quantizedSize);
            GifskiError e = readSpill(data.data(), data.size(), s.quantizedOffset);
            if (e != GIFSKI_OK)
                return e;
            auto frame = std::make_unique<QuantizedFrame>();
            if (!frame->deserialize(data.data(), data.size()))
                return GIFSKI_IO;
            s.quantized = std::move(frame);
            s.quantizedSpilled = false;
        }
    } catch (const std::bad_alloc &) {
        return GIFSKI_OUT_OF_MEMORY;
    }
    return GIFSKI_OK;
}

GifskiError Encoder::finish()
{
    std::unique_lock<std::mutex> lock(mutex);
    if (!writer) {
        stopping = true;
        changed.notify_all();
        return GIFSKI_INVALID_STATE;
    }
    finishing = true;
    changed.notify_all();
    changed.wait(lock, [this] {
        if (error != GIFSKI_OK)
            return true;
        // After the cut only the tasks under way are waited for.
        for (const auto &entry : slots)
            if (entry.second.state != State::Written && !cut)
                return false;
        return active == 0;
    });
    if (error == GIFSKI_OK && pending.valid) {
        // The last frame lasts until the end time when one was given and it comes later,
        // otherwise as long as the one before it. After a cut, the end is the time of the
        // first frame left out, when it was added.
        bool ends = hasEnd;
        long long end = hasEnd ? centiseconds(endPts) : 0;
        if (cut) {
            const auto next = writeCursor <= UINT32_MAX ? slots.lower_bound(uint32_t(writeCursor)) : slots.end();
            ends = next != slots.end();
            end = ends ? centiseconds(next->second.pts) : 0;
        }
        pending.delay += ends && end > lastCs ? end - lastCs : lastDelay;
        std::vector<Output> last;
        queuePending(last);
        outputs.emplace(outputsQueued++, std::move(last.front()));
        changed.notify_all();
        changed.wait(lock, [this] { return error != GIFSKI_OK || (allAppended() && active == 0); });
    }
    stopping = true;
    changed.notify_all();
    lock.unlock();
    for (std::thread &t : workers)
        t.join();
    workers.clear();

    if (error != GIFSKI_OK) {
        writer->discard();
        return error;
    }
    if (outputsQueued == 0) {
        writer->discard();
        return GIFSKI_NO_FRAMES;
    }
    return writer->commit();
}

} // namespace vgif
