#pragma once

// Haze removal by the dark-channel prior, for one picture or for the frames of a video. Each
// step prints its duration in milliseconds to standard output.

#include <opencv2/core.hpp>

#include <deque>

class HazeRemover
{
public:
    // radius >= 1: the block side of the light search, the dark channel's half window and one
    // eighth of the guided filter's radius. A radius above the picture's longer side acts as
    // that side.
    HazeRemover(int radius, double omega, double eps);
    ~HazeRemover();

    // I: three channels of any depth; dst receives an 8-bit BGR image of I's size.
    void imageHazeRemove(const cv::Mat &I, cv::Mat &dst);
    // The same for one frame of a sequence, with the light averaged over the last 2N frames.
    void videoHazeRemove(const cv::Mat &frame, cv::Mat &dst);
    // N >= 1 (1 until set). A new window takes effect with the next frame.
    void setFrameWindow(int N);

    // Runs the transmission step again on the stored images and returns a copy of the map.
    cv::Mat transmission();

    // The steps, each usable alone on the stored images.
    cv::Vec3f estimateAtmosphericLight();
    cv::Vec3f estimateAtmosphericLightVideo();
    cv::Mat estimateTransmission();
    void recover(cv::Mat &dst);

private:
    void prepare(const cv::Mat &I);
    int effectiveRadius() const;

    int radius_;
    double omega_;
    double eps_;
    cv::Mat gammaTable_;
    cv::Mat working_;           // CV_32FC3, 0..255
    cv::Mat yuv_;
    cv::Vec3f atmosphericLight_;
    cv::Mat transmission_;
    std::deque<cv::Vec3f> lightHistory_;
    cv::Vec3f lightSum_;
    int frameWindow_ = 1;
};
