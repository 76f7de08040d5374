/*
 * Makes 32-bit pictures: a failed allocation or copy deletes the new object and yields nullptr, so
 * a caller never receives a half-built one.
 */
#include "viewers/IQBGRAData.h"

#include <climits>

IQBGRAData *IQBGRAData::create(int width, int height)
{
    // The bound keeps width * 4 inside an int: the largest width, 536870911, gives a row of
    // 2147483644 bytes.
    if (width <= 0 || height <= 0 || width > INT_MAX / 4)
        return nullptr;
    auto *data = new IQBGRAData;
    if (!data->allocate(width, height, width * 4)) {
        delete data;
        return nullptr;
    }
    return data;
}

IQBGRAData *IQBGRAData::clone() const
{
    auto *copy = new IQBGRAData;
    if (!copy->copyFrom(*this)) {
        delete copy;
        return nullptr;
    }
    return copy;
}
