#pragma once

#include "encoder/FrameQuantizer.h"
#include "encoder/GifWriter.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <sys/types.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vgif {

// Runs one encode: frames are quantized on a pool of worker threads in any order, then compared
// with the picture on screen and written strictly in number order by one worker at a time.
class Encoder
{
public:
    // `threads` <= 0: one worker per CPU this process may run on.
    Encoder(const GifskiSettings &settings, int threads);
    ~Encoder();  // stops the workers; an unfinished encode writes nothing
    Encoder(const Encoder &) = delete;
    Encoder &operator=(const Encoder &) = delete;

    GifskiError setOutput(const std::string &destination);
    // `rgba` is width * height pixels in the canonical form of quantizeFrame; taken over.
    // `dot`: the colour of the frame's dots of partial alpha, if it has any (alpha 0: none).
    GifskiError addFrame(uint32_t number, std::vector<uint8_t> &&rgba, double pts,
                         Rgba dot = Rgba{});
    // When the last frame stops being shown (see gifski_set_end_timestamp).
    GifskiError setEndTime(double pts);
    // Frames taken by the writer so far; and the cut after them (see gifski_keep_written).
    uint32_t framesWritten() const;
    GifskiError keepWritten();
    GifskiError finish();

    // The CPUs the process may use: those of its affinity mask, fewer when a cgroup quota
    // allows less CPU time than that; at least 1.
    static int usableCpus();

    int width() const { return w; }
    int height() const { return h; }
    // Frames that may be held in memory at once before producers wait.
    size_t memoryLimit() const { return limit; }
    size_t spilledFrames() const;
    // The most frames held in memory at any time so far.
    size_t peakHeld() const;

private:
    enum class State { Waiting, Quantizing, Quantized, Writing, Written };
    struct Slot
    {
        double pts = 0;
        Rgba dot;  // see addFrame
        State state = State::Waiting;
        std::vector<uint8_t> input;  // empty while spilled
        bool inputSpilled = false;
        off_t inputOffset = 0;
        std::unique_ptr<QuantizedFrame> quantized;
        bool quantizedSpilled = false;
        off_t quantizedOffset = 0;
        size_t quantizedSize = 0;
        bool successorDone = false;  // the next frame's quantization has used our input
        int busy = 0;
    };
    // The frame already on screen and the one waiting for its delay before it is written.
    struct Pending
    {
        bool valid = false;
        Rect rect;
        std::vector<uint8_t> indices;
        std::vector<Rgba> palette;
        int transparent = 0;
        int disposal = 1;
        long long delay = 0;
        size_t restart = 0;  // the pixel from which the codes start a fresh table (0: none)
    };
    // A finished frame on its way into the file: compressed on any worker, appended in order.
    struct Output
    {
        Pending frame;
        std::vector<uint8_t> bytes;
        bool compressing = false;
        bool compressed = false;
    };
    struct Task
    {
        enum Kind { None, Quantize, Adopt, Write, Compress, Append } kind = None;
        uint32_t number = 0;
        Slot *slot = nullptr;
        Slot *previous = nullptr;  // the frame before, or null for the first
        Output *output = nullptr;
        bool screenTableFixed = false;  // when the quantization was picked
    };


    void workerLoop();
    void runCompress(const Task &task);
    void runAppend();
    bool allAppended() const { return outputs.empty() && !appending; }
    bool findTask(Task &task);  // looks only
    bool pickTask(Task &task);  // takes the task found
    // Whether the frame at `it` can be quantized: the frame before it has come, or it is the
    // first. previousFor also gives the frame before (null for the first).
    bool quantizable(std::map<uint32_t, Slot>::const_iterator it) const;
    bool previousFor(std::map<uint32_t, Slot>::iterator it, Slot *&previous);
    // Whether a frame is being quantized or can be.
    bool quantizingLeft() const;
    void runQuantize(const Task &task);
    void runWrite(const Task &task);
    // Waits until the rewrite of the frame before has settled canvas row `row` of the screen.
    void awaitRow(int row);
    // The rewrite has settled the rows before canvas row `from`.
    void settleRows(int from);
    // Whether `q` can use the screen's table: settled once that is fixed.
    void checkTable(QuantizedFrame &q, const uint8_t *input) const;
    void runAdopt(const Task &task);
    // Whether `q` is drawn exactly as it is: no stale pixel kept, no rewrite, only the screen's
    // table if it holds the colours exactly.
    bool keptExact(const QuantizedFrame &q) const;
    // Whether pixels of `q` on screen may stay further off than usual; how far at most.
    bool keepsFurther(const QuantizedFrame &q) const;
    int staleLimitOf(const QuantizedFrame &q) const;
    // Fills `q.hides` and `q.steps` from the input: they depend on nothing else, so any worker
    // measures them.
    void measureTexture(QuantizedFrame &q, const uint8_t *input) const;
    // How far off the stale pixel at index `i` of `q` may stay for the texture around it.
    int hiddenAt(const QuantizedFrame &q, size_t i, int staleLimit, const uint8_t *input) const;
    void release(std::map<uint32_t, Slot>::iterator it);
    static bool drawsNothing(const QuantizedFrame &q) { return q.rect.empty() && !q.needsClear; }
    void dropUnneededInput(Slot &s);
    size_t heldInMemory() const;
    bool spillOne();
    GifskiError reload(Slot &slot);
    GifskiError writeSpill(const void *data, size_t size, off_t &offset);
    GifskiError readSpill(void *data, size_t size, off_t offset);
    // Rewrites the indices of `frame` (area `d` of the frame's area `r`) for a smaller LZW
    // stream within `tolerance` levels of `input`, and the screen to match; `under` is `r` as
    // the screen showed it before, `steps` the frame's QuantizedFrame::steps.
    void rewriteForLzw(Pending &frame, const Rect &r, const Rect &d, const uint8_t *input,
                       const std::vector<Rgba> &under, const std::vector<uint8_t> &steps,
                       int tolerance);
    // Moves the pixels of the rarest entries of a frame's table (`out`, the indices of area `r`
    // as drawn; `under` what the screen showed there) to the nearest of the other entries, or
    // back to what the screen showed, where the table then halves for little error (see
    // runWrite), and the screen to match. Tables of smallestTrim entries stay as they are.
    void trimTable(const QuantizedFrame &q, const Rect &r, std::vector<uint8_t> &out,
                   const uint8_t *input, const std::vector<Rgba> &under);
    static constexpr size_t smallestTrim = 16;
    void queuePending(std::vector<Output> &queued);
    void fail(GifskiError error);

