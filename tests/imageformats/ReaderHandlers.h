#pragma once

#include "imageformats/apng/ApngImageHandler.h"
#include "imageformats/gif/IQGifHandler.h"
#include "imageformats/heif/QHeifHandler.h"
#include "imageformats/raw/RawIOHandler.h"

#include <memory>

// The program's own readers, made by kind, for the tables of damaged and mutated files.
enum Reader { GifReader, ApngReaderKind, HeifReader, RawReader };

inline std::unique_ptr<QImageIOHandler> makeHandler(Reader reader)
{
    switch (reader) {
    case GifReader:
        return std::make_unique<IQGifHandler>();
    case ApngReaderKind:
        return std::make_unique<ApngImageHandler>();
    case HeifReader:
        return std::make_unique<QHeifHandler>();
    case RawReader:
        return std::make_unique<RawIOHandler>();
    }
    return nullptr;
}
