#pragma once

// Shared helpers of the effects tests: a deterministic test picture, comparisons and a capture
// of what the library prints to standard output.

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <unistd.h>

namespace effects_test {

// Smooth gradients, flat areas, hard edges, a bright and a dark patch and some texture.
inline cv::Mat testPicture(int width, int height, uint64_t seed = 7)
{
    cv::Mat img(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            img.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(255 * x / std::max(1, width - 1)),
                                                uchar(255 * y / std::max(1, height - 1)),
                                                uchar(128 + 100 * ((x / 7 + y / 5) % 2)));
        }
    }
    cv::circle(img, cv::Point(width / 3, height / 2), std::max(1, height / 4),
               cv::Scalar(30, 200, 240), -1);
    cv::rectangle(img, cv::Rect(width * 2 / 3, height / 6, std::max(1, width / 5),
                                std::max(1, height / 3)),
                  cv::Scalar(250, 250, 250), -1);
    cv::rectangle(img, cv::Rect(width / 10, height * 3 / 4, std::max(1, width / 6),
                                std::max(1, height / 6)),
                  cv::Scalar(10, 15, 5), -1);
    cv::Mat noise(img.size(), CV_8UC3);
    cv::RNG rng(seed);
    rng.fill(noise, cv::RNG::UNIFORM, 0, 12);
    cv::add(img, noise, img);
    return img;
}

inline double maxDifference(const cv::Mat &a, const cv::Mat &b)
{
    if (a.size() != b.size() || a.type() != b.type())
        return 1e9;
    return cv::norm(a, b, cv::NORM_INF);
}

// Runs fn with standard output redirected into a file and returns what was written.
inline std::string captureStdout(const std::function<void()> &fn)
{
    std::fflush(stdout);
    std::cout.flush();
    char name[] = "/tmp/vg_effects_stdoutXXXXXX";
    const int file = mkstemp(name);
    const int saved = dup(1);
    dup2(file, 1);
    try {
        fn();
    } catch (...) {
        std::fflush(stdout);
        std::cout.flush();
        dup2(saved, 1);
        close(saved);
        close(file);
        unlink(name);
        throw;
    }
    std::fflush(stdout);
    std::cout.flush();
    dup2(saved, 1);
    close(saved);
    std::string text;
    if (FILE *in = std::fopen(name, "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
            text.append(buffer, n);
        std::fclose(in);
    }
    close(file);
    unlink(name);
    return text;
}

} // namespace effects_test