    const int w, h;
    const int quality;
    const bool fast;
    const int repeat;
    const int threshold;
    const int margin;
    // How much smaller the squared error of the new colour of an unchanged pixel must be for it
    // to be redrawn; much smaller in a frame whose changes are exact, whose table holds only the
    // most common of the other colours.
    static constexpr int refineGain = 2, repairGain = 32;
    // An unchanged pixel is refined so only while its input has stayed the same for fewer
    // frames than this: by then it has had its chances, and each new table only trades one
    // small error for another. Measured at quality 100: a flat-art doodle and terminals over a
    // wallpaper 3-8 % smaller, for SSIM up to 0.0004 lower; 12 frames cost a live-action clip
    // its lead over the reference encoder, 24 kept half the saving.
    static constexpr int refineFrames = 16;
    // At quality 100 the frames numbered 1 to this settle the still parts of the picture: a
    // pixel whose input stayed (or changed by no more than a codec's noise) is redrawn wherever
    // the new colour is closer at all (see runWrite).
    static constexpr uint32_t settlingFrames = 6;
    // Of those, the frames numbered 1 to this have tables fitted to the whole picture; from the
    // next on the tables go where the picture moves (see quantizeFrame). From quality 90 on,
    // these settle too (see quantizeFrame).
    static constexpr uint32_t wholeTableFrames = 3;
    bool settles(uint32_t number) const
    {
        return quality >= 90 && number <= (quality >= 100 ? settlingFrames : wholeTableFrames);
    }
    // In a frame kept exact, a pixel on screen codecNoise levels off the input in each channel
    // or fewer stays where no neighbour is more than this many levels off it (see runWrite).
    static constexpr int edgeLevels = 32;
    const int loneLimit;  // -1: none
    size_t limit = 4;

    mutable std::mutex mutex;
    std::condition_variable changed;
    std::map<uint32_t, Slot> slots;
    std::vector<std::thread> workers;
    int active = 0;
    bool writing = false;
    bool appending = false;
    std::map<uint64_t, Output> outputs;  // by position in the file
    uint64_t outputsQueued = 0;
    bool finishing = false;
    bool hasEnd = false;
    double endPts = 0;
    bool stopping = false;
    uint64_t writeCursor = 0;  // the next number to write; past the last one after it
    uint32_t written = 0;      // frames the writer has taken
    bool cut = false;          // keepWritten: no frame is quantized or written any more
    GifskiError error = GIFSKI_OK;

    // Owned by the one write task at a time.
    std::vector<Rgba> screen;
    // From quality 90 (where frames are kept exact), per canvas pixel: the input it was last
    // drawn for. Where the screen shows another colour, it shows an approximation.
    std::vector<Rgba> drawnFor;
    // Per canvas pixel: for how many frames its input has been the same, up to 255.
    std::vector<uint8_t> unchangedFor;
    Pending pending;
    long long lastCs = 0;
    long long lastDelay = 0;
    bool firstWritten = false;
    std::unique_ptr<GifWriter> writer;
    // The lossy rewrite of the last frame written runs on after the next write starts: canvas
    // rows from `unsettledFrom` to `unsettledTo` of the screen are still its own. `rewriting`
    // under the lock: `pending` is its own too.
    bool rewriting = false;
    std::atomic<int> unsettledFrom{0}, unsettledTo{0};
    std::mutex rowMutex;  // for a write that waits for rows
    std::condition_variable rowSettled;
    std::atomic<int> rowWaiting{0};  // writes waiting (a frame's two halves)
    // The screen's colour table: the first frame's, fixed once that is written.
    std::vector<Rgba> screenTable;
    int screenTransparent = 0;
    // Set under the lock once the first frame is written: from then on any worker may read the
    // screen's table.
    bool tableFixed = false;

    int spill = -1;  // scratch file for parked frames
    off_t spillEnd = 0;
    size_t spilledCount = 0;
    size_t peak = 0;
};

} // namespace vgif
