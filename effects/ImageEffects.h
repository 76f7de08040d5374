#pragma once

// The composite effects behind the numbered effects of applyImageEffect, on CV_8UC3 images.
// dst must be a CV_8UC3 image of src's size; each chain's first step reads src and writes dst,
// every later step works on dst.

#include <opencv2/core.hpp>

void sigmoidVignetteEffect(const cv::Mat &src, cv::Mat &dst);     // 1
void vividEffect(const cv::Mat &src, cv::Mat &dst);               // 4
void clarityDenoiseEffect(const cv::Mat &src, cv::Mat &dst);      // 5
// 7; the noise comes from rng, so a generator in the same state gives the same picture.
void vintageEffect(const cv::Mat &src, cv::Mat &dst, cv::RNG &rng);
void pencilSketchEffect(const cv::Mat &src, cv::Mat &dst);        // 9
void monoClarityEffect(const cv::Mat &src, cv::Mat &dst);         // 10
void monoDetailEffect(const cv::Mat &src, cv::Mat &dst);          // 12
void rgbSplitEffect(const cv::Mat &src, cv::Mat &dst);            // 13
void oilPaintingEffect(const cv::Mat &src, cv::Mat &dst, int size);
void toneComposite(const cv::Mat &src, cv::Mat &dst);
