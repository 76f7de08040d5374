#pragma once

#include "viewers/IQBGRData.h"

// A 32-bit picture in memory: 4 bytes per pixel (blue, green, red, alpha), rows of 4 x width bytes.
class IQBGRAData : public IQBGRData
{
public:
    IQBGRAData() = default;
    IQBGRAData(const IQBGRAData &other) = default;
    IQBGRAData &operator=(const IQBGRAData &other) = default;
    IQBGRAData(IQBGRAData &&other) noexcept = default;
    IQBGRAData &operator=(IQBGRAData &&other) noexcept = default;
    ~IQBGRAData() override = default;
    IQBGRAData *clone() const override;

    static IQBGRAData *create(int width, int height);
};
