/*
 * Checks the caller's raw buffers, wraps them as OpenCV matrices without copying the pixels, and
 * hands them to the effect chosen by number. The result has to land in the caller's memory, so the
 * output matrix must keep its data pointer from start to end, which the last assertion verifies.
 */
#include "effects/ImageEffect.h"

#include "effects/ImageEffects.h"
#include "effects/tools/iqcvutils.h"

#include <opencv2/core.hpp>

#include <cstring>

namespace {

// Ids run from 0 to 13; a new effect needs this count raised as well as a case in the switch.
constexpr uint32_t kEffectCount = 14;

void applyEffect(const ImageEffect *effect, const unsigned char *src, int srcWidth,
                 int srcHeight, int srcStride, unsigned char *dst, int dstWidth, int dstHeight,
                 int dstStride)
{
    CV_Assert(effect != nullptr);
    const uint32_t id = effect->effectId;
    // Comes before the buffer checks, so an unknown id returns quietly even with null buffers.
    if (id >= kEffectCount)
        return;
    // The products are taken in 64 bits because three times a large width could overflow an int.
    CV_Assert(src != nullptr && dst != nullptr && srcWidth > 0 && srcHeight > 0
              && int64_t(srcStride) >= 3 * int64_t(srcWidth));
    CV_Assert(dstWidth == srcWidth && dstHeight == srcHeight
              && int64_t(dstStride) >= 3 * int64_t(dstWidth));

    const size_t srcBytes = size_t(srcHeight) * size_t(srcStride);
    const size_t dstBytes = size_t(dstHeight) * size_t(dstStride);
    if (id == 0) {
        // With equal heights, this guarantees that srcBytes fits in the destination.
        CV_Assert(dstStride >= srcStride);
        if (src != dst)
            std::memmove(dst, src, srcBytes);
        return;
    }

    cv::Mat from(srcHeight, srcWidth, CV_8UC3, const_cast<unsigned char *>(src), size_t(srcStride));
    cv::Mat to(dstHeight, dstWidth, CV_8UC3, dst, size_t(dstStride));
    // Overlapping buffers: work from a copy of the source.
    const uintptr_t s = uintptr_t(src), d = uintptr_t(dst);
    // Two ranges overlap when each starts before the other ends; a buffer passed as both source
    // and destination always meets this.
    if (s < d + dstBytes && d < s + srcBytes)
        from = from.clone();

    switch (id) {
    case 1: sigmoidVignetteEffect(from, to); break;
    case 2: glowEffect(from, to, 1, 10); break;
    case 3: squareCurve(from, to); break;
    case 4: vividEffect(from, to); break;
    case 5: clarityDenoiseEffect(from, to); break;
    case 6: frostedGlassEffect(from, to, cv::Rect(0, 0, srcWidth, srcHeight), effect->param); break;
    case 7: {
        // A default-constructed generator starts from a fixed state, so the same picture gets the
        // same noise on each call.
        cv::RNG rng;
        vintageEffect(from, to, rng);
        break;
    }
    case 8: oilPaintingEffect(from, to, effect->param); break;
    case 9: pencilSketchEffect(from, to); break;
    case 10: monoClarityEffect(from, to); break;
    case 11: comicStrip(from, to); break;
    case 12: monoDetailEffect(from, to); break;
    case 13: rgbSplitEffect(from, to); break;
    default: break;
    }
    // Every step writes into the caller's buffer; a step that made a buffer of its own would
    // leave the caller without the result.
    CV_Assert(to.data == dst);
}

} // namespace

void applyImageEffect(const ImageEffect *effect, const unsigned char *src, int srcWidth,
                      int srcHeight, int srcStride, unsigned char *dst, int dstWidth,
                      int dstHeight, int dstStride)
{
    applyEffect(effect, src, srcWidth, srcHeight, srcStride, dst, dstWidth, dstHeight, dstStride);
}
